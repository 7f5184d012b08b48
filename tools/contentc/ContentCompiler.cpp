/*
 * Compiles JSON tables and language texts into the game's two binary files. ReadStrings and
 * ReadTables turn the sources into a Strings index and a DataSet and note where each row came
 * from, so that the checks can name the place of a fault. CompileContent runs the readers, then
 * the checks across texts, code, sprites and clips, then the serializer. Errors gather in one
 * Diagnostics object and are thrown together as a ContentError at a few fixed points, so one run
 * reports many of them. RunContentCompiler wraps this as a command and writes files only after a
 * full success.
 */
#include "ContentCompiler.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "AssetChecks.h"
#include "CodeScanner.h"
#include "Formula.h"
#include "TableRules.h"
#include "TextRules.h"
#include "core/codec/MsgPackDocument.h"
#include "core/codec/Serializer.h"
#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"
#include "core/tables/DataSet.h"
#include "core/tables/DataSetCodec.h"
#include "core/text/TextReference.h"

namespace contentc {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// Puts one error on each line with no trailing line break; the result becomes the exception's
// what().
std::string Joined(const std::vector<Diagnostic>& errors) {
  std::string out;
  for (const auto& e : errors)
    out += (out.empty() ? "" : "\n") + e.Text();
  return out;
}

}  // namespace

// For failures that end the compile at once: wraps the single error in a list, so that a catcher
// can read Errors() in the same way for both constructors.
ContentError::ContentError(const fs::path& file, const std::string& where, const std::string& reason)
    : ContentError(std::vector<Diagnostic>{{file.string() + (where.empty() ? "" : ": " + where), reason}}) {}

// The base class is constructed before errors_, so the message is built from the parameter and not
// from the member.
ContentError::ContentError(const std::vector<Diagnostic>& errors)
    : std::runtime_error(Joined(errors)), errors_(errors) {}

