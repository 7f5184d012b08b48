#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/tables/StrBaseData.h"
#include "core/text/FormatArg.h"

namespace core {

// A parsed text reference: "\key" or "\key#variant", variants counted from 1.
struct StrRef {
  std::string key;
  int32_t index = 1;
};

// The string tables of the five languages; a missing table is null.
struct StringTables {
  const StringTable* ko = nullptr;
  const StringTable* ja = nullptr;
  const StringTable* ch = nullptr;
  const StringTable* tw = nullptr;
  const StringTable* en = nullptr;

  // The table of a language; the Korean one for a value that is no language.
  const StringTable* For(KelmoLanguageCode code) const;
  // True once any table is in: the game tables are loaded.
  bool Loaded() const { return ko || ja || ch || tw || en; }
};

// Splits a reference. Nullopt when the text is no reference: shorter than two characters, not starting
// with a backslash, or with a variant after the last "#" that is no integer. A "#" right after the
// backslash or at the very end belongs to the key.
std::optional<StrRef> ParseStrRef(std::string_view strRef);

// Variant `index` of `key` in the table, with every backslash-n written as a line break; the reference
// itself when the table, the key or the variant is missing.
std::string LookupLocalizedDictionary(std::string_view key, int32_t index, const StringTable* table,
                                      std::string_view strRef);

// Resolves a reference in a language and, when arguments are given, formats it with the game's codes.
// A text that is no reference comes back unchanged (with a logged warning); a resolved text that does
// not format logs an error and gives the reference itself.
std::string ToLocalized(std::string_view strRef, KelmoLanguageCode languageCode, const StringTables& tables,
                        FormatArgs args = {});
inline std::string ToLocalized(std::string_view strRef, KelmoLanguageCode languageCode, const StringTables& tables,
                               std::initializer_list<FormatArg> args) {
  return ToLocalized(strRef, languageCode, tables, FormatArgs(args.begin(), args.size()));
}

}  // namespace core
