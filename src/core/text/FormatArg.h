#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <QString>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/util/DateTime.h"

namespace core {

// One argument of a composite format: a number, an amount, a masked value, a text or a time.
// Absent arguments format as the empty text.
class FormatArg {
 public:
  using Value = std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, UInt128, QelInt, QelLong, QelUInt128,
                             QelFloat, float, double, std::string, DateTime, TimeSpan>;

  FormatArg() = default;
  template <std::integral T>
  FormatArg(T v) : value(FromIntegral(v)) {}                    // NOLINT: arguments convert as in a call
  FormatArg(float v) : value(v) {}                              // NOLINT
  FormatArg(double v) : value(v) {}                             // NOLINT
  FormatArg(UInt128 v) : value(v) {}                            // NOLINT
  FormatArg(QelInt v) : value(v) {}                             // NOLINT
  FormatArg(QelLong v) : value(v) {}                            // NOLINT
  FormatArg(QelUInt128 v) : value(v) {}                         // NOLINT
  FormatArg(QelFloat v) : value(v) {}                           // NOLINT
  FormatArg(DateTime v) : value(v) {}                           // NOLINT
  FormatArg(TimeSpan v) : value(v) {}                           // NOLINT
  FormatArg(std::string v) : value(std::move(v)) {}             // NOLINT
  FormatArg(std::string_view v) : value(std::string(v)) {}      // NOLINT
  FormatArg(const char* v) : value(std::string(v ? v : "")) {}  // NOLINT
  FormatArg(const QelString& v) : value(v.ToString()) {}        // NOLINT: a masked text passes as its plain text
  FormatArg(const QString& v) : value(v.toStdString()) {}       // NOLINT

  const Value& Get() const { return value; }
  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  // Numbers, amounts, masked numbers and times: the kinds that read a format code.
  bool IsFormattable() const { return !IsAbsent() && !IsText() && !std::holds_alternative<bool>(value); }

 private:
  template <std::integral T>
  static Value FromIntegral(T v) {
    if constexpr (std::is_same_v<T, bool>) {
      return v;
    } else if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
      return static_cast<int32_t>(v);
    } else if constexpr (std::is_signed_v<T> || sizeof(T) <= 4) {
      return static_cast<int64_t>(v);
    } else {
      return static_cast<uint64_t>(v);
    }
  }

  Value value;
};

using FormatArgs = std::span<const FormatArg>;

}  // namespace core