namespace {

// A reason without a place; the caller adds file and row.
struct Bad : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The position in this list is the language number used throughout: it indexes StringRow::texts,
// and CompileContent passes the same numbers to LanguageTable. Korean has to stay at 0, because
// CheckStrings measures the other languages against index 0.
constexpr const char* kLanguages[] = {"ko", "ja", "zh-Hans", "zh-Hant", "en"};
// Has to change together with the list above, as the loops over languages run to this count.
constexpr size_t kLanguageCount = 5;

// The 73 keys of the table file, in the order the game writes and expects them.
constexpr const char* kTableKeys[] = {"KelmoData",
                                      "ShopProductData_AutoMergerStackCount",
                                      "ShopProductData_FastAutoMergerGatherCount",
                                      "ShopProductData_LootBox2RewardAmount",
                                      "ShopProductData_LootBox2CooltimeTotalMsec",
                                      "ShopProductData_FreeGemRewardAmount",
                                      "ShopProductData_VideoAdRewardAmount",
                                      "ShopProductData_StainCleanFinishRewardAmount",
                                      "ShopProductData_StainCleanRewardAmount",
                                      "ShopProductData_LootBoxRewardAmount",
                                      "ShopProductData_LootBoxCooltimeTotalMsec",
                                      "ShopProductData_AutoMergerGatherCount",
                                      "ShopProductData_AutoMergerCount",
                                      "ShopProductData_MaxSpawnCount",
                                      "ShopProductData_AutoMergerCooltimeTotalMsec",
                                      "ShopProductData_KelmoMergeCooltimeTotalMsec",
                                      "ShopProductData_AutoMergerMoveSpeed",
                                      "ShopProductData_LegendKelmo",
                                      "ShopProductData_AutoCleaningMaxSpeed",
                                      "ShopProductData_AutoSpawnCooltimeTotalMsec",
                                      "ShopProductData_AutoServingMaxSpeed",
                                      "ShopProductData_AutoServingNextTargetMsec",
                                      "ShopProductData_AutoLootBox2OpeningMaxSpeed",
                                      "ShopProductData_AutoFeverTouchMsec",
                                      "ShopProductData_GemToRice",
                                      "ShopProductData_Free",
                                      "ShopProductData_RewardVideo",
                                      "ShopProductData_GatherStored",
                                      "AchievementData_MaxKelmoLevel",
                                      "AchievementData_KelmoMergeCount",
                                      "AchievementData_KelmoGatherCount",
                                      "AchievementData_LootBoxOpenCount",
                                      "AchievementData_LootBox2OpenCount",
                                      "AchievementData_WhacACatMinigamePlayCount",
                                      "AchievementData_WhacACatMinigameHighscore",
                                      "AchievementData_OrderFulfillCount",
                                      "AchievementData_StainCleanFinishCount",
                                      "AchievementData_RiceRate",
                                      "DailyRewardData",
                                      "OrderData",
                                      "CostumeData",
                                      "StrKoData",
                                      "StrChData",
                                      "StrTwData",
                                      "StrJaData",
                                      "StrEnData",
                                      "FranchiseShopProductData",
                                      "WhacACatStageData",
                                      "LuckyDrawRewardTypeDistributionData",
                                      "ShopProductData_SpawnKelmoLevel",
                                      "ShopProductData_SpawnAtOnceCount",
                                      "ShopProductData_GatherRefillUsec",
                                      "ShopProductData_MaxGatherStored",
                                      "ShopProductData_SpawnKelmoLevel2",
                                      "ShopProductData_SpawnAtOnceCount2",
                                      "ShopProductData_GatherRefillUsec2",
                                      "ShopProductData_MaxGatherStored2",
                                      "ShopProductData_SpawnKelmoLevel3",
                                      "ShopProductData_SpawnAtOnceCount3",
                                      "ShopProductData_GatherRefillUsec3",
                                      "ShopProductData_MaxGatherStored3",
                                      "ShopProductData_Floor",
                                      "ShopProductData_Background",
                                      "ShopProductData_Music",
                                      "ShopProductData_DailyReward",
                                      "WhacACatMinigameData",
                                      "LegendKelmoData",
                                      "MutantKelmoData",
                                      "LabData",
                                      "BigPictureData",
                                      "QuizData",
                                      "QuizRewardData",
                                      "LabRewardData"};
// Catches a key added or dropped by accident at build time. The order is checked against the
// written file, in CheckFileKeys.
static_assert(std::size(kTableKeys) == 73);

// --- strings -----------------------------------------------------------------------------------

// The texts of one key in each language, variant 1 first, and the source row that gave them.
struct StringRow {
  // Indexed by language, then by variant from 0: texts[0][1] is the second Korean variant, which a
  // reference names as #2.
  std::array<std::vector<std::string>, kLanguageCount> texts;
  std::string place;
};

// The map serves lookups by key. The separate order list exists because the map sorts its keys,
// while reports and the language tables follow the source.
struct Strings {
  std::map<std::string, StringRow> rows;
  std::vector<std::string> order;  // keys in source order
  std::set<std::string> broken;    // keys of rows that failed, reported already
};

// Lists the .json files directly in the folder, not those in subfolders. They are sorted so that
// source order, and with it the order of rows and reports, does not depend on the file system. A
// missing folder throws instead of being collected, as nothing could be read from it.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw ContentError(folder, "", "is not a folder");
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Reports its own failure and returns nullopt, so callers just move on to the next file. The
// ordered Json type keeps object members in file order, which sets the order in which tables are
// read.
std::optional<Json> ReadJson(const fs::path& file, Diagnostics& diagnostics) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    diagnostics.Error(file.string(), "cannot be opened");
    return std::nullopt;
  }
  try {
    return Json::parse(in);
  } catch (const Json::parse_error& e) {
    diagnostics.Error(file.string(), std::string("is not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

// A null vars means that the row comes from no generator, and the text is then taken as written.
// With variables it goes through ExpandTemplate first.
std::string Text(const Json& j, const FormulaVariables* vars, const char* what) {
  if (!j.is_string()) throw Bad(std::string(what) + " must be a text");
  const auto& s = j.get_ref<const std::string&>();
  return vars ? ExpandTemplate(s, *vars) : s;
}

// Validates one row and adds it under its key. A row either enters both strings.rows and
// strings.order or neither, which later code relies on when it looks up each ordered key with
// at(). An accepted row has a non-empty key and at least one non-empty text in every language.
void AddStringRow(Strings& strings, const Json& row, const FormulaVariables* vars, const std::string& place) {
  if (!row.is_object()) throw Bad("a string row must be an object");
  for (const auto& [name, value] : row.items()) {
    // These two are handled elsewhere; every other field has to be a language, so a misspelled
    // language name is refused instead of ignored.
    if (name == "key" || name == "range") continue;
    if (std::find(std::begin(kLanguages), std::end(kLanguages), name) == std::end(kLanguages)) {
      throw Bad("unknown field '" + name + "'");
    }
  }
  if (!row.contains("key")) throw Bad("the field 'key' is missing");
  const std::string key = Text(row["key"], vars, "'key'");
  if (key.empty()) throw Bad("the key is empty");
  if (key[0] == '\\') throw Bad("write the key '" + key + "' without its leading backslash");
  try {
    StringRow texts;
    texts.place = place;
    for (size_t l = 0; l < kLanguageCount; ++l) {
      const char* lang = kLanguages[l];
      if (!row.contains(lang)) throw Bad("key '" + key + "': the " + lang + " text is missing");
      const Json& value = row[lang];
      if (value.is_array()) {
        if (value.empty()) throw Bad("key '" + key + "': the " + lang + " text has no variants");
        for (const auto& v : value)
          texts.texts[l].push_back(Text(v, vars, "a variant"));
      } else {
        texts.texts[l].push_back(Text(value, vars, "the text"));
      }
      for (const auto& t : texts.texts[l])
        if (t.empty()) throw Bad("key '" + key + "': the " + lang + " text is empty");
    }
    // The insertion doubles as the duplicate test: emplace leaves an existing row untouched, so
    // the first row with a key stands.
    if (!strings.rows.emplace(key, std::move(texts)).second) throw Bad("the key '" + key + "' is listed twice");
    strings.order.push_back(key);
  } catch (const Bad&) {
    // A repeated key already has a valid row, so it is not marked broken and references to it
    // still resolve. The exception goes on to ReadStrings, which adds the place.
    if (!strings.rows.contains(key)) strings.broken.insert(key);
    throw;
  }
}

// Reads every file and every row, reporting a bad one and carrying on with the next. Rows are
// numbered from 1 in reports.
Strings ReadStrings(const fs::path& folder, Diagnostics& diagnostics) {
  Strings strings;
  for (const auto& file : JsonFiles(folder)) {
    const auto doc = ReadJson(file, diagnostics);
    if (!doc) continue;
    if (!doc->is_array()) {
      diagnostics.Error(file.string(), "must be an array of string rows");
      continue;
    }
    for (size_t r = 0; r < doc->size(); ++r) {
      const Json& row = (*doc)[r];
      const std::string place = file.string() + ": row " + std::to_string(r + 1);
      try {
        if (row.is_object() && row.contains("range")) {
          const Json& range = row["range"];
          if (!range.is_object() || !range.contains("var") || !range["var"].is_string() || !range.contains("from") ||
              !range["from"].is_number_integer() || !range.contains("to") || !range["to"].is_number_integer()) {
            throw Bad("a range needs \"var\", \"from\" and \"to\"");
          }
          const std::string var = range["var"];
          // Both ends are included: from 1 to 3 adds three rows, which share one place in reports.
          // A start above the end adds none. The first failure leaves the loop, so the remaining
          // values of that range are not tried and the same mistake is not reported for each of
          // them.
          for (int64_t v = range["from"]; v <= range["to"].get<int64_t>(); ++v) {
            // The range variable is the sole one here; the generators of table rows also supply
            // "i".
            const FormulaVariables vars{{var, v}};
            AddStringRow(strings, row, &vars, place);
          }
        } else {
          AddStringRow(strings, row, nullptr, place);
        }
      } catch (const Bad& e) {
        diagnostics.Error(place, e.what());
      } catch (const std::invalid_argument& e) {
        diagnostics.Error(place, e.what());
      }
    }
  }
  return strings;
}

// Every text agrees with the Korean one in the arguments it takes, the way it writes numbers and its
// colour tags; a key with a format item agrees with its Korean text; and a reference can name every key.
void CheckStrings(const Strings& strings, Diagnostics& diagnostics) {
  for (const auto& key : strings.order) {
    const StringRow& row = strings.rows.at(key);
    auto fail = [&](const std::string& reason) { diagnostics.Error(row.place, "key '" + key + "': " + reason); };
    if (const auto problem = KeyProblem(key)) fail(*problem);
    // Code writes a line break inside a reference as backslash and n, so the key must too.
    if (key.find('\n') != std::string::npos) fail("write the key's line break as backslash-n (\"\\\\n\" in JSON)");

    size_t variants = row.texts[0].size();
    bool sameCount = true;
    // Finds the smallest variant count while testing for equality. Comparing with a count that has
    // shrunk already is fine, because the first difference has cleared sameCount by then. With 3
    // Korean and 2 English variants, the mismatch is reported and the first 2 variants are still
    // compared.
    for (const auto& texts : row.texts) {
      sameCount = sameCount && texts.size() == variants;
      variants = std::min(variants, texts.size());
    }
    if (!sameCount) {
      std::string counts;
      for (size_t l = 0; l < kLanguageCount; ++l)
        counts += (l ? ", " : "") + std::string(kLanguages[l]) + " " + std::to_string(row.texts[l].size());
      fail("every language needs the same number of variants (" + counts + ")");
    }

    for (size_t v = 0; v < variants; ++v) {
      // Names the variant only when Korean has more than one, as in "variant 2 of the en text".
      auto text = [&](size_t l) {
        return (row.texts[0].size() > 1 ? "variant " + std::to_string(v + 1) + " of the " : std::string("the ")) +
               kLanguages[l] + " text";
      };
      std::array<TextShape, kLanguageCount> shapes;
      for (size_t l = 0; l < kLanguageCount; ++l) {
        shapes[l] = ShapeOf(row.texts[l][v]);
        if (shapes[l].formatProblem) fail(text(l) + " cannot be formatted: " + *shapes[l].formatProblem);
        if (shapes[l].tagProblem) fail(text(l) + " has " + *shapes[l].tagProblem);
      }
      // A Korean text that cannot be parsed gives nothing to compare with, so the rest of this
      // variant is skipped after its own error. The inner loop does the same for a single broken
      // translation.
      if (shapes[0].formatProblem) continue;
      for (size_t l = 1; l < kLanguageCount; ++l) {
        if (shapes[l].formatProblem) continue;
        for (const auto& difference : ShapeDifferences(shapes[0], shapes[l], "ko"))
          fail(text(l) + ": " + difference);
      }
      // The code passes the arguments that the Korean source in the key names.
      const TextShape keyShape = ShapeOf(key);
      // Compared once per key, with the first Korean variant. A key that starts with '$' is a
      // label and not a Korean text, and a key without arguments makes no promise about them. The
      // two loops look in both directions: a key with {0} and {1} over a text with {0} and {2}
      // gives one error for {1} and one for {2}.
      if (v == 0 && key.front() != '$' && !keyShape.formatProblem && !keyShape.arguments.empty()) {
        for (const auto& [index, codes] : keyShape.arguments)
          if (!shapes[0].arguments.contains(index))
            fail("the ko text lacks {" + std::to_string(index) + "}, which the key has");
        for (const auto& [index, codes] : shapes[0].arguments)
          if (!keyShape.arguments.contains(index))
            fail("the ko text uses {" + std::to_string(index) + "}, which the key does not");
      }
    }
  }
}

// Why a reference cannot be shown in every language, or nullopt when it can (or when its row failed
// and has been reported already).
std::optional<std::string> ReferenceProblem(const Strings& strings, const std::string& reference,
                                            const std::string& shown) {
  // Tests in the order of what each step needs: the reference parses, its key has a row, its
  // variant number is at least 1, and every language has that many texts. The argument shown is
  // the caller's wording for the reference and starts each message.
  const auto parsed = core::ParseStrRef(reference);
  if (!parsed) return shown + " cannot be parsed: the text after its last '#' is no variant number";
  const auto it = strings.rows.find(parsed->key);
  if (it == strings.rows.end()) {
    if (strings.broken.contains(parsed->key)) return std::nullopt;
    return shown + " names no string row";
  }
  // Has to come before the size test below, which a 0 would pass because no list is shorter than
  // 0.
  if (parsed->index < 1) return shown + " has no variant " + std::to_string(parsed->index) + " (they count from 1)";
  for (size_t l = 0; l < kLanguageCount; ++l) {
    if (it->second.texts[l].size() < static_cast<size_t>(parsed->index)) {
      return shown + " has no variant " + std::to_string(parsed->index) + " in " + kLanguages[l];
    }
  }
  return std::nullopt;
}

// --- values ------------------------------------------------------------------------------------

int64_t Integer(const Json& j, const FormulaVariables* vars) {
  // The JSON library stores non-negative integers as unsigned, and reading one above INT64_MAX as
  // int64_t would wrap to a negative number. 9223372036854775808 is refused here.
  if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
    throw Bad("the number is too large");
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  // A text counts as a formula only if the row was generated with variables. Numbers written with
  // a fraction or exponent match neither case and are refused.
  if (j.is_string() && vars) return EvaluateFormula(j.get_ref<const std::string&>(), *vars);
  throw Bad(vars ? "expected an integer or a formula" : "expected an integer");
}

// Reads one field value, choosing the accepted JSON form from the field's C++ type at compile
// time. Whatever does not fit throws, and RowFromJson adds the field's name. null is accepted for
// texts and for the optional lists, and refused for the other types.
template <class V>
V FromJson(const Json& j, const FormulaVariables* vars) {
  using namespace core;
  if constexpr (std::is_same_v<V, bool>) {
    if (!j.is_boolean()) throw Bad("expected true or false");
    return j.get<bool>();
  } else if constexpr (std::is_same_v<V, QelInt>) {
    const int64_t v = Integer(j, vars);
    // Formulas are computed in 64 bits, so the result is tested before it is narrowed: 2147483648
    // is refused instead of becoming negative.
    if (v < INT32_MIN || v > INT32_MAX) throw Bad("the number " + std::to_string(v) + " does not fit 32 bits");
    return QelInt(static_cast<int32_t>(v));
  } else if constexpr (std::is_same_v<V, QelLong>) {
    return QelLong(Integer(j, vars));
  } else if constexpr (std::is_same_v<V, QelFloat>) {
    // A JSON number may have a fraction here. A formula goes through Integer, so its result is a
    // whole number.
    if (j.is_number()) return QelFloat(j.get<float>());
    return QelFloat(static_cast<float>(Integer(j, vars)));
  } else if constexpr (std::is_same_v<V, QelUInt128>) {
    // A text that parses as a number is the amount itself, which allows values beyond 64 bits.
    // Other texts fall through to Integer, where they are formulas if the row has variables and
    // errors if not.
    if (j.is_string()) {
      UInt128 v;
      if (UInt128::TryParse(j.get_ref<const std::string&>(), v)) return QelUInt128(v);
    }
    // Plain numbers and formulas are signed, so the sign is tested before the cast; -1 would
    // otherwise turn into 18446744073709551615.
    const int64_t v = Integer(j, vars);
    if (v < 0) throw Bad("an amount cannot be negative");
    return QelUInt128(UInt128(static_cast<uint64_t>(v)));
  } else if constexpr (std::is_same_v<V, QelString>) {
    if (j.is_null()) return QelString();
    return QelString(Text(j, vars, "the value"));
  } else if constexpr (std::is_same_v<V, std::optional<std::vector<QelString>>>) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_array()) throw Bad("expected an array of texts or null");
    std::vector<QelString> out;
    for (const auto& e : j)
      out.emplace_back(Text(e, vars, "every element"));
    return out;
  } else if constexpr (std::is_same_v<V, std::optional<std::vector<QelInt>>>) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_array()) throw Bad("expected an array of integers or null");
    std::vector<QelInt> out;
    for (const auto& e : j)
      out.push_back(FromJson<QelInt>(e, vars));
    return out;
  } else if constexpr (NamedEnum<V>) {
    // A text is looked up as a member name and is not tried as a formula, so a misspelled member
    // gets a message that names it.
    if (j.is_string()) {
      if (auto v = EnumFromName<V>(j.get_ref<const std::string&>())) return *v;
      throw Bad("'" + j.get<std::string>() + "' names no member");
    }
    if (j.is_number_integer()) return static_cast<V>(FromJson<QelInt>(j, nullptr).ToInt());
    throw Bad("expected a member name");
  } else {
    // The condition depends on V, so it fails only when a record has a field type that no branch
    // above handles. A plain false could be rejected even if this branch were not used.
    static_assert(sizeof(V) == 0, "no source form for this field type");
  }
}

