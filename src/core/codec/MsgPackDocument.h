#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <msgpack.hpp>

namespace core {

// One parsed MessagePack value, read from bytes with every size checked against the input: a
// truncated, garbled or too deeply nested input throws CodecError and never reads past the bytes.
class MsgPackDocument {
 public:
  // The bytes must hold exactly one value.
  static MsgPackDocument Parse(std::span<const uint8_t> bytes, int maxDepth);
  const msgpack::object& Root() const { return handle_.get(); }

 private:
  msgpack::object_handle handle_;
};

// Typed access to parsed values; a value of another type throws CodecError naming both types.
namespace MsgPackRead {

const char* TypeName(const msgpack::object& o);
inline bool IsNil(const msgpack::object& o) {
  return o.type == msgpack::type::NIL;
}
std::span<const msgpack::object> Array(const msgpack::object& o, std::string_view what = "an array");
std::span<const msgpack::object_kv> Map(const msgpack::object& o, std::string_view what = "a map");
int64_t Int64(const msgpack::object& o);
int32_t Int32(const msgpack::object& o);
uint64_t UInt64(const msgpack::object& o);
bool Bool(const msgpack::object& o);
double Double(const msgpack::object& o);
std::span<const uint8_t> Bin(const msgpack::object& o);
std::string_view String(const msgpack::object& o);

}  // namespace MsgPackRead

// Adds where a nested read failed to its error: "table 'KelmoData', row 4: expected ...".
[[noreturn]] void RethrowWithContext(const std::exception& error, const std::string& where);

}  // namespace core
