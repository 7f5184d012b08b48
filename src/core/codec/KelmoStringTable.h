#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/masked/Masked.h"

namespace core {

// The writing side of string numbers: every distinct text gets the next number at first sight, so
// the numbers follow the order in which a writer meets the texts; equal texts share one number.
class StringNumbering {
 public:
  static constexpr int32_t kMaxNumber = 65535;

  // Throws CodecError "String number exceeds 65,535" past the limit (the text stays numbered).
  int32_t NumberOf(const QelString& text);
  // Element n - 1 is the text of number n.
  const std::vector<QelString>& Texts() const { return texts_; }
  void Clear();

 private:
  std::unordered_map<QelString, int32_t> numbers_;
  std::vector<QelString> texts_;
};

// The reading side: the loaded string table and the count of numbers it could not resolve.
class StringMap {
 public:
  static constexpr int32_t kMaxUnresolved = 100;

  // Absent until the string-table file is read.
  std::shared_ptr<const std::vector<QelString>> texts;
  // Grows with every unresolved number and is never reset.
  int32_t errorStringCounter = 0;

  // Number n is element n - 1, shared, not copied. An unresolved number is logged and stands in as
  // "STRING NUMBER NOT FOUND [k]"; the 100th throws CodecError "Too many string number not found.".
  QelString Resolve(int64_t number);
};

// The process-wide numbering used while writing table files and the string table of the game.
struct KelmoStringTable {
  static StringNumbering& StringNumberDict();
  static StringMap& QelStringMap();
};

}  // namespace core
