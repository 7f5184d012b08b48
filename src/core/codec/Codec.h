#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/codec/CodecError.h"
#include "core/codec/CodecOptions.h"
#include "core/codec/Fields.h"
#include "core/codec/KelmoStringTable.h"
#include "core/codec/MsgPackDocument.h"
#include "core/codec/MsgPackWriter.h"
#include "core/masked/Masked.h"
#include "core/tables/StrBaseData.h"

namespace core {

// What a writer needs beyond the value: how texts travel and, for string numbers, the numbering.
struct WriteContext {
  StringMode strings = StringMode::MaskedBytes;
  StringNumbering* numbering = nullptr;
};

// What a reader needs beyond the bytes: how texts travel and, for string numbers, the loaded map.
struct ReadContext {
  StringMode strings = StringMode::MaskedBytes;
  StringMap* stringMap = nullptr;
};

// Codec<T> writes and reads one value of T. Specialise it for a type with its own form; records that
// list their Fields() get the integer-keyed array form for free.
template <class T, class Enable = void>
struct Codec;

// --- primitives -------------------------------------------------------------------------------

template <>
struct Codec<bool> {
  static void Write(MsgPackWriter& w, bool v, WriteContext&) { w.WriteBool(v); }
  static bool Read(const msgpack::object& o, ReadContext&) { return MsgPackRead::Bool(o); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(MsgPackWriter& w, T v, WriteContext&) {
    if constexpr (std::is_signed_v<T>) {
      w.WriteInt(v);
    } else {
      w.WriteUInt(v);
    }
  }
  static T Read(const msgpack::object& o, ReadContext&) {
    if constexpr (std::is_same_v<T, uint64_t>) {
      return MsgPackRead::UInt64(o);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return MsgPackRead::Int64(o);
    } else {
      const int64_t v = MsgPackRead::Int64(o);
      if (v < int64_t{std::numeric_limits<T>::min()} || v > int64_t{std::numeric_limits<T>::max()}) {
        throw CodecError("integer " + std::to_string(v) + " is out of range here");
      }
      return static_cast<T>(v);
    }
  }
};

template <>
struct Codec<double> {
  static void Write(MsgPackWriter& w, double v, WriteContext&) { w.WriteDouble(v); }
  static double Read(const msgpack::object& o, ReadContext&) { return MsgPackRead::Double(o); }
};

template <>
struct Codec<std::string> {
  static void Write(MsgPackWriter& w, const std::string& v, WriteContext&) { w.WriteString(v); }
  static std::string Read(const msgpack::object& o, ReadContext&) { return std::string(MsgPackRead::String(o)); }
};

// Enumerations travel as their bare 32-bit integer.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Write(MsgPackWriter& w, E v, WriteContext&) { w.WriteInt(static_cast<int32_t>(v)); }
  static E Read(const msgpack::object& o, ReadContext&) { return static_cast<E>(MsgPackRead::Int32(o)); }
};

// --- masked values ----------------------------------------------------------------------------

namespace detail {
// The elements of a masked value type's one-element array; nil is refused as in the save format.
std::span<const msgpack::object> MaskedElements(const msgpack::object& o);
}  // namespace detail

// Writes [masked word]; reading keeps the word as it is (an empty array keeps the word 0).
template <class Q>
struct MaskedWordCodec {
  static void Write(MsgPackWriter& w, const Q& v, WriteContext&) {
    w.WriteArrayHeader(1);
    w.WriteInt(v.value);
  }
  static Q Read(const msgpack::object& o, ReadContext&) {
    const auto e = detail::MaskedElements(o);
    if (e.empty()) return Q{};
    using Word = decltype(Q{}.value);
    if constexpr (sizeof(Word) == 4) {
      return Q::FromMasked(MsgPackRead::Int32(e[0]));
    } else {
      return Q::FromMasked(MsgPackRead::Int64(e[0]));
    }
  }
};

template <>
struct Codec<QelInt> : MaskedWordCodec<QelInt> {};
template <>
struct Codec<QelLong> : MaskedWordCodec<QelLong> {};
template <>
struct Codec<QelFloat> : MaskedWordCodec<QelFloat> {};

// [low, high]
template <>
struct Codec<UInt128> {
  static void Write(MsgPackWriter& w, UInt128 v, WriteContext&);
  static UInt128 Read(const msgpack::object& o, ReadContext&);
};

// [[masked low, masked high]]
template <>
struct Codec<QelUInt128> {
  static void Write(MsgPackWriter& w, QelUInt128 v, WriteContext&);
  static QelUInt128 Read(const msgpack::object& o, ReadContext&);
};

// [bin of the masked value's shortest two's-complement little-endian bytes]
template <>
struct Codec<QelBigInteger> {
  static void Write(MsgPackWriter& w, const QelBigInteger& v, WriteContext&);
  static QelBigInteger Read(const msgpack::object& o, ReadContext&);
};

// By the context's string mode: [bin] or nil, a string number or nil, bin or nil.
template <>
struct Codec<QelString> {
  static void Write(MsgPackWriter& w, const QelString& v, WriteContext& c);
  static QelString Read(const msgpack::object& o, ReadContext& c);
};

// nil, or [array of bin]
template <>
struct Codec<DummyData> {
  static void Write(MsgPackWriter& w, const DummyData& v, WriteContext&);
  static DummyData Read(const msgpack::object& o, ReadContext&);
};
template <>
struct Codec<std::optional<DummyData>> {
  static void Write(MsgPackWriter& w, const std::optional<DummyData>& v, WriteContext& c);
  static std::optional<DummyData> Read(const msgpack::object& o, ReadContext& c);
};

// --- containers -------------------------------------------------------------------------------

// nil for absent.
template <class T>
struct Codec<std::optional<T>> {
  static void Write(MsgPackWriter& w, const std::optional<T>& v, WriteContext& c) {
    if (v) {
      Codec<T>::Write(w, *v, c);
    } else {
      w.WriteNil();
    }
  }
  static std::optional<T> Read(const msgpack::object& o, ReadContext& c) {
    if (MsgPackRead::IsNil(o)) return std::nullopt;
    return Codec<T>::Read(o, c);
  }
};

template <class T>
struct Codec<std::vector<T>, std::enable_if_t<!std::is_same_v<T, uint8_t>>> {
  static void Write(MsgPackWriter& w, const std::vector<T>& v, WriteContext& c) {
    w.WriteArrayHeader(static_cast<uint32_t>(v.size()));
    for (const T& e : v)
      Codec<T>::Write(w, e, c);
  }
  static std::vector<T> Read(const msgpack::object& o, ReadContext& c) {
    const auto elements = MsgPackRead::Array(o);
    std::vector<T> out;
    out.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      try {
        out.push_back(Codec<T>::Read(elements[i], c));
      } catch (const CodecError& e) {
        RethrowWithContext(e, (FieldRecord<T> ? "row " : "element ") + std::to_string(i));
      }
    }
    return out;
  }
};

