#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/masked/Masks.h"
#include "core/numbers/BigInteger.h"
#include "core/numbers/UInt128.h"

namespace core {

// The masked value types keep only the plain value XOR a fixed mask, in memory and in files alike.
// A default-constructed value stores 0, which reads back as the mask itself: record fields that no
// file supplied keep that reading, and save files rely on it.

// 32-bit integer; arithmetic wraps.
struct QelInt {
  int32_t value = 0;  // masked word

  constexpr QelInt() = default;
  constexpr QelInt(int32_t plain)
      : value(static_cast<int32_t>(static_cast<uint32_t>(plain) ^ masks::kInt)) {}  // NOLINT
  static constexpr QelInt FromMasked(int32_t masked) {
    QelInt q;
    q.value = masked;
    return q;
  }
  constexpr int32_t ToInt() const { return static_cast<int32_t>(static_cast<uint32_t>(value) ^ masks::kInt); }
  constexpr operator int32_t() const { return ToInt(); }  // NOLINT

  QelInt& operator++() { return *this = Wrap(int64_t{ToInt()} + 1); }
  QelInt& operator--() { return *this = Wrap(int64_t{ToInt()} - 1); }
  friend QelInt operator+(QelInt a, QelInt b) { return Wrap(int64_t{a.ToInt()} + b.ToInt()); }
  friend QelInt operator-(QelInt a, QelInt b) { return Wrap(int64_t{a.ToInt()} - b.ToInt()); }
  friend QelInt operator*(QelInt a, QelInt b) { return Wrap(int64_t{a.ToInt()} * b.ToInt()); }
  // A zero divisor gives 0.
  friend QelInt operator/(QelInt a, QelInt b) {
    return b.ToInt() == 0 ? QelInt(0) : Wrap(int64_t{a.ToInt()} / b.ToInt());
  }
  friend QelInt operator%(QelInt a, QelInt b) {
    return b.ToInt() == 0 ? QelInt(0) : Wrap(int64_t{a.ToInt()} % b.ToInt());
  }

  friend constexpr bool operator==(QelInt a, QelInt b) { return a.value == b.value; }
  friend constexpr auto operator<=>(QelInt a, QelInt b) { return a.ToInt() <=> b.ToInt(); }
  int CompareTo(QelInt o) const { return ToInt() < o.ToInt() ? -1 : (ToInt() > o.ToInt() ? 1 : 0); }
  int32_t GetHashCode() const { return value; }
  std::string ToString() const { return std::to_string(ToInt()); }

 private:
  static QelInt Wrap(int64_t v) { return QelInt(static_cast<int32_t>(static_cast<uint32_t>(v))); }
};

// 64-bit integer; arithmetic wraps.
struct QelLong {
  int64_t value = 0;  // masked word

  constexpr QelLong() = default;
  constexpr QelLong(int64_t plain)
      : value(static_cast<int64_t>(static_cast<uint64_t>(plain) ^ masks::kLong)) {}  // NOLINT
  static constexpr QelLong FromMasked(int64_t masked) {
    QelLong q;
    q.value = masked;
    return q;
  }
  constexpr int64_t ToLong() const { return static_cast<int64_t>(static_cast<uint64_t>(value) ^ masks::kLong); }
  constexpr operator int64_t() const { return ToLong(); }  // NOLINT

  QelLong& operator++() { return *this = Wrap(static_cast<uint64_t>(ToLong()) + 1); }
  QelLong& operator--() { return *this = Wrap(static_cast<uint64_t>(ToLong()) - 1); }
  friend QelLong operator+(QelLong a, QelLong b) {
    return Wrap(static_cast<uint64_t>(a.ToLong()) + static_cast<uint64_t>(b.ToLong()));
  }
  friend QelLong operator-(QelLong a, QelLong b) {
    return Wrap(static_cast<uint64_t>(a.ToLong()) - static_cast<uint64_t>(b.ToLong()));
  }
  friend QelLong operator*(QelLong a, QelLong b) {
    return Wrap(static_cast<uint64_t>(a.ToLong()) * static_cast<uint64_t>(b.ToLong()));
  }
  // A zero divisor gives 0; INT64_MIN / -1 wraps to INT64_MIN.
  friend QelLong operator/(QelLong a, QelLong b) {
    if (b.ToLong() == 0) return QelLong(0);
    if (b.ToLong() == -1) return Wrap(0 - static_cast<uint64_t>(a.ToLong()));
    return QelLong(a.ToLong() / b.ToLong());
  }

  friend constexpr bool operator==(QelLong a, QelLong b) { return a.value == b.value; }
  friend constexpr auto operator<=>(QelLong a, QelLong b) { return a.ToLong() <=> b.ToLong(); }
  int CompareTo(QelLong o) const { return ToLong() < o.ToLong() ? -1 : (ToLong() > o.ToLong() ? 1 : 0); }
  int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(value) ^
                                static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32));
  }
  std::string ToString() const { return std::to_string(ToLong()); }

 private:
  static QelLong Wrap(uint64_t v) { return QelLong(static_cast<int64_t>(v)); }
};

// Single-precision float, masked over its bit pattern.
struct QelFloat {
  int32_t value = 0;  // masked bit pattern

