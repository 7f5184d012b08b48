#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/codec/Codec.h"
#include "core/codec/CodecOptions.h"

namespace core {

// Whole documents: one value written to bytes and read back, wrapped by the options' compression.
namespace Serializer {

// Parses a document; a block container is unwrapped whatever the options say.
MsgPackDocument ParseDocument(std::span<const uint8_t> bytes, const CodecOptions& options);
// The written document, compressed when the options ask for it.
std::vector<uint8_t> Finish(const MsgPackWriter& writer, const CodecOptions& options);

// String numbers go to the given numbering, by default the process-wide one.
template <class T>
std::vector<uint8_t> Serialize(const T& value, const CodecOptions& options, StringNumbering* numbering = nullptr) {
  MsgPackWriter writer;
  WriteContext context{options.strings, numbering ? numbering : &KelmoStringTable::StringNumberDict()};
  Codec<T>::Write(writer, value, context);
  return Finish(writer, options);
}

// Throws CodecError for anything that is not a well-formed document of T. String numbers resolve
// against the given map, by default the process-wide one.
template <class T>
T Deserialize(std::span<const uint8_t> bytes, const CodecOptions& options, StringMap* stringMap = nullptr) {
  const MsgPackDocument document = ParseDocument(bytes, options);
  ReadContext context{options.strings, stringMap ? stringMap : &KelmoStringTable::QelStringMap()};
  return Codec<T>::Read(document.Root(), context);
}

}  // namespace Serializer

}  // namespace core
