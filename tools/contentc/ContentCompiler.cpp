#include "ContentCompiler.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Formula.h"
#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"
#include "core/tables/DataSet.h"
#include "core/tables/DataSetCodec.h"

namespace contentc {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

ContentError::ContentError(const fs::path& file, const std::string& where, const std::string& reason)
    : std::runtime_error(file.string() + ": " + (where.empty() ? "" : where + ": ") + reason) {}

namespace {

// A reason without a place; the caller adds file and row.
struct Bad : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

constexpr const char* kLanguages[] = {"ko", "ja", "zh-Hans", "zh-Hant", "en"};

// --- strings -----------------------------------------------------------------------------------

// The texts of one key in each language, variant 1 first.
struct StringRow {
  std::array<std::vector<std::string>, 5> texts;
};

struct Strings {
  std::map<std::string, StringRow> rows;
  std::vector<std::string> order;  // keys in source order
};

std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw ContentError(folder, "", "is not a folder");
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

Json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file, "", "cannot be opened");
  try {
    return Json::parse(in);
  } catch (const Json::parse_error& e) {
    throw ContentError(file, "", std::string("is not valid JSON: ") + e.what());
  }
}

std::string Text(const Json& j, const FormulaVariables* vars, const char* what) {
  if (!j.is_string()) throw Bad(std::string(what) + " must be a text");
  const auto& s = j.get_ref<const std::string&>();
  return vars ? ExpandTemplate(s, *vars) : s;
}

void AddStringRow(Strings& strings, const Json& row, const FormulaVariables* vars) {
  if (!row.is_object()) throw Bad("a string row must be an object");
  for (const auto& [name, value] : row.items()) {
    if (name == "key" || name == "range") continue;
    if (std::find(std::begin(kLanguages), std::end(kLanguages), name) == std::end(kLanguages)) {
      throw Bad("unknown field '" + name + "'");
    }
  }
  if (!row.contains("key")) throw Bad("the field 'key' is missing");
  const std::string key = Text(row["key"], vars, "'key'");
  if (key.empty()) throw Bad("the key is empty");
  if (key[0] == '\\') throw Bad("write the key '" + key + "' without its leading backslash");
  StringRow texts;
  for (size_t l = 0; l < 5; ++l) {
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
  if (!strings.rows.emplace(key, std::move(texts)).second) throw Bad("the key '" + key + "' is listed twice");
  strings.order.push_back(key);
}

Strings ReadStrings(const fs::path& folder) {
  Strings strings;
  for (const auto& file : JsonFiles(folder)) {
    const Json doc = ReadJson(file);
    if (!doc.is_array()) throw ContentError(file, "", "must be an array of string rows");
    for (size_t r = 0; r < doc.size(); ++r) {
      const Json& row = doc[r];
      try {
        if (row.is_object() && row.contains("range")) {
          const Json& range = row["range"];
          if (!range.is_object() || !range.contains("var") || !range["var"].is_string() || !range.contains("from") ||
              !range["from"].is_number_integer() || !range.contains("to") || !range["to"].is_number_integer()) {
            throw Bad("a range needs \"var\", \"from\" and \"to\"");
          }
          const std::string var = range["var"];
          for (int64_t v = range["from"]; v <= range["to"].get<int64_t>(); ++v) {
            const FormulaVariables vars{{var, v}};
            AddStringRow(strings, row, &vars);
          }
        } else {
          AddStringRow(strings, row, nullptr);
        }
      } catch (const Bad& e) {
        throw ContentError(file, "row " + std::to_string(r + 1), e.what());
      }
    }
  }
  return strings;
}

// --- values ------------------------------------------------------------------------------------

int64_t Integer(const Json& j, const FormulaVariables* vars) {
  if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
    throw Bad("the number is too large");
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_string() && vars) return EvaluateFormula(j.get_ref<const std::string&>(), *vars);
  throw Bad(vars ? "expected an integer or a formula" : "expected an integer");
}