// --- tables ------------------------------------------------------------------------------------

// A text that a table row holds: a reference, a sprite name, an id.
struct TableText {
  std::string table;
  // Index from 0 into the table's built rows, whereas the labels in reports count from 1.
  size_t row;
  std::string field;
  std::string text;
};

// Builds a record by walking its field list and not the JSON, so a field that neither the row nor
// the defaults give is an error and not a silent zero. The row goes before the defaults: with
// {"a": 1} as defaults and {"a": 2} as the row, a is 2. An explicit null in the row also overrides
// a default.
template <class R>
R RowFromJson(const Json& row, const Json* defaults, const FormulaVariables* vars) {
  if (!row.is_object()) throw Bad("a row must be an object");
  std::set<std::string, std::less<>> known;
  core::ForEachField<R>([&](size_t, auto field) { known.emplace(field.name); });
  // The defaults are held to the same field list as the row, so a misspelled default is reported
  // instead of having no effect.
  for (const Json* source : {&row, defaults}) {
    if (!source) continue;
    for (const auto& [name, value] : source->items())
      if (!known.contains(name)) throw Bad("unknown field '" + name + "'");
  }
  R record;
  core::ForEachField<R>([&](size_t, auto field) {
    using V = typename decltype(field)::Value;
    const std::string name(field.name);
    const Json* value =
        row.contains(name) ? &row[name] : (defaults && defaults->contains(name) ? &(*defaults)[name] : nullptr);
    if (!value) throw Bad("the field '" + name + "' is missing");
    try {
      field.Of(record) = FromJson<V>(*value, vars);
    } catch (const Bad& e) {
      // Bad comes first because it derives from std::invalid_argument, the type of the next
      // handler.
      throw Bad("field '" + name + "': " + e.what());
    } catch (const std::invalid_argument& e) {
      // Formula and template failures are turned into Bad here. The row handler in BuildTable
      // catches Bad alone; another exception type would leave the loop and drop the rows that
      // follow.
      throw Bad("field '" + name + "': " + e.what());
    }
  });
  return record;
}