template <>
struct Codec<std::vector<uint8_t>> {
  static void Write(MsgPackWriter& w, const std::vector<uint8_t>& v, WriteContext&) { w.WriteBin(v); }
  static std::vector<uint8_t> Read(const msgpack::object& o, ReadContext&) {
    const auto b = MsgPackRead::Bin(o);
    return {b.begin(), b.end()};
  }
};

// A language string table: a map from key to record, in the table's own order.
template <>
struct Codec<StringTable> {
  static void Write(MsgPackWriter& w, const StringTable& v, WriteContext& c);
  static StringTable Read(const msgpack::object& o, ReadContext& c);
};

// --- records ----------------------------------------------------------------------------------

// A record whose missing elements keep the values its constructor gave them.
template <class R>
concept KeepsConstructionDefaults = requires {
  requires R::kMissingFieldsKeepConstructionValues;
};

// An array whose element i is the field with key i. Extra elements are skipped; a missing element
// leaves its field at the empty value of its form (a masked word of 0, an absent text or array,
// false, 0), which also replaces any value the record's constructor gave it, unless the record keeps
// its construction values.
template <FieldRecord R>
struct Codec<R> {
  static void Write(MsgPackWriter& w, const R& r, WriteContext& c) {
    w.WriteArrayHeader(static_cast<uint32_t>(FieldCount<R>));
    ForEachField<R>([&](size_t, auto field) {
      using V = typename decltype(field)::Value;
      Codec<V>::Write(w, field.Of(r), c);
    });
  }
  static R Read(const msgpack::object& o, ReadContext& c) {
    const auto elements = MsgPackRead::Array(o, "a record");
    R r;
    ForEachField<R>([&](size_t key, auto field) {
      using V = typename decltype(field)::Value;
      try {
        if (key < elements.size()) {
          field.Of(r) = Codec<V>::Read(elements[key], c);
        } else if constexpr (!KeepsConstructionDefaults<R>) {
          field.Of(r) = V{};
        }
      } catch (const CodecError& e) {
        RethrowWithContext(e, "field '" + std::string(field.name) + "'");
      }
    });
    return r;
  }
};

}  // namespace core