template <class V>
V FromJson(const Json& j, const FormulaVariables* vars) {
  using namespace core;
  if constexpr (std::is_same_v<V, bool>) {
    if (!j.is_boolean()) throw Bad("expected true or false");
    return j.get<bool>();
  } else if constexpr (std::is_same_v<V, QelInt>) {
    const int64_t v = Integer(j, vars);
    if (v < INT32_MIN || v > INT32_MAX) throw Bad("the number " + std::to_string(v) + " does not fit 32 bits");
    return QelInt(static_cast<int32_t>(v));
  } else if constexpr (std::is_same_v<V, QelLong>) {
    return QelLong(Integer(j, vars));
  } else if constexpr (std::is_same_v<V, QelFloat>) {
    if (j.is_number()) return QelFloat(j.get<float>());
    return QelFloat(static_cast<float>(Integer(j, vars)));
  } else if constexpr (std::is_same_v<V, QelUInt128>) {
    if (j.is_string()) {
      UInt128 v;
      if (UInt128::TryParse(j.get_ref<const std::string&>(), v)) return QelUInt128(v);
    }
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
    if (j.is_string()) {
      if (auto v = EnumFromName<V>(j.get_ref<const std::string&>())) return *v;
      throw Bad("'" + j.get<std::string>() + "' names no member");
    }
    if (j.is_number_integer()) return static_cast<V>(FromJson<QelInt>(j, nullptr).ToInt());
    throw Bad("expected a member name");
  } else {
    static_assert(sizeof(V) == 0, "no source form for this field type");
  }
}

// --- text references ---------------------------------------------------------------------------

// A text that begins with a backslash must name a string row and one of its variants.
void CheckReference(const core::QelString& value, const Strings& strings) {
  const auto text = value.ToText();
  if (!text || text->size() < 2 || (*text)[0] != '\\') return;
  std::string key = text->substr(1);
  size_t variant = 1;
  const size_t hash = text->rfind('#');
  if (hash != std::string::npos && hash > 1 && hash + 1 < text->size()) {
    key = text->substr(1, hash - 1);
    try {
      size_t used = 0;
      const int n = std::stoi(text->substr(hash + 1), &used);
      if (used != text->size() - hash - 1 || n < 1) throw Bad("");
      variant = static_cast<size_t>(n);
    } catch (const std::exception&) {
      throw Bad("the text reference '" + *text + "' has a bad variant number");
    }
  }
  auto it = strings.rows.find(key);
  if (it == strings.rows.end()) throw Bad("the text reference '" + *text + "' names no string row");
  for (size_t l = 0; l < 5; ++l) {
    if (it->second.texts[l].size() < variant) {
      throw Bad("the text reference '" + *text + "' has no variant " + std::to_string(variant) + " in " +
                kLanguages[l]);
    }
  }
}

template <class V>
void CheckReferences(const V& value, const Strings& strings) {
  if constexpr (std::is_same_v<V, core::QelString>) {
    CheckReference(value, strings);
  } else if constexpr (std::is_same_v<V, std::optional<std::vector<core::QelString>>>) {
    if (value)
      for (const auto& s : *value)
        CheckReference(s, strings);
  }
}

// --- tables ------------------------------------------------------------------------------------

// Where each row of a table came from, for messages about rules that span rows.
struct TableSource {
  fs::path file;
  std::vector<std::string> rows;
};

template <class R>
R RowFromJson(const Json& row, const Json* defaults, const FormulaVariables* vars, const Strings& strings) {
  if (!row.is_object()) throw Bad("a row must be an object");
  std::set<std::string, std::less<>> known;
  core::ForEachField<R>([&](size_t, auto field) { known.emplace(field.name); });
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
      CheckReferences(field.Of(record), strings);
    } catch (const Bad& e) {
      throw Bad("field '" + name + "': " + e.what());
    } catch (const std::invalid_argument& e) {
      throw Bad("field '" + name + "': " + e.what());
    }
  });
  return record;
}

// The values of an upgrade ladder: a list, or a start and the formula of the next value.
std::vector<int64_t> LadderValues(const Json& ladder) {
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
  if (values.size() < 2) throw Bad("a ladder needs at least two values");
  return values;
}

