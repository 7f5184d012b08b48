/*
 * Translates the library and type names found in an old stream into the names used now. BindToType
 * renames the library, looks the whole type name up in two tables, and finally renames the library
 * inside what remains. The table keys are built by the helpers and compared exactly, so one
 * different character or space makes a lookup miss.
 */
#include "save/legacy/KelmoSaveDataSerializationBinder.h"

#include <array>
#include <utility>

namespace save::legacy {

namespace {

constexpr std::string_view kGame = "Kelmo";

// Copies the text between hits and puts the replacement in place of each hit: "a-b-c" with "-" to
// "+" gives "a+b+c". The search resumes after the hit in the source, so replaced text is not
// scanned again. The searched text must not be empty, or the position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, at)) {
    out.append(text.substr(at, hit - at)).append(to);
    at = hit + from.size();
  }
  out.append(text.substr(at));
  return out;
}

// The generic dictionary's name as an older runtime wrote it, for two type arguments.
std::string OldDictionary(std::string_view key, std::string_view value) {
  return "System.Collections.Generic.Dictionary`2[[" + std::string(key) + "],[" + std::string(value) + "]]";
}

std::string GameArgument(std::string_view type, std::string_view library) {
  return std::string(type) + ", " + std::string(library) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

// The rows are built once, on the first call. Game types appear under both library names, because
// the type name is compared before the old library name inside it is replaced.
const std::array<std::pair<std::string, std::string_view>, 6>& DictionaryRows() {
  static const std::string int32 =
      "System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  static const std::string boolean =
      "System.Boolean, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  static const std::array<std::pair<std::string, std::string_view>, 6> rows = {{
      {OldDictionary(int32, int32), "CompatibleDictionaryIntInt"},
      {OldDictionary(GameArgument("QelInt", kGame), GameArgument("QelInt", kGame)), "CompatibleDictionaryQelIntQelInt"},
      {OldDictionary(GameArgument("QelInt", kOldLibraryName), GameArgument("QelInt", kOldLibraryName)),
       "CompatibleDictionaryQelIntQelInt"},
      {OldDictionary(GameArgument("QelInt", kGame), GameArgument("FranchiseChainData", kGame)),
       "CompatibleDictionaryQelIntFranchiseChainData"},
      {OldDictionary(GameArgument("QelInt", kOldLibraryName), GameArgument("FranchiseChainData", kOldLibraryName)),
       "CompatibleDictionaryQelIntFranchiseChainData"},
      {OldDictionary(int32, boolean), "CompatibleDictionaryIntBool"},
  }};
  return rows;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kNestedRenames = {{
    {"SaveLoadManager+KelmoSaveData", "KelmoSaveData"},
    {"SaveLoadManager+AchievementRecord", "AchievementRecord"},
    {"DataSet+LanguageCode", "KelmoLanguageCode"},
}};

}  // namespace

// A name that matches no row passes through with only the library renamed.
BoundType BindToType(std::string_view library, std::string_view typeName) {
  BoundType bound{ReplaceAll(library, kOldLibraryName, kGame), std::string(typeName)};
  for (const auto& [stored, current] : DictionaryRows()) {
    if (bound.typeName == stored) {
      // A hit changes the library too: the generic dictionary belongs to the runtime, its
      // replacement to the game.
      bound = {std::string(kGame), std::string(current)};
      break;
    }
  }
  for (const auto& [nested, current] : kNestedRenames) {
    // Only a whole name matches; a nested name inside a generic argument is left alone.
    if (bound.typeName == nested) bound.typeName = current;
  }
  // The old name may also stand inside the type name, as the argument of a generic type.
  bound.typeName = ReplaceAll(bound.typeName, kOldLibraryName, kGame);
  return bound;
}

}  // namespace save::legacy
