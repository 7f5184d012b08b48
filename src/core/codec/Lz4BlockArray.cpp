/*
 * Packs a finished MessagePack document into an array of LZ4 blocks and unpacks it again. Packing
 * compresses each slice on its own and records its uncompressed length; unpacking reads all
 * lengths first, then decompresses the blocks in order and appends them to one buffer. A value
 * without the container's shape is handed back as nullopt rather than as an error, while damage
 * inside a recognised container throws CodecError.
 */
#include "core/codec/Lz4BlockArray.h"

#include <lz4.h>

#include <algorithm>
#include <string>

#include "core/codec/CodecError.h"
#include "core/codec/MsgPackDocument.h"
#include "core/codec/MsgPackWriter.h"

namespace core::Lz4BlockArray {

namespace {

// LZ4 cannot expand a block by more than this factor, so a larger claimed length is a lie.
constexpr size_t kMaxRatio = 255;

// The size test comes before any look at element 0. An array holding the extension alone does not
// count as a container, because even an empty document is packed with one block.
bool IsContainer(const msgpack::object& root) {
  return root.type == msgpack::type::ARRAY && root.via.array.size >= 2 &&
         root.via.array.ptr[0].type == msgpack::type::EXT && root.via.array.ptr[0].via.ext.type() == kExtensionType;
}

// The payload is a bare run of integers without an array header, so it is parsed value by value
// until its bytes run out, and the count must then equal the number of blocks.
std::vector<size_t> BlockLengths(const msgpack::object& ext, size_t blockCount) {
  const auto* payload = reinterpret_cast<const uint8_t*>(ext.via.ext.data());
  const size_t payloadSize = ext.via.ext.size;
  std::vector<size_t> lengths;
  size_t offset = 0;
  while (offset < payloadSize) {
    if (lengths.size() == blockCount) throw CodecError("the block list names more blocks than the container holds");
    msgpack::object_handle h;
    try {
      size_t next = offset;
      // Zero size limits and a depth of 1 make the parser refuse nested or sized content, since
      // only plain integers belong here.
      h = msgpack::unpack(reinterpret_cast<const char*>(payload), payloadSize, next, nullptr, nullptr,
                          msgpack::unpack_limit(0, 0, 0, 0, 0, 1));
      offset = next;
    } catch (const std::exception&) {
      throw CodecError("the block list is garbled");
    }
    const int64_t n = MsgPackRead::Int64(h.get());
    // The upper bound keeps the later cast to LZ4's int parameter from overflowing.
    if (n < 0 || n > INT32_MAX) throw CodecError("a block length of " + std::to_string(n) + " is out of range");
    lengths.push_back(static_cast<size_t>(n));
  }
  if (lengths.size() != blockCount) {
    throw CodecError("the block list names " + std::to_string(lengths.size()) + " blocks but the container holds " +
                     std::to_string(blockCount));
  }
  return lengths;
}

}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> document, size_t blockSizeBytes) {
  // A block size of 0 would never advance the loop, and the upper bound keeps each slice within
  // what LZ4 accepts.
  blockSizeBytes = std::clamp<size_t>(blockSizeBytes, 1, LZ4_MAX_INPUT_SIZE);
  std::vector<std::vector<uint8_t>> blocks;
  std::vector<size_t> lengths;
  // The test for no blocks lets an empty document through once, giving one block of length 0. With
  // 65,536-byte blocks, 150,000 bytes become slices of 65,536, 65,536 and 18,928.
  for (size_t start = 0; start < document.size() || blocks.empty(); start += blockSizeBytes) {
    const size_t length = std::min(blockSizeBytes, document.size() - start);
    std::vector<uint8_t> block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(length))));
    const int written = LZ4_compress_default(reinterpret_cast<const char*>(document.data() + start),
                                             reinterpret_cast<char*>(block.data()), static_cast<int>(length),
                                             static_cast<int>(block.size()));
    if (written <= 0) throw CodecError("LZ4 compression failed");
    block.resize(static_cast<size_t>(written));
    blocks.push_back(std::move(block));
    lengths.push_back(length);
    if (document.empty()) break;
  }
  MsgPackWriter lengthWriter;
  for (size_t length : lengths)
    lengthWriter.WriteUInt(length);
  MsgPackWriter out;
  out.WriteArrayHeader(static_cast<uint32_t>(blocks.size() + 1));
  out.WriteExt(kExtensionType, lengthWriter.Bytes());
  for (const auto& block : blocks)
    out.WriteBin32(block);
  return out.TakeBytes();
}

std::optional<std::vector<uint8_t>> TryDecompress(const msgpack::object& root) {
  if (!IsContainer(root)) return std::nullopt;
  const auto elements = MsgPackRead::Array(root);
  const auto blocks = elements.subspan(1);
  const std::vector<size_t> lengths = BlockLengths(elements[0], blocks.size());
  std::vector<uint8_t> document;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].type != msgpack::type::BIN) {
      throw CodecError("block " + std::to_string(i + 1) + " is " + MsgPackRead::TypeName(blocks[i]) +
                       ", not binary data");
    }
    const auto compressed = MsgPackRead::Bin(blocks[i]);
    // Checked before the buffer grows, so a tiny block cannot demand a huge allocation: 10
    // compressed bytes may claim at most 10 * 255 + 16 = 2,566.
    if (lengths[i] > compressed.size() * kMaxRatio + 16) {
      throw CodecError("block " + std::to_string(i + 1) + " claims more bytes than it can hold");
    }
    const size_t start = document.size();
    document.resize(start + lengths[i]);
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed.data()),
                                        reinterpret_cast<char*>(document.data() + start),
                                        static_cast<int>(compressed.size()), static_cast<int>(lengths[i]));
    // A negative result means malformed input; a shorter one would leave zero bytes in the middle
    // of the document, so it is refused too.
    if (got < 0 || static_cast<size_t>(got) != lengths[i]) {
      throw CodecError("block " + std::to_string(i + 1) + " does not decompress to its " + std::to_string(lengths[i]) +
                       " bytes");
    }
  }
  return document;
}

}  // namespace core::Lz4BlockArray