template <class R>
std::vector<R> BuildTable(const Json& tableJson, const fs::path& file, const std::string& table, TableSource& source,
                          const Strings& strings) {
  std::vector<R> rows;
  auto add = [&](const Json& row, const Json* defaults, const FormulaVariables* vars) {
    const std::string label = "table '" + table + "', row " + std::to_string(rows.size() + 1);
    try {
      rows.push_back(RowFromJson<R>(row, defaults, vars, strings));
    } catch (const Bad& e) {
      throw ContentError(file, label, e.what());
    }
    source.rows.push_back(label);
  };
  if (tableJson.is_array()) {
    for (const auto& row : tableJson)
      add(row, nullptr, nullptr);
    return rows;
  }
  if (!tableJson.is_object())
    throw ContentError(file, "table '" + table + "'", "must be an array of rows or an object");
  for (const auto& [name, value] : tableJson.items()) {
    if (name != "defaults" && name != "rows" && name != "range" && name != "ladder" && name != "row") {
      throw ContentError(file, "table '" + table + "'", "unknown entry '" + name + "'");
    }
  }
  const Json* defaults = tableJson.contains("defaults") ? &tableJson["defaults"] : nullptr;
  if (defaults && !defaults->is_object())
    throw ContentError(file, "table '" + table + "'", "\"defaults\" must be an object");
  const int generators =
      int(tableJson.contains("rows")) + int(tableJson.contains("range")) + int(tableJson.contains("ladder"));
  if (generators != 1) {
    throw ContentError(file, "table '" + table + "'", "give exactly one of \"rows\", \"range\" and \"ladder\"");
  }
  if (tableJson.contains("rows")) {
    if (!tableJson["rows"].is_array()) throw ContentError(file, "table '" + table + "'", "\"rows\" must be an array");
    for (const auto& row : tableJson["rows"])
      add(row, defaults, nullptr);
    return rows;
  }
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
        const FormulaVariables vars{{var, v}, {"i", v - from}};
        add(row, defaults, &vars);
      }
    } else {
      const std::vector<int64_t> values = LadderValues(tableJson["ladder"]);
      for (size_t i = 0; i + 1 < values.size(); ++i) {
        const FormulaVariables vars{{"i", static_cast<int64_t>(i)},
                                    {"n", static_cast<int64_t>(i + 1)},
                                    {"old", values[i]},
                                    {"new", values[i + 1]}};
        add(row, defaults, &vars);
      }
    }
  } catch (const Bad& e) {
    throw ContentError(file, "table '" + table + "'", e.what());
  }
  return rows;
}

void ReadTables(const fs::path& folder, const Strings& strings, core::DataSet& set,
                std::map<std::string, TableSource>& sources) {
  for (const auto& file : JsonFiles(folder)) {
    const Json doc = ReadJson(file);
    if (!doc.is_object()) throw ContentError(file, "", "must be an object from table names to tables");
    for (const auto& [name, tableJson] : doc.items()) {
      if (sources.contains(name)) {
        throw ContentError(file, "table '" + name + "'", "is defined already in " + sources[name].file.string());
      }
      bool known = false;
      std::apply(
          [&](const auto&... table) {
            (
                [&] {
                  using V = typename std::decay_t<decltype(table)>::Value;
                  if (table.name != name) return;
                  known = true;
                  if constexpr (std::is_same_v<V, std::optional<core::StringTable>>) {
                    throw ContentError(file, "table '" + name + "'", "string tables come from the strings folder");
                  } else {
                    using R = typename V::value_type::value_type;
                    TableSource& source = sources[name];
                    source.file = file;
                    table.Of(set) = BuildTable<R>(tableJson, file, name, source, strings);
                  }
                }(),
                ...);
          },
          core::DataSet::Tables());
      if (!known) throw ContentError(file, "table '" + name + "'", "is not a table of the game");
    }
  }
}

// --- rules ---------------------------------------------------------------------------------------

