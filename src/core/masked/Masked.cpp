/*
 * Converts text, floats and big integers between plain and masked form by XOR with fixed masks.
 * XOR undoes itself, so the same operation masks and unmasks. Text equality and hashing work on
 * the masked bytes without unmasking them.
 */
#include "core/masked/Masked.h"

#include "core/numbers/UInt128BigInteger.h"

#include <sstream>
#include <stdexcept>

namespace core {

namespace {
// The key index starts at 0 for every text, so equal texts give equal masked bytes: "A" is 0x41 ^
// 0xA7 = 0xE6.
QelString::Bytes Xor(std::string_view plain) {
  QelString::Bytes out(plain.size());
  for (size_t i = 0; i < plain.size(); ++i)
    out[i] = static_cast<uint8_t>(plain[i]) ^ masks::kString[i % 4];
  return out;
}
}  // namespace

std::string QelFloat::ToString() const {
  std::ostringstream s;
  s << ToFloat();
  return s.str();
}

QelString::QelString(std::string_view plain) : bytes_(std::make_shared<const Bytes>(Xor(plain))) {}

QelString QelString::FromMaskedBytes(Bytes masked) {
  QelString s;
  s.bytes_ = std::make_shared<const Bytes>(std::move(masked));
  return s;
}

QelString QelString::FromMaskedBytes(std::shared_ptr<const Bytes> masked) {
  QelString s;
  // The array is shared, not copied; a null pointer gives an absent text.
  s.bytes_ = std::move(masked);
  return s;
}

std::optional<std::string> QelString::ToText() const {
  if (!bytes_) return std::nullopt;
  std::string out(bytes_->size(), '\0');
  for (size_t i = 0; i < bytes_->size(); ++i)
    out[i] = static_cast<char>((*bytes_)[i] ^ masks::kString[i % 4]);
  return out;
}

bool operator==(const QelString& a, const QelString& b) {
  // Also matches two absent texts, whose pointers are both null.
  if (a.bytes_ == b.bytes_) return true;
  if (!a.bytes_ || !b.bytes_) return false;
  return *a.bytes_ == *b.bytes_;
}

size_t QelString::Hash() const {
  if (!bytes_) return 0;
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes_->data()), bytes_->size()));
}

const BigInteger& QelBigInteger::Mask() {
  // The top bit of kLong is clear, so the mask is positive and masking keeps the sign of the plain
  // value.
  static const BigInteger mask(static_cast<int64_t>(masks::kLong));
  return mask;
}

QelBigInteger::QelBigInteger(const BigInteger& plain) : value(plain ^ Mask()) {}

QelBigInteger QelBigInteger::Parse(std::string_view decimal) {
  return QelBigInteger(BigIntegerBytes::ParseDecimal(decimal));
}

QelBigInteger QelBigInteger::FromMasked(BigInteger masked) {
  QelBigInteger q;
  q.value = std::move(masked);
  return q;
}

BigInteger QelBigInteger::ToBigInteger() const {
  return value ^ Mask();
}

UInt128 QelBigInteger::ToUInt128() const {
  return UInt128BigInteger::FromBigInteger(ToBigInteger());
}

std::string QelBigInteger::ToString() const {
  return ToBigInteger().str();
}

}  // namespace core
