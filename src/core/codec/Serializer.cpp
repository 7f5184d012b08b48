/*
 * Parses MessagePack documents, unwrapping a compressed block array when the root value is one,
 * and turns a finished writer into bytes, compressed or plain.
 */
#include "core/codec/Serializer.h"

#include "core/codec/Lz4BlockArray.h"

namespace core::Serializer {

MsgPackDocument ParseDocument(std::span<const uint8_t> bytes, const CodecOptions& options) {
  MsgPackDocument outer = MsgPackDocument::Parse(bytes, options.maxDepth);
  std::optional<std::vector<uint8_t>> inner = Lz4BlockArray::TryDecompress(outer.Root());
  if (!inner) return outer;
  // Covers the second parse alone, so errors from the outer parse or the decompression keep their
  // own message.
  try {
    return MsgPackDocument::Parse(*inner, options.maxDepth);
  } catch (const CodecError& e) {
    RethrowWithContext(e, "inside its compressed blocks");
  }
}

std::vector<uint8_t> Finish(const MsgPackWriter& writer, const CodecOptions& options) {
  if (options.compression == Compression::Lz4BlockArray) {
    return Lz4BlockArray::Compress(writer.Bytes(), options.blockSizeBytes);
  }
  return writer.TakeBytes();
}

}  // namespace core::Serializer