// Lists the texts of a record for the reference and sprite checks, which need not know the record
// types. Fields without a value are left out, and each element of a text list becomes an entry of
// its own under the field's name.
template <class R>
void CollectTexts(const R& record, const std::string& table, size_t row, std::vector<TableText>& out) {
  core::ForEachField<R>([&](size_t, auto field) {
    using V = typename decltype(field)::Value;
    const auto& value = field.Of(record);
    if constexpr (std::is_same_v<V, core::QelString>) {
      if (value.HasValue()) out.push_back({table, row, std::string(field.name), value.ToString()});
    } else if constexpr (std::is_same_v<V, std::optional<std::vector<core::QelString>>>) {
      if (value)
        for (const auto& s : *value)
          if (s.HasValue()) out.push_back({table, row, std::string(field.name), s.ToString()});
    }
  });
}

// The values of an upgrade ladder: a list, or a start and the formula of the next value.
std::vector<int64_t> LadderValues(const Json& ladder) {
  // With a start of 10, 2 steps and a formula that doubles "old", the loop gives 10, 20, 40: one
  // value more than there are steps. "i" is the step number from 0.
  if (!ladder.is_object()) throw Bad("a ladder must be an object");
  std::vector<int64_t> values;
  if (ladder.contains("values")) {
    if (!ladder["values"].is_array()) throw Bad("the ladder's \"values\" must be an array");
    for (const auto& v : ladder["values"])
      values.push_back(Integer(v, nullptr));
  } else if (ladder.contains("start") && ladder.contains("next") && ladder.contains("steps")) {
    int64_t v = Integer(ladder["start"], nullptr);
    const int64_t steps = Integer(ladder["steps"], nullptr);
    if (!ladder["next"].is_string()) throw Bad("the ladder's \"next\" must be a formula");
    values.push_back(v);
    for (int64_t i = 0; i < steps; ++i) {
      v = EvaluateFormula(ladder["next"].get_ref<const std::string&>(), {{"old", v}, {"i", i}});
      values.push_back(v);
    }
  } else {
    throw Bad("a ladder needs \"values\", or \"start\", \"next\" and \"steps\"");
  }
  // Each row describes a change from one value to the next, so a single value would give no row.
  if (values.size() < 2) throw Bad("a ladder needs at least two values");
  return values;
}

