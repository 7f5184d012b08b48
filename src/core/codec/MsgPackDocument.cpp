/*
 * Parses bytes into a tree of MessagePack values and gives checked, typed access to its nodes.
 * Parsing turns the library's exceptions into CodecError, so callers have one error type to catch.
 * The accessors test the type tag before touching the value's union, and the spans and views they
 * return point into the parsed tree, so they must not outlive the document that owns it.
 */
#include "core/codec/MsgPackDocument.h"

#include <limits>

#include "core/codec/CodecError.h"

namespace core {

MsgPackDocument MsgPackDocument::Parse(std::span<const uint8_t> bytes, int maxDepth) {
  // Every element, key, byte and character takes at least one byte of input, so no count in a
  // header may exceed the input size; this keeps a garbled header from reserving huge arrays.
  const size_t n = bytes.size();
  const auto cap = static_cast<std::size_t>(std::min<size_t>(n, std::numeric_limits<uint32_t>::max()));
  // A map entry needs a key and a value, at least two bytes, hence half the cap: 10 bytes of input
  // allow at most 5 entries.
  const msgpack::unpack_limit limit(cap, cap / 2, cap, cap, cap, static_cast<std::size_t>(maxDepth));
  MsgPackDocument doc;
  size_t offset = 0;
  try {
    doc.handle_ = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), n, offset, nullptr, nullptr, limit);
  } catch (const msgpack::insufficient_bytes&) {
    throw CodecError("the data is truncated (" + std::to_string(n) + " bytes)");
  } catch (const msgpack::depth_size_overflow&) {
    // This handler must precede the one for size_overflow, its base class, or deep nesting would
    // be reported as a bad length.
    throw CodecError("the data nests deeper than " + std::to_string(maxDepth) + " levels");
  } catch (const msgpack::size_overflow&) {
    // Three bytes whose header announces five elements exceed the cap of 3 and end here; a header
    // announcing three elements with only two present is reported as truncated instead.
    throw CodecError("the data is garbled: a length runs past its end");
  } catch (const std::bad_alloc&) {
    throw CodecError("the data is garbled: it claims more memory than it can fill");
  } catch (const std::exception& e) {
    throw CodecError(std::string("the data is garbled: ") + e.what());
  }
  // The parser stops after the first complete value and leaves the offset there, so leftover bytes
  // show up only through this comparison.
  if (offset != n) {
    throw CodecError("the data is garbled: " + std::to_string(n - offset) + " unexpected bytes after its end");
  }
  return doc;
}

namespace MsgPackRead {

namespace {
// Being noreturn, this lets the accessors below end with a call to it instead of a return value.
[[noreturn]] void Mismatch(const msgpack::object& o, std::string_view expected) {
  throw CodecError("expected " + std::string(expected) + ", found " + TypeName(o));
}
}  // namespace

// The names carry their article because they are placed directly into error sentences such as
// "expected an array, found nil".
const char* TypeName(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      return "nil";
    case msgpack::type::BOOLEAN:
      return "a boolean";
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
      return "an integer";
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return "a float";
    case msgpack::type::STR:
      return "a text";
    case msgpack::type::BIN:
      return "binary data";
    case msgpack::type::ARRAY:
      return "an array";
    case msgpack::type::MAP:
      return "a map";
    case msgpack::type::EXT:
      return "an extension value";
  }
  return "an unknown value";
}

std::span<const msgpack::object> Array(const msgpack::object& o, std::string_view what) {
  if (o.type != msgpack::type::ARRAY) Mismatch(o, what);
  return {o.via.array.ptr, o.via.array.size};
}

std::span<const msgpack::object_kv> Map(const msgpack::object& o, std::string_view what) {
  if (o.type != msgpack::type::MAP) Mismatch(o, what);
  return {o.via.map.ptr, o.via.map.size};
}

int64_t Int64(const msgpack::object& o) {
  if (o.type == msgpack::type::NEGATIVE_INTEGER) return o.via.i64;
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    // Non-negative integers are held unsigned, so 9,223,372,036,854,775,808 parses but has no
    // signed counterpart; without this test the cast would make it negative.
    if (o.via.u64 > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      throw CodecError("integer " + std::to_string(o.via.u64) + " does not fit 64 signed bits");
    }
    return static_cast<int64_t>(o.via.u64);
  }
  Mismatch(o, "an integer");
}

int32_t Int32(const msgpack::object& o) {
  const int64_t v = Int64(o);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    throw CodecError("integer " + std::to_string(v) + " does not fit 32 signed bits");
  }
  return static_cast<int32_t>(v);
}

uint64_t UInt64(const msgpack::object& o) {
  if (o.type == msgpack::type::POSITIVE_INTEGER) return o.via.u64;
  // A negative integer gets its own message, since its type is right and only its sign is wrong.
  if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    throw CodecError("integer " + std::to_string(o.via.i64) + " is negative where an unsigned one belongs");
  }
  Mismatch(o, "an unsigned integer");
}

bool Bool(const msgpack::object& o) {
  if (o.type != msgpack::type::BOOLEAN) Mismatch(o, "a boolean");
  return o.via.boolean;
}

// Integers are accepted as well, so a whole number stored in integer form still reads; beyond 2^53
// the conversion may round. The library widens 32-bit floats, so both float forms are read from
// f64.
double Double(const msgpack::object& o) {
  if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64) return o.via.f64;
  if (o.type == msgpack::type::POSITIVE_INTEGER) return static_cast<double>(o.via.u64);
  if (o.type == msgpack::type::NEGATIVE_INTEGER) return static_cast<double>(o.via.i64);
  Mismatch(o, "a number");
}

std::span<const uint8_t> Bin(const msgpack::object& o) {
  if (o.type != msgpack::type::BIN) Mismatch(o, "binary data");
  return {reinterpret_cast<const uint8_t*>(o.via.bin.ptr), o.via.bin.size};
}

// The view is not zero-terminated and may contain zero bytes, so callers must use its size.
std::string_view String(const msgpack::object& o) {
  if (o.type != msgpack::type::STR) Mismatch(o, "a text");
  return {o.via.str.ptr, o.via.str.size};
}

}  // namespace MsgPackRead

// Throws a CodecError again so that each enclosing reader can catch it and put its own position in
// front, which makes the outermost place come first in the message.
void RethrowWithContext(const std::exception& error, const std::string& where) {
  throw CodecError(where + ": " + error.what());
}

}  // namespace core
