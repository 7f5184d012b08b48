#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <msgpack.hpp>

namespace core {

// The compressed container of the data files: one array whose element 0 is an extension of type 98
// holding the uncompressed length of each block as integers, followed by one bin 32 value per block
// holding that block in LZ4's block format.
namespace Lz4BlockArray {

inline constexpr int8_t kExtensionType = 98;

// Cuts the document into blocks of at most blockSizeBytes and compresses each.
std::vector<uint8_t> Compress(std::span<const uint8_t> document, size_t blockSizeBytes);
// The document inside a parsed container, or nullopt when the value is no container (it is then the
// document itself). Throws CodecError for a damaged container.
std::optional<std::vector<uint8_t>> TryDecompress(const msgpack::object& root);

}  // namespace Lz4BlockArray

}  // namespace core