// Reads one table's rows; a bad row is reported and left out, so that every bad row is reported.
template <class R>
std::vector<R> BuildTable(const Json& tableJson, const fs::path& file, const std::string& table,
                          TablePlaces::Source& source, std::vector<TableText>& texts, Diagnostics& diagnostics) {
  std::vector<R> rows;
  const std::string here = file.string() + ": table '" + table + "'";
  // Shared by all the row forms below. The vars argument is null for rows written out by hand,
  // which makes formulas in them an error.
  auto add = [&](const Json& row, const Json* defaults, const FormulaVariables* vars) {
    const std::string label = "table '" + table + "', row " + std::to_string(source.rows.size() + 1);
    // The label is recorded before the row is read, so a bad row still takes a number: if row 2
    // fails, the next one is still reported as row 3.
    source.rows.push_back(label);
    try {
      rows.push_back(RowFromJson<R>(row, defaults, vars));
      // This index counts accepted rows, while source.rows counts all of them. The two agree as
      // long as no row failed, and CompileContent stops after reading if any did, before the
      // checks look a place up.
      CollectTexts(rows.back(), table, rows.size() - 1, texts);
    } catch (const Bad& e) {
      diagnostics.Error(file.string() + ": " + label, e.what());
    }
  };
  // The short form: a bare array of rows, with neither defaults nor generator.
  if (tableJson.is_array()) {
    for (const auto& row : tableJson)
      add(row, nullptr, nullptr);
    return rows;
  }
  if (!tableJson.is_object()) {
    diagnostics.Error(here, "must be an array of rows or an object");
    return rows;
  }
  for (const auto& [name, value] : tableJson.items()) {
    if (name != "defaults" && name != "rows" && name != "range" && name != "ladder" && name != "row") {
      diagnostics.Error(here, "unknown entry '" + name + "'");
      return rows;
    }
  }
  const Json* defaults = tableJson.contains("defaults") ? &tableJson["defaults"] : nullptr;
  if (defaults && !defaults->is_object()) {
    diagnostics.Error(here, "\"defaults\" must be an object");
    return rows;
  }
  // The three forms exclude one another. Counting them refuses a table that gives none as well as
  // one that gives two.
  const int generators =
      int(tableJson.contains("rows")) + int(tableJson.contains("range")) + int(tableJson.contains("ladder"));
  if (generators != 1) {
    diagnostics.Error(here, "give exactly one of \"rows\", \"range\" and \"ladder\"");
    return rows;
  }
  if (tableJson.contains("rows")) {
    if (!tableJson["rows"].is_array()) {
      diagnostics.Error(here, "\"rows\" must be an array");
      return rows;
    }
    for (const auto& row : tableJson["rows"])
      add(row, defaults, nullptr);
    return rows;
  }
  // A named object is needed because the next line binds a reference to it or to the table's own
  // entry. Without "row", every field has to come from the defaults.
  const Json empty = Json::object();
  const Json& row = tableJson.contains("row") ? tableJson["row"] : empty;
  try {
    if (tableJson.contains("range")) {
      const Json& range = tableJson["range"];
      if (!range.is_object() || !range.contains("var") || !range["var"].is_string() || !range.contains("from") ||
          !range.contains("to")) {
        throw Bad("a range needs \"var\", \"from\" and \"to\"");
      }
      const std::string var = range["var"];
      const int64_t from = Integer(range["from"], nullptr);
      const int64_t to = Integer(range["to"], nullptr);
      for (int64_t v = from; v <= to; ++v) {
        // From 5 to 7, the named variable takes 5, 6, 7 while "i" takes 0, 1, 2. Both ends are
        // included.
        const FormulaVariables vars{{var, v}, {"i", v - from}};
        add(row, defaults, &vars);
      }
    } else {
      const std::vector<int64_t> values = LadderValues(tableJson["ladder"]);
      // Pairs each value with its successor, so values 10, 20, 40 make two rows: i 0, n 1, old 10,
      // new 20, then i 1, n 2, old 20, new 40. The addition in the condition avoids subtracting
      // from an unsigned size.
      for (size_t i = 0; i + 1 < values.size(); ++i) {
        const FormulaVariables vars{{"i", static_cast<int64_t>(i)},
                                    {"n", static_cast<int64_t>(i + 1)},
                                    {"old", values[i]},
                                    {"new", values[i + 1]}};
        add(row, defaults, &vars);
      }
    }
  } catch (const std::invalid_argument& e) {
    // Reached by faults in the range or ladder description itself, including its "next" formula.
    // Faults inside a row have been reported by the add function already.
    diagnostics.Error(here, e.what());
  }
  return rows;
}

