#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/DisplaySettings.h"
#include "core/text/TextReference.h"

namespace core {

// Resolves text references in the current display language against the loaded string tables.
class TextLocalizer {
 public:
  TextLocalizer() = default;
  explicit TextLocalizer(StringTables tables) : tables(tables) {}

  std::string ToLocalizedCurrent(std::string_view strRef, FormatArgs args = {}) const {
    return ToLocalized(strRef, DisplaySettings::Current().CurrentLanguageCode, tables, args);
  }
  std::string ToLocalizedCurrent(std::string_view strRef, std::initializer_list<FormatArg> args) const {
    return ToLocalizedCurrent(strRef, FormatArgs(args.begin(), args.size()));
  }

  StringTables tables;
};

}  // namespace core
