/*
 * Converts big integers and the notices' date-times, whose stored members need checks or
 * conversions that a plain field list cannot express. Both readers charge the shared ReadContext
 * for depth and values and report failures as SaveFormatError.
 */
#include "save/codec/SaveTypes.h"

#include <iterator>

namespace save::codec {

namespace {

// DateTime values carry their kind in the top two bits; the notices' times are UTC.
constexpr uint64_t kUtcKind = uint64_t{1} << 62;
// The low 62 bits, which hold the ticks without the kind.
constexpr uint64_t kTicksMask = kUtcKind - 1;

}  // namespace

// The sign is stored apart from the magnitude: -(2^32 + 5) becomes sign -1 with words {5, 1}. Zero
// is sign 0 with an empty array, not a null one.
nrbf::Value Shape<core::BigInteger>::Write(const core::BigInteger& v) {
  Rec rec;
  rec.sign = v.sign();
  std::vector<uint32_t> words;
  if (v != 0) boost::multiprecision::export_bits(core::BigInteger(abs(v)), std::back_inserter(words), 32, false);
  rec.words = std::move(words);
  return Shape<Rec>::Write(rec);
}

void Shape<core::BigInteger>::Read(const nrbf::Value& v, core::BigInteger& out, ReadContext& ctx) {
  Rec rec = Blank<Rec>();
  Shape<Rec>::Read(v, rec, ctx);
  if (rec.sign < -1 || rec.sign > 1) throw SaveFormatError(": a big integer's sign is " + std::to_string(rec.sign));
  const size_t count = rec.words ? rec.words->size() : 0;
  // Checked before the import so that an overlong number is never built.
  if (count > Rec::kMaxWords) throw SaveFormatError(": a big integer of " + std::to_string(count) + " words");
  core::BigInteger magnitude = 0;
  if (count > 0) boost::multiprecision::import_bits(magnitude, rec.words->begin(), rec.words->end(), 32, false);
  // Fails for sign 0 with a non-zero magnitude, and for sign 1 or -1 with words that are absent or
  // all zero.
  if ((rec.sign == 0) != (magnitude == 0)) throw SaveFormatError(": a big integer's sign does not fit its words");
  out = rec.sign < 0 ? core::BigInteger(-magnitude) : magnitude;
}

nrbf::Value Shape<core::UDateTime>::Write(const core::UDateTime& v) {
  auto obj = NewClass(Id());
  obj->members.push_back({"_dateTime", nrbf::TypeSpec::String(), core::ToNetworkTimeText(v.dateTime)});
  obj->members.push_back(
      {"dateTime", nrbf::TypeSpec::Of(nrbf::PrimitiveType::DateTime),
       nrbf::DateTimeValue{static_cast<int64_t>(static_cast<uint64_t>(v.dateTime.ticks) | kUtcKind)}});
  return obj;
}

void Shape<core::UDateTime>::Read(const nrbf::Value& v, core::UDateTime& out, ReadContext& ctx) {
  out = core::UDateTime();
  if (std::holds_alternative<std::monostate>(v)) return;
  const nrbf::ClassObject& obj = ExpectClass(v, Id(), ctx);
  ReadContext::Level level(ctx);
  ctx.Spend(1);
  TakenMembers taken(obj.members.size());
  size_t cursor = 0;
  size_t index = 0;
  // The text is read first so that the exact value below, when present, replaces it. In the
  // opposite order the ticks within a second would be lost.
  if (const nrbf::Member* text = FindMember(obj, "_dateTime", cursor, &index)) {
    taken.Take(index);
    std::string serialized;
    try {
      Shape<std::string>::Read(text->value, serialized, ctx);
    } catch (const SaveFormatError& e) {
      Rethrow("._dateTime", e);
    }
    out.SetSerializedText(std::move(serialized));
    out.OnAfterDeserialize();
  }
  if (const nrbf::Member* value = FindMember(obj, "dateTime", cursor, &index)) {
    taken.Take(index);
    const auto* dt = std::get_if<nrbf::DateTimeValue>(&value->value);
    if (!dt) Rethrow(".dateTime", SaveFormatError(": expected a date-time, found " + Describe(value->value)));
    // Any kind is accepted and dropped. The masked result cannot be negative, so only the upper
    // limit needs a check.
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(dt->raw) & kTicksMask);
    if (ticks > core::DateTime::kMaxTicks) throw SaveFormatError(".dateTime: past the last date");
    out.dateTime = core::DateTime{ticks};
  }
  if (!taken.All()) ValidateOtherMembers(obj, taken, ctx);
}

}  // namespace save::codec
