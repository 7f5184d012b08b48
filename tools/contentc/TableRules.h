#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "core/tables/DataSet.h"

namespace contentc {

// Where each table and each of its rows came from, for messages about rules that span rows.
struct TablePlaces {
  struct Source {
    std::filesystem::path file;
    std::vector<std::string> rows;  // "table 'KelmoData', row 4"
  };
  std::filesystem::path folder;  // for tables that no file names
  std::map<std::string, Source> sources;

  // "content/tables/items.json: table 'KelmoData', row 4"; the table alone for row SIZE_MAX.
  std::string Of(const std::string& table, size_t row = SIZE_MAX) const;
};

// The argument numbers that a text reference's texts use in any language; nullopt when it names no text.
using ArgumentsOf = std::function<std::optional<std::set<int>>(const std::string& reference)>;

// The row counts that a table must reach: "exactly 11 rows", "at least 74 rows", "a row".
struct RowCountRule {
  const char* table;
  size_t minimum;
  size_t maximum;  // SIZE_MAX for no limit
};
const std::vector<RowCountRule>& RowCountRules();

// Checks the rules that the game's code puts on the table rows: ids in order, upgrade chains,
// achievement tiers, costumes, lab steps, orders and the rest. A rule on the rows of a table applies
// whenever it has rows; a table named in `pending` that lacks rows, or has too few, only warns, since
// another branch is writing it.
void CheckTableRules(const core::DataSet& set, const TablePlaces& places, const std::set<std::string>& pending,
                     const ArgumentsOf& argumentsOf, Diagnostics& diagnostics);

}  // namespace contentc