void CheckRules(const core::DataSet& set, const std::map<std::string, TableSource>& sources, const fs::path& folder) {
  auto fail = [&](const std::string& table, size_t row, const std::string& reason) {
    auto it = sources.find(table);
    if (it == sources.end()) throw ContentError(folder, "table '" + table + "'", reason);
    throw ContentError(it->second.file, row < it->second.rows.size() ? it->second.rows[row] : "table '" + table + "'",
                       reason);
  };
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
    const auto& table = set.*upgrade.table;
    if (!table || table->empty()) fail(upgrade.tableName, SIZE_MAX, "the upgrade table is missing or has no rows");
    std::map<int64_t, size_t> seen;
    for (size_t r = 0; r < table->size(); ++r) {
      const int64_t oldValue = (*table)[r].oldValue.ToLong();
      if (auto [it, added] = seen.emplace(oldValue, r); !added) {
        fail(upgrade.tableName, r,
             "oldValue " + std::to_string(oldValue) + " is used already by row " + std::to_string(it->second + 1));
      }
      // Legend recipes are no chain: the shop offers the row of each legend number, and newValue names
      // the legend it sells.
      if (std::string_view(upgrade.id) != "legendKelmo" && r + 1 < table->size() &&
          (*table)[r].newValue.ToLong() != (*table)[r + 1].oldValue.ToLong()) {
        fail(upgrade.tableName, r,
             "newValue " + std::to_string((*table)[r].newValue.ToLong()) + " is not the next row's oldValue " +
                 std::to_string((*table)[r + 1].oldValue.ToLong()));
      }
    }
  }
  if (!set.ShopProductData_Free || set.ShopProductData_Free->empty()) {
    fail("ShopProductData_Free", SIZE_MAX, "needs at least one row");
  }
  if (!set.KelmoData || set.KelmoData->size() != core::DataSet::KelmoDataCount) {
    fail("KelmoData", SIZE_MAX, "needs exactly " + std::to_string(core::DataSet::KelmoDataCount) + " rows");
  }
  for (size_t r = 0; r < set.KelmoData->size(); ++r) {
    if ((*set.KelmoData)[r].id.ToInt() != static_cast<int32_t>(r + 1)) {
      fail("KelmoData", r,
           "id " + std::to_string((*set.KelmoData)[r].id.ToInt()) + " should be " + std::to_string(r + 1));
    }
  }
  try {
    core::DataLookupGroups::Build(set);
  } catch (const std::exception& e) {
    throw ContentError(folder, "", e.what());
  }
}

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

}  // namespace

CompiledContent CompileContent(const fs::path& tablesFolder, const fs::path& stringsFolder) {
  const Strings strings = ReadStrings(stringsFolder);
  core::DataSet set;
  std::map<std::string, TableSource> sources;
  ReadTables(tablesFolder, strings, set, sources);
  // Tables that no source names ship empty, except the legacy franchise table, which stays absent.
  std::apply(
      [&](const auto&... table) {
        (
            [&] {
              using V = typename std::decay_t<decltype(table)>::Value;
              if constexpr (!std::is_same_v<V, std::optional<core::StringTable>>) {
                if (!table.Of(set) && table.name != "FranchiseShopProductData") table.Of(set).emplace();
              }
            }(),
            ...);
      },
      core::DataSet::Tables());
  set.StrKoData = LanguageTable(strings, 0);
  set.StrJaData = LanguageTable(strings, 1);
  set.StrChData = LanguageTable(strings, 2);
  set.StrTwData = LanguageTable(strings, 3);
  set.StrEnData = LanguageTable(strings, 4);
  CheckRules(set, sources, tablesFolder);

  core::StringNumbering numbering;
  CompiledContent out;
  try {
    out.tableFile = core::Serializer::Serialize(std::optional<core::DataSet>(std::move(set)),
                                                core::Data::DefaultOptions, &numbering);
    out.stringFile = core::Serializer::Serialize(std::optional<std::vector<core::QelString>>(numbering.Texts()),
                                                 core::Data::KelmoStrOptions, &numbering);
  } catch (const core::CodecError& e) {
    throw ContentError(tablesFolder, "", e.what());
  }
  return out;
}

namespace {
void WriteAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ContentError(temp, "", "cannot be written");
  }
  fs::rename(temp, path);
}
}  // namespace

int RunContentCompiler(int argc, const char* const* argv, std::ostream& errors) {
  std::map<std::string, fs::path> args;
  for (int i = 1; i + 1 < argc; i += 2)
    args[argv[i]] = argv[i + 1];
  if (argc != 7 || !args.contains("--tables") || !args.contains("--strings") || !args.contains("--out")) {
    errors << "usage: kelmo-contentc --tables DIR --strings DIR --out DIR\n";
    return 2;
  }
  try {
    const CompiledContent content = CompileContent(args["--tables"], args["--strings"]);
    fs::create_directories(args["--out"]);
    WriteAtomically(args["--out"] / core::Data::kTableFileName, content.tableFile);
    WriteAtomically(args["--out"] / core::Data::kStringTableFileName, content.stringFile);
  } catch (const std::exception& e) {
    errors << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace contentc
