/*
 * Numbers texts while writing and turns numbers back into texts while reading, counting from 1 in
 * both directions. The two sides share no state, and each accessor returns one object per process,
 * so numbering carries over between writers until it is cleared.
 */
#include "core/codec/KelmoStringTable.h"

#include <string>

#include "core/codec/CodecError.h"
#include "engine/Log.h"

namespace core {

int32_t StringNumbering::NumberOf(const QelString& text) {
  // The size is read before the insertion, so with two known texts a new one gets 3, while a known
  // text keeps its number and is not appended again.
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
  // Zero and negative numbers must fail before the unsigned cast, which would turn a negative one
  // into a huge index.
  if (number >= 1 && texts && static_cast<uint64_t>(number) <= texts->size()) {
    return (*texts)[static_cast<size_t>(number - 1)];
  }
  engine::Log::Error(QString("String number %1 not found on string map! KelmoStringTable.QelStringMap=%2, "
                             "KelmoStringTable.QelStringMap.Length=%3")
                         .arg(number)
                         .arg(texts ? QStringLiteral("QelString[]") : QString())
                         .arg(texts ? static_cast<qlonglong>(texts->size()) : -1LL));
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
