/*
 * Packs named byte strings into one cloud blob, unpacks them again, and compares the account
 * summaries they carry. Writing goes through the value encoders and then EncodeBlob; reading goes
 * through DecodeBlob, MetadataOf and IsValid before the rollback tests have meaningful values to
 * compare. Both directions must agree on the byte layout, so an encoder and its reader have to
 * change together. Malformed data yields an empty optional rather than a partial result.
 */
#include "save/cloud/CloudBlob.h"

#include <cstring>
#include <span>

#include "core/numbers/BigInteger.h"
#include "core/numbers/UInt128BigInteger.h"
#include "engine/Log.h"
#include "save/nrbf/Nrbf.h"

namespace save::cloud {

namespace {

namespace nrbf = save::nrbf;

// Our own names for the records; the reader goes by the members, so blobs of other writers read too.
constexpr const char* kDictionaryClass = "Kelmo.CloudBlob";
constexpr const char* kPairClass = "Kelmo.CloudBlobEntry";

std::shared_ptr<nrbf::ArrayObject> ByteArray(const QByteArray& bytes) {
  auto array = std::make_shared<nrbf::ArrayObject>();
  array->element = nrbf::TypeSpec::Of(nrbf::PrimitiveType::Byte);
  array->lengths = {static_cast<int32_t>(bytes.size())};
  array->items.reserve(static_cast<size_t>(bytes.size()));
  for (char c : bytes)
    array->items.emplace_back(static_cast<uint8_t>(c));
  return array;
}

// The bytes of a byte array; nothing for anything else.
std::optional<QByteArray> BytesOf(const nrbf::Value& value) {
  // A null value reads as an empty byte string, so an entry without content is kept instead of
  // making the whole blob unreadable.
  if (std::holds_alternative<std::monostate>(value)) return QByteArray();
  const auto* array = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&value);
  if (!array || !*array) return std::nullopt;
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>((*array)->items.size()));
  for (const nrbf::Value& item : (*array)->items) {
    const auto* b = std::get_if<uint8_t>(&item);
    // One element of another type rejects the array, since skipping it would shift the bytes after
    // it.
    if (!b) return std::nullopt;
    bytes.append(static_cast<char>(*b));
  }
  return bytes;
}

template <class T>
std::optional<T> LittleEndian(const QByteArray& bytes) {
  // The length must match exactly. A 4-byte value is not widened to 64 bits, nor an 8-byte one cut
  // to 32.
  if (bytes.size() != static_cast<qsizetype>(sizeof(T))) return std::nullopt;
  std::make_unsigned_t<T> v = 0;
  for (size_t i = 0; i < sizeof(T); ++i)
    v |= static_cast<std::make_unsigned_t<T>>(static_cast<uint8_t>(bytes[static_cast<qsizetype>(i)])) << (8 * i);
  return static_cast<T>(v);
}

// The lowest byte comes first: the 32-bit value 258 becomes 02 01 00 00. The shifts run on the
// unsigned type, so negative values keep their bit pattern.
template <class T>
QByteArray ToLittleEndian(T v) {
  QByteArray bytes(static_cast<qsizetype>(sizeof(T)), '\0');
  const auto u = static_cast<std::make_unsigned_t<T>>(v);
  for (size_t i = 0; i < sizeof(T); ++i)
    bytes[static_cast<qsizetype>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return bytes;
}

// An amount within 0 .. 2^128 - 1 held in at most 17 bytes; nothing otherwise.
std::optional<core::UInt128> AmountOf(const QByteArray& bytes) {
  // An amount of 2^127 or more needs a seventeenth byte: its top bit is set, and without a
  // following 00 it would read as negative. The greatest amount is sixteen FF bytes and then 00.
  if (bytes.isEmpty() || bytes.size() > 17) return std::nullopt;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  const core::BigInteger value =
      core::BigIntegerBytes::FromTwosComplement(std::span<const uint8_t>(data, static_cast<size_t>(bytes.size())));
  if (value < 0 || value >= (core::BigInteger(1) << 128)) return std::nullopt;
  return core::UInt128BigInteger::FromBigInteger(value);
}

}  // namespace

