#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <msgpack.hpp>

namespace core {

// Appends MessagePack values to a byte buffer; integers take their shortest encoding.
class MsgPackWriter {
 public:
  MsgPackWriter() : packer_(buffer_) {}
  MsgPackWriter(const MsgPackWriter&) = delete;
  MsgPackWriter& operator=(const MsgPackWriter&) = delete;

  void WriteNil() { packer_.pack_nil(); }
  void WriteBool(bool v) { v ? packer_.pack_true() : packer_.pack_false(); }
  void WriteInt(int64_t v) { packer_.pack_int64(v); }
  void WriteUInt(uint64_t v) { packer_.pack_uint64(v); }
  void WriteDouble(double v) { packer_.pack_double(v); }
  void WriteArrayHeader(uint32_t count) { packer_.pack_array(count); }
  void WriteMapHeader(uint32_t count) { packer_.pack_map(count); }
  void WriteString(std::string_view text);
  void WriteBin(std::span<const uint8_t> bytes);
  // Always the 4-byte-length form, as the block container wants it.
  void WriteBin32(std::span<const uint8_t> bytes);
  void WriteExt(int8_t type, std::span<const uint8_t> payload);
  // Bytes that are already a MessagePack value.
  void WriteRaw(std::span<const uint8_t> encoded);

  std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(buffer_.data()), buffer_.size()}; }
  std::vector<uint8_t> TakeBytes() const { return {Bytes().begin(), Bytes().end()}; }

 private:
  msgpack::sbuffer buffer_;
  msgpack::packer<msgpack::sbuffer> packer_;
};

}  // namespace core
