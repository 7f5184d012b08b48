/*
 * Converts masked numbers and texts, DummyData and the string table to and from MessagePack.
 * Masked values are stored as they are and rebuilt through FromMasked or FromMaskedBytes, so both
 * directions must agree on the same array shapes. How a text is stored depends on the context's
 * string mode, so a reader needs the mode the writer used. Readers accept arrays that are too
 * short and leave the absent parts at their defaults.
 */
#include "core/codec/Codec.h"

#include "core/numbers/BigInteger.h"

namespace core {

namespace detail {
std::span<const msgpack::object> MaskedElements(const msgpack::object& o) {
  // Nil is refused for the masked numbers, unlike an empty array, which reads as the default
  // value.
  if (MsgPackRead::IsNil(o)) throw CodecError("typecode is null, struct not supported");
  return MsgPackRead::Array(o, "a masked value");
}
}  // namespace detail

void Codec<UInt128>::Write(MsgPackWriter& w, UInt128 v, WriteContext&) {
  w.WriteArrayHeader(2);
  w.WriteUInt(v.s0);
  w.WriteUInt(v.s1);
}

UInt128 Codec<UInt128>::Read(const msgpack::object& o, ReadContext&) {
  const auto e = detail::MaskedElements(o);
  UInt128 v;
  // Elements beyond the second are ignored.
  if (e.size() > 0) v.s0 = MsgPackRead::UInt64(e[0]);
  if (e.size() > 1) v.s1 = MsgPackRead::UInt64(e[1]);
  return v;
}

void Codec<QelUInt128>::Write(MsgPackWriter& w, QelUInt128 v, WriteContext& c) {
  // The inner value brings its own array, so the result is nested: [[s0, s1]].
  w.WriteArrayHeader(1);
  Codec<UInt128>::Write(w, v.value, c);
}

QelUInt128 Codec<QelUInt128>::Read(const msgpack::object& o, ReadContext& c) {
  const auto e = detail::MaskedElements(o);
  if (e.empty()) return {};
  return QelUInt128::FromMasked(Codec<UInt128>::Read(e[0], c));
}

void Codec<QelBigInteger>::Write(MsgPackWriter& w, const QelBigInteger& v, WriteContext&) {
  w.WriteArrayHeader(1);
  w.WriteBin(BigIntegerBytes::ToTwosComplement(v.value));
}

QelBigInteger Codec<QelBigInteger>::Read(const msgpack::object& o, ReadContext&) {
  const auto e = detail::MaskedElements(o);
  if (e.empty()) return {};
  return QelBigInteger::FromMasked(BigIntegerBytes::FromTwosComplement(MsgPackRead::Bin(e[0])));
}

void Codec<QelString>::Write(MsgPackWriter& w, const QelString& v, WriteContext& c) {
  // Handled before the modes because their cases need a value to work on; nil therefore means "no
  // text" in each of them.
  if (!v.HasValue()) {
    w.WriteNil();
    return;
  }
  switch (c.strings) {
    case StringMode::MaskedBytes:
      w.WriteArrayHeader(1);
      w.WriteBin(*v.MaskedBytes());
      return;
    case StringMode::StringTable:
      w.WriteBin(*v.MaskedBytes());
      return;
    case StringMode::StringNumber:
      if (!c.numbering) throw CodecError("string numbers need a numbering to write into");
      // Only a number is written here. The reader needs a string map that resolves it to the same
      // text.
      w.WriteUInt(static_cast<uint64_t>(c.numbering->NumberOf(v)));
      return;
  }
}

QelString Codec<QelString>::Read(const msgpack::object& o, ReadContext& c) {
  if (MsgPackRead::IsNil(o)) return {};
  switch (c.strings) {
    case StringMode::MaskedBytes: {
      const auto e = MsgPackRead::Array(o, "a masked text");
      // An empty array carries no bytes, so a null pointer is passed on rather than an empty byte
      // list.
      if (e.empty()) return QelString::FromMaskedBytes(std::shared_ptr<const QelString::Bytes>());
      const auto b = MsgPackRead::Bin(e[0]);
      // The bytes are copied, so the text does not depend on the message's memory.
      return QelString::FromMaskedBytes(QelString::Bytes(b.begin(), b.end()));
    }
    case StringMode::StringTable: {
      const auto b = MsgPackRead::Bin(o);
      return QelString::FromMaskedBytes(QelString::Bytes(b.begin(), b.end()));
    }
    case StringMode::StringNumber: {
      if (!c.stringMap) throw CodecError("string numbers need a string map to read from");
      return c.stringMap->Resolve(MsgPackRead::Int32(o));
    }
  }
  // Reached only when the mode is none of the three above.
  return {};
}

void Codec<DummyData>::Write(MsgPackWriter& w, const DummyData& v, WriteContext& c) {
  w.WriteArrayHeader(1);
  // An unset list becomes nil and an empty one an empty array, which keeps the two apart.
  if (v.dummy0) {
    Codec<std::vector<std::vector<uint8_t>>>::Write(w, *v.dummy0, c);
  } else {
    w.WriteNil();
  }
}

DummyData Codec<DummyData>::Read(const msgpack::object& o, ReadContext& c) {
  const auto e = MsgPackRead::Array(o, "a record");
  DummyData d;
  if (!e.empty()) d.dummy0 = Codec<std::optional<std::vector<std::vector<uint8_t>>>>::Read(e[0], c);
  return d;
}

void Codec<std::optional<DummyData>>::Write(MsgPackWriter& w, const std::optional<DummyData>& v, WriteContext& c) {
  // A missing record is nil, while a record whose list is unset is [nil], so reading can tell them
  // apart.
  if (v) {
    Codec<DummyData>::Write(w, *v, c);
  } else {
    w.WriteNil();
  }
}

std::optional<DummyData> Codec<std::optional<DummyData>>::Read(const msgpack::object& o, ReadContext& c) {
  if (MsgPackRead::IsNil(o)) return std::nullopt;
  return Codec<DummyData>::Read(o, c);
}

void Codec<StringTable>::Write(MsgPackWriter& w, const StringTable& v, WriteContext& c) {
  // The header promises this many pairs, so the loop must write exactly one key and one record per
  // entry.
  w.WriteMapHeader(static_cast<uint32_t>(v.size()));
  for (const auto& [key, record] : v) {
    Codec<QelString>::Write(w, key, c);
    Codec<StrBaseData>::Write(w, record, c);
  }
}

StringTable Codec<StringTable>::Read(const msgpack::object& o, ReadContext& c) {
  StringTable table;
  for (const auto& kv : MsgPackRead::Map(o)) {
    // The key is read before the try block so that a failure in its record can be reported with
    // the text's name.
    QelString key = Codec<QelString>::Read(kv.key, c);
    StrBaseData record;
    try {
      record = Codec<StrBaseData>::Read(kv.val, c);
    } catch (const CodecError& e) {
      RethrowWithContext(e, "text '" + key.ToString() + "'");
    }
    // If a key occurs twice, the later record replaces the earlier one.
    table.insert_or_assign(std::move(key), std::move(record));
  }
  return table;
}

}  // namespace core
