/*
 * Writes the length-prefixed MessagePack forms, each as a header followed by its body. The length
 * is checked before the header goes out, so an oversized value throws without leaving a partial
 * header behind.
 */
#include "core/codec/MsgPackWriter.h"

#include "core/codec/CodecError.h"

namespace core {

namespace {
// MessagePack's widest length field has 32 bits; a plain cast would silently shorten a larger size
// and make the header disagree with its body.
uint32_t CheckedLength(size_t n) {
  if (n > UINT32_MAX) throw CodecError("value of " + std::to_string(n) + " bytes is too long for MessagePack");
  return static_cast<uint32_t>(n);
}
}  // namespace

void MsgPackWriter::WriteString(std::string_view text) {
  packer_.pack_str(CheckedLength(text.size()));
  packer_.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
}

void MsgPackWriter::WriteBin(std::span<const uint8_t> bytes) {
  packer_.pack_bin(CheckedLength(bytes.size()));
  packer_.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

void MsgPackWriter::WriteBin32(std::span<const uint8_t> bytes) {
  const uint32_t n = CheckedLength(bytes.size());
  // The header is built by hand to keep the 32-bit form even for short data, where pack_bin would
  // pick a smaller one. The length is big-endian: 300 bytes give c6 00 00 01 2c.
  const char header[5] = {static_cast<char>(0xc6), static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                          static_cast<char>(n >> 8), static_cast<char>(n)};
  buffer_.write(header, sizeof header);
  buffer_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void MsgPackWriter::WriteExt(int8_t type, std::span<const uint8_t> payload) {
  packer_.pack_ext(CheckedLength(payload.size()), type);
  packer_.pack_ext_body(reinterpret_cast<const char*>(payload.data()), static_cast<uint32_t>(payload.size()));
}

// Nothing is checked or prefixed here: the bytes must already be valid MessagePack and match the
// element count of any array header around them.
void MsgPackWriter::WriteRaw(std::span<const uint8_t> encoded) {
  buffer_.write(reinterpret_cast<const char*>(encoded.data()), encoded.size());
}

}  // namespace core