// The keys must differ. A repeated key is written without complaint, but DecodeBlob then refuses
// the whole blob.
QByteArray EncodeBlob(const BlobEntries& entries) {
  auto pairs = std::make_shared<nrbf::ArrayObject>();
  pairs->element = nrbf::TypeSpec::Class(kPairClass, "Kelmo");
  pairs->lengths = {static_cast<int32_t>(entries.size())};
  for (const auto& [key, value] : entries) {
    auto pair = std::make_shared<nrbf::ClassObject>();
    pair->name = kPairClass;
    pair->library = "Kelmo";
    pair->members = {{"key", nrbf::TypeSpec::String(), key.toStdString()},
                     {"value", nrbf::TypeSpec::ArrayOf(nrbf::PrimitiveType::Byte), ByteArray(value)}};
    pairs->items.emplace_back(std::move(pair));
  }
  nrbf::ClassObject root;
  root.name = kDictionaryClass;
  root.library = "Kelmo";
  const auto count = static_cast<int32_t>(entries.size());
  // DecodeBlob looks up KeyValuePairs alone, and in each pair the members key and value; renaming
  // one of these three makes existing blobs unreadable. The entry count serves as both Version and
  // HashSize, and neither is read back here.
  root.members = {{"Version", nrbf::TypeSpec::Of(nrbf::PrimitiveType::Int32), count},
                  {"Comparer", nrbf::TypeSpec::Object(), std::monostate{}},
                  {"HashSize", nrbf::TypeSpec::Of(nrbf::PrimitiveType::Int32), count},
                  {"KeyValuePairs", nrbf::TypeSpec::Object(), pairs}};
  const std::vector<uint8_t> bytes = nrbf::Write(root);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::optional<platform::IPlatformSaveUtil::Entries> DecodeBlob(const QByteArray& bytes) {
  if (bytes.isEmpty()) return std::nullopt;
  nrbf::Value root;
  try {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    root = nrbf::Read(std::span<const uint8_t>(data, static_cast<size_t>(bytes.size())),
                      [](std::string_view, std::string_view) { return true; });
  } catch (const nrbf::FormatError& e) {
    engine::Log::Error(QStringLiteral("Cloud blob: %1").arg(QString::fromUtf8(e.what())));
    return std::nullopt;
  }
  const auto* dictionary = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&root);
  // A variant can hold the right pointer type and still a null pointer, so both are tested before
  // the object is used. The same holds for the array and the pairs below.
  if (!dictionary || !*dictionary) return std::nullopt;
  const nrbf::Member* pairsMember = (*dictionary)->Find("KeyValuePairs");
  if (!pairsMember) return std::nullopt;
  const auto* pairs = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&pairsMember->value);
  if (!pairs || !*pairs) return std::nullopt;
  platform::IPlatformSaveUtil::Entries entries;
  for (const nrbf::Value& item : (*pairs)->items) {
    const auto* pair = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&item);
    if (!pair || !*pair) return std::nullopt;
    const nrbf::Member* key = (*pair)->Find("key");
    const nrbf::Member* value = (*pair)->Find("value");
    // An absent key and one that is not a string both end as null here, so one test covers them.
    const auto* keyText = key ? std::get_if<std::string>(&key->value) : nullptr;
    if (!keyText || !value) return std::nullopt;
    std::optional<QByteArray> valueBytes = BytesOf(value->value);
    if (!valueBytes) return std::nullopt;
    // emplace leaves the first entry in place and reports false for a repeated key. The blob is
    // refused then, because nothing tells which of the two values is meant.
    if (!entries.emplace(QString::fromStdString(*keyText), std::move(*valueBytes)).second) return std::nullopt;
  }
  return entries;
}

QByteArray EncodeInt32(int32_t v) {
  return ToLittleEndian(v);
}

QByteArray EncodeInt64(int64_t v) {
  return ToLittleEndian(v);
}

// The length varies with the value: 255 takes two bytes, FF 00, and amounts from 2^127 up take 17,
// the most that AmountOf accepts.
QByteArray EncodeAmount(core::UInt128 v) {
  const std::vector<uint8_t> bytes = core::BigIntegerBytes::ToTwosComplement(core::UInt128BigInteger::ToBigInteger(v));
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Absent and malformed entries are treated differently: an absent one leaves the default in place,
// while a level of 8 bytes instead of 4 discards the whole summary. Entries under other keys, such
// as the save file, are ignored.
std::optional<CloudMetadata> MetadataOf(const platform::IPlatformSaveUtil::Entries& entries) {
  CloudMetadata m;
  auto find = [&](const char* key) -> const QByteArray* {
    auto it = entries.find(QString::fromLatin1(key));
    return it == entries.end() ? nullptr : &it->second;
  };
  if (const QByteArray* v = find(ACCOUNT_LEVEL_KEY)) {
    auto level = LittleEndian<int32_t>(*v);
    if (!level) return std::nullopt;
    m.level = *level;
  }
  if (const QByteArray* v = find(ACCOUNT_LEVEL_EXP_KEY)) {
    auto exp = LittleEndian<int32_t>(*v);
    if (!exp) return std::nullopt;
    m.levelExp = *exp;
  }
  if (const QByteArray* v = find(SAVE_DATE_KEY)) {
    auto date = LittleEndian<int64_t>(*v);
    if (!date) return std::nullopt;
    m.saveDate = *date;
  }
  if (const QByteArray* v = find(ACCOUNT_GEM_KEY)) {
    auto gem = AmountOf(*v);
    if (!gem) return std::nullopt;
    m.gem = *gem;
  }
  if (const QByteArray* v = find(ACCOUNT_RICE_RATE_KEY)) {
    auto rice = AmountOf(*v);
    if (!rice) return std::nullopt;
    m.riceRate = *rice;
  }
  return m;
}

// The amounts cannot be tested this way, as an absent one looks the same as a real 0. A stored
// negative level, level exp or date fails just like an absent one.
bool IsValid(const CloudMetadata& m) {
  return m.level >= 0 && m.levelExp >= 0 && m.saveDate >= 0;
}

// The values are compared one by one, not as a ranking. A cloud at level 12 with exp 0 counts as a
// rollback of level 11 with exp 500, because the exp is lower. Equal summaries are no rollback,
// and the save date plays no part.
bool IsLoadRollback(const CloudMetadata& cloud, const CloudMetadata& current) {
  return cloud.level < current.level || cloud.levelExp < current.levelExp || cloud.gem < current.gem ||
         cloud.riceRate < current.riceRate;
}

// The mirror of IsLoadRollback, not its negation: when each side leads in a different value, both
// return true, and when all four are equal, both return false.
bool IsSaveRollback(const CloudMetadata& cloud, const CloudMetadata& current) {
  return current.level < cloud.level || current.levelExp < cloud.levelExp || cloud.gem > current.gem ||
         cloud.riceRate > current.riceRate;
}

bool IsPlainFileName(const QString& key) {
  // Both separators are refused on every platform. The dots are compared as whole names, so
  // save.dat and a..b pass.
  return !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\')) &&
         key != QStringLiteral(".") && key != QStringLiteral("..");
}

}  // namespace save::cloud