  constexpr QelFloat() = default;
  QelFloat(float plain)  // NOLINT
      : value(static_cast<int32_t>(std::bit_cast<uint32_t>(plain) ^ masks::kFloat)) {}
  static constexpr QelFloat FromMasked(int32_t masked) {
    QelFloat q;
    q.value = masked;
    return q;
  }
  float ToFloat() const { return std::bit_cast<float>(static_cast<uint32_t>(value) ^ masks::kFloat); }
  explicit operator float() const { return ToFloat(); }

  friend QelFloat operator-(QelFloat a, QelFloat b) { return QelFloat(a.ToFloat() - b.ToFloat()); }
  friend bool operator==(QelFloat a, QelFloat b) { return a.value == b.value; }
  friend bool operator<(QelFloat a, QelFloat b) { return a.ToFloat() < b.ToFloat(); }
  friend bool operator>(QelFloat a, QelFloat b) { return a.ToFloat() > b.ToFloat(); }
  int32_t GetHashCode() const { return value; }
  std::string ToString() const;
};

// A text kept as masked UTF-8 bytes (byte i XOR key byte i mod 4). Absent is distinct from empty.
// Copies share the byte array, which is never changed after construction.
class QelString {
 public:
  using Bytes = std::vector<uint8_t>;

  QelString() = default;                                                       // absent
  QelString(std::string_view plain);                                           // NOLINT: masks the UTF-8 bytes
  QelString(const char* plain) : QelString(std::string_view(plain)) {}         // NOLINT
  QelString(const std::string& plain) : QelString(std::string_view(plain)) {}  // NOLINT
  // Takes bytes that are already masked, as files store them.
  static QelString FromMaskedBytes(Bytes masked);
  static QelString FromMaskedBytes(std::shared_ptr<const Bytes> masked);

  bool HasValue() const { return bytes_ != nullptr; }
  const Bytes* MaskedBytes() const { return bytes_.get(); }
  // The plain text; nullopt when absent.
  std::optional<std::string> ToText() const;
  // The plain text, or "" when absent.
  std::string ToString() const { return ToText().value_or(std::string()); }

  // Equal when both are absent or the masked bytes are equal.
  friend bool operator==(const QelString& a, const QelString& b);
  size_t Hash() const;

 private:
  std::shared_ptr<const Bytes> bytes_;
};

// Arbitrary-precision integer of older save data: plain XOR the QelLong mask taken as signed.
struct QelBigInteger {
  BigInteger value;  // masked

  QelBigInteger() = default;
  QelBigInteger(const BigInteger& plain);                             // NOLINT
  QelBigInteger(int64_t plain) : QelBigInteger(BigInteger(plain)) {}  // NOLINT
  // Parses optionally signed decimal digits; throws std::invalid_argument on other text.
  static QelBigInteger Parse(std::string_view decimal);
  static QelBigInteger FromMasked(BigInteger masked);

  BigInteger ToBigInteger() const;
  // Throws OverflowError when the plain value is negative or needs more than 128 bits.
  UInt128 ToUInt128() const;
  friend bool operator==(const QelBigInteger& a, const QelBigInteger& b) { return a.value == b.value; }
  std::string ToString() const;
  static const BigInteger& Mask();
};

// 128-bit unsigned amount with each half masked.
struct QelUInt128 {
  UInt128 value;  // masked halves

  constexpr QelUInt128() = default;
  constexpr QelUInt128(UInt128 plain)  // NOLINT
      : value(plain.s0 ^ masks::kUInt128Low, plain.s1 ^ masks::kUInt128High) {}
  constexpr QelUInt128(uint64_t plain) : QelUInt128(UInt128(plain)) {}  // NOLINT
  static constexpr QelUInt128 FromMasked(UInt128 masked) {
    QelUInt128 q;
    q.value = masked;
    return q;
  }
  constexpr UInt128 ToUInt128() const { return {value.s0 ^ masks::kUInt128Low, value.s1 ^ masks::kUInt128High}; }
  constexpr operator UInt128() const { return ToUInt128(); }  // NOLINT

  // Exact; throws OverflowError past 2^128 - 1.
  friend QelUInt128 operator+(QelUInt128 a, QelUInt128 b) { return QelUInt128(a.ToUInt128() + b.ToUInt128()); }
  friend QelUInt128 operator*(QelUInt128 a, QelUInt128 b) { return QelUInt128(a.ToUInt128() * b.ToUInt128()); }
  friend constexpr bool operator==(QelUInt128 a, QelUInt128 b) { return a.value == b.value; }
  size_t GetHashCode() const { return value.Hash(); }
  std::string ToString(std::string_view format = {}) const { return ToUInt128().ToString(format); }
};

// A record that no game code uses; kept so that its file form stays readable.
struct DummyData {
  std::optional<std::vector<std::vector<uint8_t>>> dummy0;
};

}  // namespace core

template <>
struct std::hash<core::QelString> {
  size_t operator()(const core::QelString& s) const { return s.Hash(); }
};
template <>
struct std::hash<core::QelInt> {
  size_t operator()(core::QelInt v) const { return std::hash<int32_t>{}(v.value); }
};
template <>
struct std::hash<core::QelLong> {
  size_t operator()(core::QelLong v) const { return std::hash<int64_t>{}(v.value); }
};
