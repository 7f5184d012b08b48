#include "core/codec/KelmoStringTable.h"

#include <QtCore/QDebug>

#include <string>

#include "core/codec/CodecError.h"

namespace core {

int32_t StringNumbering::NumberOf(const QelString& text) {
  auto [it, added] = numbers_.try_emplace(text, static_cast<int32_t>(numbers_.size() + 1));
  if (added) texts_.push_back(text);
  if (it->second > kMaxNumber) throw CodecError("String number exceeds 65,535");
  return it->second;
}

void StringNumbering::Clear() {
  numbers_.clear();
  texts_.clear();
}

QelString StringMap::Resolve(int64_t number) {
  if (number >= 1 && texts && static_cast<uint64_t>(number) <= texts->size()) {
    return (*texts)[static_cast<size_t>(number - 1)];
  }
  qCritical(
      "String number %lld not found on string map! KelmoStringTable.QelStringMap=%s, "
      "KelmoStringTable.QelStringMap.Length=%lld",
      static_cast<long long>(number), texts ? "QelString[]" : "", texts ? static_cast<long long>(texts->size()) : -1LL);
  ++errorStringCounter;
  if (errorStringCounter >= kMaxUnresolved) throw CodecError("Too many string number not found.");
  return QelString("STRING NUMBER NOT FOUND [" + std::to_string(errorStringCounter) + "]");
}

StringNumbering& KelmoStringTable::StringNumberDict() {
  static StringNumbering numbering;
  return numbering;
}

StringMap& KelmoStringTable::QelStringMap() {
  static StringMap map;
  return map;
}

}  // namespace core