// Fills the set from every file in the folder; a file may hold several tables. It also records
// each table's file and row labels in places, and the texts of its rows, for the checks that
// follow.
void ReadTables(const fs::path& folder, core::DataSet& set, TablePlaces& places, std::vector<TableText>& texts,
                Diagnostics& diagnostics) {
  places.folder = folder;
  for (const auto& file : JsonFiles(folder)) {
    const auto doc = ReadJson(file, diagnostics);
    if (!doc) continue;
    if (!doc->is_object()) {
      diagnostics.Error(file.string(), "must be an object from table names to tables");
      continue;
    }
    for (const auto& [name, tableJson] : doc->items()) {
      const std::string here = file.string() + ": table '" + name + "'";
      // The first definition stands and the second is not merged into it. An entry in
      // places.sources exists for known, non-string tables only, as it is created in the matching
      // branch below.
      if (places.sources.contains(name)) {
        diagnostics.Error(here, "is defined already in " + places.sources[name].file.string());
        continue;
      }
      bool known = false;
      // Turns a table name known at run time into a row type known at compile time: the fold calls
      // the inner function once for each table description, and all but the matching one return at
      // once.
      std::apply(
          [&](const auto&... table) {
            (
                [&] {
                  using V = typename std::decay_t<decltype(table)>::Value;
                  if (table.name != name) return;
                  known = true;
                  if constexpr (std::is_same_v<V, std::optional<core::StringTable>>) {
                    // String tables are built from the five languages by CompileContent, which
                    // would overwrite anything read here.
                    diagnostics.Error(here, "string tables come from the strings folder");
                  } else {
                    using R = typename V::value_type::value_type;
                    TablePlaces::Source& source = places.sources[name];
                    source.file = file;
                    table.Of(set) = BuildTable<R>(tableJson, file, name, source, texts, diagnostics);
                  }
                }(),
                ...);
          },
          core::DataSet::Tables());
      if (!known) diagnostics.Error(here, "is not a table of the game");
    }
  }
}

// Takes one language out of the strings, in source order. The key is stored twice, as the map key
// and inside the record, so both have to be built from the same text.
core::StringTable LanguageTable(const Strings& strings, size_t language) {
  core::StringTable table;
  for (const auto& key : strings.order) {
    std::vector<core::QelString> variants;
    for (const auto& t : strings.rows.at(key).texts[language])
      variants.emplace_back(t);
    table.emplace(core::QelString(key), core::StrBaseData{core::QelString(key), std::move(variants)});
  }
  return table;
}

// --- references and assets ---------------------------------------------------------------------

void CheckReferences(const Strings& strings, const std::vector<TableText>& texts, const TablePlaces& places,
                     const CodeScan& code, Diagnostics& diagnostics) {
  // Table texts include sprite names and ids, so only those that start with a backslash and have
  // something after it are treated as references. Code references need no such filter, because the
  // scanner has picked them out.
  for (const auto& t : texts) {
    if (t.text.size() < 2 || t.text[0] != '\\') continue;
    if (auto problem = ReferenceProblem(strings, t.text, "the text reference '" + t.text + "'")) {
      diagnostics.Error(places.Of(t.table, t.row), "field '" + t.field + "': " + *problem);
    }
  }
  for (const auto& r : code.references) {
    // For a strRef the message shows the key as the source wrote it, without the backslash that
    // the scanner added.
    const std::string shown =
        r.fromStrRef ? "the strRef '" + r.reference.substr(1) + "'" : "the text reference '" + r.reference + "'";
    if (auto problem = ReferenceProblem(strings, r.reference, shown)) {
      // A second backslash means that the strRef literal itself began with one. AddStringRow
      // refuses keys that start with a backslash, so the hint explains why no row was found.
      if (r.fromStrRef && r.reference.size() > 1 && r.reference[1] == '\\') {
        *problem += " (a strRef takes the key without its backslash)";
      }
      diagnostics.Error(r.file.string() + ":" + std::to_string(r.line), *problem);
    }
  }
}

// Sorts missing sprites into two groups: those in a pending folder end in one warning for the
// folder, the others in one error for each sprite. Texts outside the checked folders are skipped.
// The map keeps pointers into texts, which must not change while this runs.
void CheckSprites(const std::vector<TableText>& texts, const TablePlaces& places, const ArtIndex& art,
                  const std::set<std::string>& pending, Diagnostics& diagnostics) {
  std::map<std::string, std::set<std::string>> waiting;                // pending folder to its missing sprites
  std::map<std::string, std::pair<const TableText*, size_t>> missing;  // sprite to its first row and row count
  // The map sorts by sprite name; this list keeps the order in which the tables first name them,
  // and the errors follow it.
  std::vector<std::string> order;
  for (const auto& t : texts) {
    const auto folder = ArtIndex::CheckedFolder(t.text);
    if (!folder || art.Has(t.text)) continue;
    if (pending.contains(*folder)) {
      // A successful emplace means that this is the first text to name the sprite; later ones
      // raise the count alone. A sprite named three times has a count of 3 and is reported at its
      // first place with "(2 more rows name it)".
      waiting[*folder].insert(t.text);
    } else if (auto [it, added] = missing.emplace(t.text, std::pair{&t, size_t{1}}); added) {
      order.push_back(t.text);
    } else {
      ++it->second.second;
    }
  }
  for (const auto& sprite : order) {
    const auto& [first, rows] = missing.at(sprite);
    diagnostics.Error(places.Of(first->table, first->row),
                      "field '" + first->field + "': the sprite '" + sprite + "' is not among the built art" +
                          (rows == 2  ? " (1 more row names it)"
                           : rows > 2 ? " (" + std::to_string(rows - 1) + " more rows name it)"
                                      : ""));
  }
  for (const auto& folder : pending) {
    // The pending set may also hold table names, which have no sprites to look for.
    if (!ArtIndex::CheckedFolders().contains(folder)) continue;
    const auto it = waiting.find(folder);
    // No missing sprite was recorded, so the pending entry no longer hides anything. This is a
    // warning, because the content itself is complete.
    if (it == waiting.end()) {
      diagnostics.Warning(folder, "every sprite is built now: take it off the pending list in content/CMakeLists.txt");
      continue;
    }
    std::string names;
    for (const auto& name : it->second)
      names += (names.empty() ? "" : ", ") + name;
    const size_t count = it->second.size();
    diagnostics.Warning(folder,
                        std::to_string(count) +
                            (count == 1 ? " sprite that the tables name is" : " sprites that the tables name are") +
                            " not built yet (pending): " + names);
  }
}

