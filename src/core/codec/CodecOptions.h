#pragma once

#include <cstddef>

namespace core {

// How a QelString travels in a document.
enum class StringMode {
  MaskedBytes,   // [bin of masked bytes], or nil: saves, messages and everything outside the tables
  StringNumber,  // a positive integer that indexes the string table, or nil: inside the table file
  StringTable,   // bin of masked bytes, or nil: the elements of the string-table file
};

// How a document is wrapped: as is, or cut into LZ4 blocks.
enum class Compression { None, Lz4BlockArray };

// One way of writing and reading documents.
struct CodecOptions {
  StringMode strings = StringMode::MaskedBytes;
  Compression compression = Compression::None;
  // Arrays and maps may nest this deep; deeper documents are refused.
  int maxDepth = 100;
  // The writer cuts the uncompressed document into blocks of this size.
  size_t blockSizeBytes = size_t{64} * 1024;
};

}  // namespace core
