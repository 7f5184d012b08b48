#pragma once

#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// One text of a language string table: its key and its variants (variant n is element n - 1).
struct StrBaseData {
  QelString id;
  std::optional<std::vector<QelString>> str;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&StrBaseData::id>{"id"},
        Field<&StrBaseData::str>{"str"},
    };
  }
};

// A language string table, from key to text.
using StringTable = std::unordered_map<QelString, StrBaseData>;

// The display languages, stored as integers; any other value reads as Korean.
enum class KelmoLanguageCode : int32_t { Ko = 0, Ja = 1, Ch = 2, Tw = 3, En = 4 };

}  // namespace core