void CheckClips(const CodeScan& code, const fs::path& audioFolder, Diagnostics& diagnostics) {
  for (const auto& clip : code.clips) {
    std::error_code ec;
    // The error code overload returns false when the path cannot be examined, so that case is
    // reported as a missing clip too. For "buttonClick.wav" the message names
    // content/audio/buttonClick.score.
    if (!fs::is_regular_file(audioFolder / clip.clip, ec)) {
      diagnostics.Error(clip.file.string() + ":" + std::to_string(clip.line),
                        "the Sound clip '" + clip.clip + "' is not among the built audio in " + audioFolder.string() +
                            " (content/audio/" + fs::path(clip.clip).stem().string() + ".score makes it)");
    }
  }
}

// A misspelled name would match no table and no folder and so have no effect at all; this stops
// the compile instead. The example in the message is the first checked folder, which exists
// because the route list is not empty.
void CheckPendingNames(const std::set<std::string>& pending) {
  for (const auto& name : pending) {
    bool table = false;
    std::apply([&](const auto&... t) { ((table = table || t.name == name), ...); }, core::DataSet::Tables());
    if (!table && !ArtIndex::CheckedFolders().contains(name)) {
      throw ContentError(
          "--pending", "",
          "'" + name + "' is neither a table nor a sprite folder (" + *ArtIndex::CheckedFolders().begin() + ", ...)");
    }
  }
}

// The written file holds the game's 73 keys in its order, whatever the record code does.
void CheckFileKeys(const std::vector<uint8_t>& tableFile, const fs::path& folder, Diagnostics& diagnostics) {
  // Parses the finished bytes again and compares the top-level keys by position. A failure to
  // parse becomes an error like the others instead of escaping.
  try {
    const auto doc = core::Serializer::ParseDocument(tableFile, core::Data::DefaultOptions);
    const auto map = core::MsgPackRead::Map(doc.Root(), "the table map");
    // Runs to the longer of the two lists, so that a missing key and a surplus key both show up,
    // with "nothing" standing for the side that has ended.
    for (size_t k = 0; k < std::max(map.size(), std::size(kTableKeys)); ++k) {
      const std::string found = k < map.size() ? std::string(core::MsgPackRead::String(map[k].key)) : "nothing";
      const std::string wanted = k < std::size(kTableKeys) ? kTableKeys[k] : "nothing";
      if (found != wanted) {
        diagnostics.Error(folder.string(), "the table file holds '" + found + "' as key " + std::to_string(k) +
                                               " where the game reads '" + wanted + "'");
        // One missing key shifts all that follow, so the first difference is reported and the rest
        // would only repeat it.
        return;
      }
    }
  } catch (const std::exception& e) {
    diagnostics.Error(folder.string(), std::string("the written table file does not read back: ") + e.what());
  }
}

}  // namespace

// Reading comes first, and its errors end the compile, since the cross-checks need complete
// strings and tables. The checks then run one after another and add to the same diagnostics, so a
// single run shows faults of every kind. Serialization starts only if none was found, and the
// written table file is read back before the result is returned. Warnings travel in the result and
// do not stop anything.
CompiledContent CompileContent(const CompileOptions& options) {
  CheckPendingNames(options.pending);
  Diagnostics diagnostics;
  const Strings strings = ReadStrings(options.stringsFolder, diagnostics);
  core::DataSet set;
  TablePlaces places;
  std::vector<TableText> texts;
  ReadTables(options.tablesFolder, set, places, texts, diagnostics);
  // From here on every source row has been accepted, which makes the row numbers in texts match
  // the labels in places.
  if (diagnostics.HasErrors()) throw ContentError(diagnostics.Errors());

  // Tables that no source names ship empty, except the legacy franchise table, which stays absent.
  std::apply(
      [&](const auto&... table) {
        (
            [&] {
              using V = typename std::decay_t<decltype(table)>::Value;
              if constexpr (!std::is_same_v<V, std::optional<core::StringTable>>) {
                // An absent table and an empty one are different states of the optional. The
                // emplace gives an empty list and leaves tables that were read as they are.
                if (!table.Of(set) && table.name != "FranchiseShopProductData") table.Of(set).emplace();
              }
            }(),
            ...);
      },
      core::DataSet::Tables());
  // The numbers are positions in kLanguages, whose order differs from that of the table keys: 2 is
  // zh-Hans and goes to StrChData, 3 is zh-Hant and goes to StrTwData.
  set.StrKoData = LanguageTable(strings, 0);
  set.StrJaData = LanguageTable(strings, 1);
  set.StrChData = LanguageTable(strings, 2);
  set.StrTwData = LanguageTable(strings, 3);
  set.StrEnData = LanguageTable(strings, 4);

  CodeScan code;
  for (const auto& folder : options.codeFolders) {
    std::error_code ec;
    // A wrong folder throws at once. Treating it as empty would let the code checks pass without
    // having looked at anything.
    if (!fs::is_directory(folder, ec)) throw ContentError(folder, "", "is not a folder");
    CodeScan one = ScanFolder(folder);
    code.references.insert(code.references.end(), one.references.begin(), one.references.end());
    code.clips.insert(code.clips.end(), one.clips.begin(), one.clips.end());
  }
  CheckStrings(strings, diagnostics);
  CheckReferences(strings, texts, places, code, diagnostics);
  // Art and audio are optional; without a folder the matching check is skipped, and missing
  // sprites or clips are not reported.
  if (options.artFolder) {
    const ArtIndex art = ArtIndex::Read(*options.artFolder, diagnostics);
    CheckSprites(texts, places, art, options.pending, diagnostics);
  }
  if (options.audioFolder) CheckClips(code, *options.audioFolder, diagnostics);
  // Tells the table rules which argument numbers a reference takes, as the union over all
  // languages: if one text uses {0} and another {0} and {1}, the answer is 0 and 1. nullopt means
  // that the reference does not resolve, which is different from an empty set, a text without
  // arguments. The tests for a variant number of at least 1 and for the list size come before the
  // index is used.
  const ArgumentsOf argumentsOf = [&](const std::string& reference) -> std::optional<std::set<int>> {
    const auto parsed = core::ParseStrRef(reference);
    if (!parsed || parsed->index < 1) return std::nullopt;
    const auto it = strings.rows.find(parsed->key);
    if (it == strings.rows.end()) return std::nullopt;
    std::set<int> indices;
    for (const auto& language : it->second.texts) {
      if (language.size() < static_cast<size_t>(parsed->index)) return std::nullopt;
      for (const auto& [index, codes] : ShapeOf(language[parsed->index - 1]).arguments)
        indices.insert(index);
    }
    return indices;
  };
  CheckTableRules(set, places, options.pending, argumentsOf, diagnostics);
  // A trial build of the lookup groups, whose result is not kept. It runs on data that passed the
  // other checks, and turns an exception into an error on the tables folder.
  if (!diagnostics.HasErrors()) {
    try {
      core::DataLookupGroups::Build(set);
    } catch (const std::exception& e) {
      diagnostics.Error(options.tablesFolder.string(), e.what());
    }
  }
  if (diagnostics.HasErrors()) throw ContentError(diagnostics.Errors());

  core::StringNumbering numbering;
  CompiledContent out;
  try {
    // The table file has to be written first: both calls share the numbering, and its collected
    // texts are the content of the string file. The set is moved from here, so checks that need it
    // belong above this line.
    out.tableFile = core::Serializer::Serialize(std::optional<core::DataSet>(std::move(set)),
                                                core::Data::DefaultOptions, &numbering);
    out.stringFile = core::Serializer::Serialize(std::optional<std::vector<core::QelString>>(numbering.Texts()),
                                                 core::Data::KelmoStrOptions, &numbering);
  } catch (const core::CodecError& e) {
    // Running out of string numbers surfaces as a codec error like any other, so the number of
    // texts tells the two apart and gives the more useful message.
    if (numbering.Texts().size() > static_cast<size_t>(core::StringNumbering::kMaxNumber)) {
      throw ContentError(options.stringsFolder, "",
                         "the tables and texts hold more than 65,535 distinct texts (keys, texts, sprite names and "
                         "ids each count once), more than a string number can name");
    }
    throw ContentError(options.tablesFolder, "", e.what());
  }
  // The result is returned only after this check, so a file with wrong keys does not reach the
  // output folder.
  CheckFileKeys(out.tableFile, options.tablesFolder, diagnostics);
  if (diagnostics.HasErrors()) throw ContentError(diagnostics.Errors());
  out.warnings = diagnostics.Warnings();
  return out;
}

// Compiles tables and texts alone: no code, art or audio folder is set and nothing is pending, so
// the checks that depend on them find nothing to do.
CompiledContent CompileContent(const fs::path& tablesFolder, const fs::path& stringsFolder) {
  CompileOptions options;
  options.tablesFolder = tablesFolder;
  options.stringsFolder = stringsFolder;
  return CompileContent(options);
}

namespace {

// Writes to a neighbouring .tmp file and then renames it over the target, so that a reader does
// not meet a half-written file under the final name.
void WriteAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers opening as
    // well as writing. Throwing here leaves the existing target in place.
    if (!out) throw ContentError(temp, "", "cannot be written");
  }
  // The block above closes the stream before the rename; some platforms refuse to rename a file
  // that is still open.
  fs::rename(temp, path);
}

constexpr const char* kUsage =
    "usage: kelmo-contentc --tables DIR --strings DIR --out DIR [--code DIR]... [--art DIR] [--audio DIR] "
    "[--pending TABLE|SPRITE-FOLDER]...\n";

}  // namespace

// Returns 0 on success, 1 when the content or the file system fails and 2 for a wrong command
// line. Messages go to the given stream, warnings included. Nothing is created or written before
// CompileContent has returned.
int RunContentCompiler(int argc, const char* const* argv, std::ostream& errors) {
  CompileOptions options;
  std::optional<fs::path> out;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Every flag takes a value, so a last argument without one is a usage error whatever it says.
    if (i + 1 >= argc) {
      errors << kUsage;
      return 2;
    }
    const std::string value = argv[++i];
    if (flag == "--tables") {
      options.tablesFolder = value;
    } else if (flag == "--strings") {
      options.stringsFolder = value;
    } else if (flag == "--out") {
      out = value;
    } else if (flag == "--code") {
      // --code and --pending may be repeated and add up; for the other flags the last value wins.
      options.codeFolders.emplace_back(value);
    } else if (flag == "--art") {
      options.artFolder = value;
    } else if (flag == "--audio") {
      options.audioFolder = value;
    } else if (flag == "--pending") {
      options.pending.insert(value);
    } else {
      errors << kUsage;
      return 2;
    }
  }
  // Tables, strings and output are required. Leaving out the other flags just turns off the checks
  // they feed.
  if (options.tablesFolder.empty() || options.stringsFolder.empty() || !out) {
    errors << kUsage;
    return 2;
  }
  try {
    const CompiledContent content = CompileContent(options);
    for (const auto& w : content.warnings)
      errors << "warning: " << w.Text() << "\n";
    fs::create_directories(*out);
    WriteAtomically(*out / core::Data::kTableFileName, content.tableFile);
    WriteAtomically(*out / core::Data::kStringTableFileName, content.stringFile);
  } catch (const ContentError& e) {
    // ContentError has to be caught before std::exception, its base, to print each error on a line
    // of its own followed by the count.
    for (const auto& error : e.Errors())
      errors << "error: " << error.Text() << "\n";
    errors << "kelmo-contentc: " << e.Errors().size() << (e.Errors().size() == 1 ? " error" : " errors") << "\n";
    return 1;
  } catch (const std::exception& e) {
    // Takes what is not a ContentError, such as a source file that ScanFolder cannot read or a
    // failed rename.
    errors << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace contentc
