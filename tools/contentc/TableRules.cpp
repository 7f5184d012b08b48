/*
 * Tests loaded tables against rules that span rows and files the faults in a Diagnostics instead
 * of stopping at the first. The entry point at the end checks the row counts, then runs one check
 * per table or group of tables. The checks read the same constant data set and share no other
 * state than the collected diagnostics, so their order decides just the order of the messages. An
 * absent or empty table passes the row checks in silence; its lack of rows is a matter for the
 * count rules alone, and the pending list softens those and nothing else.
 */
#include "TableRules.h"

#include <cstdio>

#include "core/numbers/UInt128.h"
#include "core/tables/DataLookupGroups.h"

namespace contentc {

namespace {

std::string N(int64_t v) {
  return std::to_string(v);
}

// Reports on one table: a fault of a row, or of the whole table.
class TableReport {
 public:
  TableReport(const TablePlaces& places, Diagnostics& diagnostics, std::string table)
      : places_(places), diagnostics_(diagnostics), table_(std::move(table)) {}
  // Takes the row's index counted from 0, as the loops below have it; TablePlaces turns it into
  // the readable place.
  void Row(size_t row, const std::string& reason) const { diagnostics_.Error(places_.Of(table_, row), reason); }
  void Table(const std::string& reason) const { diagnostics_.Error(places_.Of(table_), reason); }

 private:
  // Both references must outlive the report, which is why reports are made on the spot and not
  // stored.
  const TablePlaces& places_;
  Diagnostics& diagnostics_;
  std::string table_;
};

// An absent table reads as an empty one, so the loops of the checks need no test of their own. The
// empty list is static because a reference to it leaves the function.
template <class R>
const std::vector<R>& RowsOf(const core::Table<R>& table) {
  static const std::vector<R> none;
  return table ? *table : none;
}

// Name, description and at least two talk lines, all text references: an item never says its last
// line itself, so one line would leave it silent.
template <class R>
void CheckItemTexts(const R& row, size_t r, const TableReport& report) {
  // A text reference is known by its leading backslash. The loop runs over the two fields'
  // addresses, so comparing the address tells which name belongs in the message.
  for (const auto* field : {&row.name, &row.desc}) {
    if (!field->ToText() || field->ToString().empty() || field->ToString()[0] != '\\') {
      report.Row(r, std::string(field == &row.name ? "name" : "desc") + " must be a text reference");
    }
  }
  if (!row.talk || row.talk->size() < 2) {
    report.Row(r, "needs at least two talk lines (an item never says its last one itself)");
  }
}

void CheckItems(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.KelmoData);
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    // Indexes count from 0 and ids from 1: the row at index 4 must have id 5, while its sprite
    // below keeps the index and ends in 004. Moving or inserting a row therefore shifts both for
    // the rows after it.
    if (row.id.ToInt() != static_cast<int32_t>(r + 1))
      report.Row(r, "id " + N(row.id.ToInt()) + " should be " + N(r + 1));
    char sprite[64];
    std::snprintf(sprite, sizeof sprite, "Sprites/kelm/kelm_00_%03zu", r);
    if (row.sprite.ToString() != sprite) {
      report.Row(r, "sprite '" + row.sprite.ToString() + "' should be '" + sprite + "'");
    }
    CheckItemTexts(row, r, report);
  }
}

void CheckLegends(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.LegendKelmoData);
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    // Legends count downwards from -1, so the row at index 10 must have id -11.
    const int32_t level = -static_cast<int32_t>(r + 1);
    if (row.id.ToInt() != level) report.Row(r, "id " + N(row.id.ToInt()) + " should be " + N(level));
    if (row.openMahjongLevel.ToInt() > 200) {
      report.Row(r, "openMahjongLevel " + N(row.openMahjongLevel.ToInt()) + " is past the last tile stage, 200");
    }
    CheckItemTexts(row, r, report);
  }
}

void CheckMutants(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.MutantKelmoData);
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].id.ToInt() != static_cast<int32_t>(r + 1)) {
      report.Row(r, "id " + N(rows[r].id.ToInt()) + " should be " + N(r + 1));
    }
  }
}

void CheckCostumes(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.CostumeData);
  // Maps a level to the first row that has it. A failed emplace leaves that entry alone, so a
  // third costume of a level is reported against the first row, not the second.
  std::map<int32_t, size_t> byLevel;
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const int32_t id = row.id.ToInt();
    if (id != static_cast<int32_t>(r + 1)) report.Row(r, "id " + N(id) + " should be " + N(r + 1) + " (id n at row n)");
    // 33 doubles the stains' rewards and 74 is asked for by the book: both must be for sale.
    if ((r + 1 == 33 || r + 1 == 74) && row.hidden) report.Row(r, "costume " + N(r + 1) + " must not be hidden");
    const int32_t level = row.level.ToInt();
    // A level out of range is reported here and not entered in the map, so two rows with the same
    // bad level give no extra message about a duplicate.
    if (level < 1 || level > core::DataSet::KelmoDataCount) {
      report.Row(r, "level " + N(level) + " is not an item level 1 to 121");
    } else if (auto [it, added] = byLevel.emplace(level, r); !added) {
      report.Row(r, "level " + N(level) + " has a costume already in row " + N(it->second + 1) +
                        " (the board and the book show only a level's first)");
    }
    // The price is computed just to see whether it overflows, and the result is dropped. Catching
    // the exception here ties it to its row and lets the remaining rows be checked.
    try {
      (void)row.RicePrice();
    } catch (const core::OverflowError&) {
      report.Row(r, "the price factors " + N(row.ricePriceBase.ToLong()) + " x " + N(row.ricePriceMultiplier.ToLong()) +
                        " x " + N(row.ricePriceMultiplier2.ToLong()) + " overflow 128 bits");
    }
    CheckItemTexts(row, r, report);
  }
}

void CheckUpgrades(const core::DataSet& set, const TablePlaces& places, Diagnostics& diagnostics) {
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
    const TableReport report(places, diagnostics, upgrade.tableName);
    const auto& rows = RowsOf(set.*upgrade.table);
    // Made anew for each upgrade table, so the same oldValue may occur in two different tables but
    // not twice in one. This holds for legend recipes too, which are exempt from the chain rule
    // alone.
    std::map<int64_t, size_t> seen;
    for (size_t r = 0; r < rows.size(); ++r) {
      const int64_t oldValue = rows[r].oldValue.ToLong();
      if (auto [it, added] = seen.emplace(oldValue, r); !added) {
        report.Row(r, "oldValue " + N(oldValue) + " is used already by row " + N(it->second + 1));
      }
      // Legend recipes are no chain: the shop offers the row of each legend number, and newValue names
      // the legend it sells.
      const bool chained = std::string_view(upgrade.id) != "legendKelmo";
      // Each row must lead to the next: with 1 to 2, 2 to 3 and 4 to 5, the second row is reported
      // because its 3 is not the third row's 4. The last row has no successor and may end
      // anywhere.
      if (chained && r + 1 < rows.size() && rows[r].newValue.ToLong() != rows[r + 1].oldValue.ToLong()) {
        report.Row(r, "newValue " + N(rows[r].newValue.ToLong()) + " is not the next row's oldValue " +
                          N(rows[r + 1].oldValue.ToLong()));
      }
    }
  }
}

void CheckRewardVideo(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.ShopProductData_RewardVideo);
  // An empty table is left to the row count rule, so that one lack does not give two messages.
  if (rows.empty()) return;
  // Both conditions must hold in the same row, and one such row is enough.
  for (const auto& row : rows)
    if (row.productId.ToString() == "rewardVideo" && row.rewardGem.ToLong() == 1) return;
  report.Table("needs the fever-time video: a row with productId \"rewardVideo\" and rewardGem 1");
}

void CheckAchievements(const core::DataSet& set, const TablePlaces& places, Diagnostics& diagnostics) {
  for (const auto& group : core::DataLookupGroups::kAchievementTables) {
    const TableReport report(places, diagnostics, group.tableName);
    const auto& rows = RowsOf(set.*group.table);
    for (size_t r = 0; r < rows.size(); ++r) {
      const auto& row = rows[r];
      // A tier whose condition is another group's is never marked reached, and pays again and again.
      if (row.condition.ToString() != group.id) {
        report.Row(r, "condition '" + row.condition.ToString() + "' should be '" + group.id + "'");
      }
      // Tiers join without gaps from 0: with conditionNewArg 10, 50 and 100, conditionOldArg must
      // be 0, 10 and 50.
      const int64_t previous = r == 0 ? 0 : rows[r - 1].conditionNewArg.ToLong();
      if (row.conditionOldArg.ToLong() != previous) {
        report.Row(r, "conditionOldArg " + N(row.conditionOldArg.ToLong()) + " should be " + N(previous) +
                          (r == 0 ? " (the first tier starts from 0)" : ", the previous tier's conditionNewArg"));
      }
      // Compared with the previous tier's end rather than this row's own conditionOldArg, so a
      // mistake in that field does not cause a second message here. An equal value is a fault as
      // well, and the first tier must end above 0.
      if (row.conditionNewArg.ToLong() <= previous) {
        report.Row(r, "conditionNewArg " + N(row.conditionNewArg.ToLong()) + " does not rise above " + N(previous));
      }
    }
  }
}

void CheckLab(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.LabData);
  // Keyed by recipe, so the steps of different recipes may be mixed in the table; just the order
  // within one recipe counts.
  std::map<int32_t, size_t> lastOfRecipe;  // target to its latest row
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const int32_t target = row.targetKelmoLevel.ToInt();
    const auto last = lastOfRecipe.find(target);
    // A recipe's first step is measured against 0, so it must have a progress of at least 1. Steps
    // of 30, 60 and 100 pass, while a second 30 would be reported.
    const int32_t before = last == lastOfRecipe.end() ? 0 : rows[last->second].progress.ToInt();
    if (row.progress.ToInt() <= before || row.progress.ToInt() > 100) {
      report.Row(r, "progress " + N(row.progress.ToInt()) + " should rise above " + N(before) +
                        " and stay within 100 for recipe " + N(target));
    }
    // A step without a level list passes, unlike an order, which must ask for something. value_or
    // returns a vector by value, and the loop keeps it alive while it runs.
    for (const auto& level : row.level.value_or(std::vector<core::QelInt>{})) {
      if (level.ToInt() < 1 || level.ToInt() > core::DataSet::KelmoDataCount) {
        report.Row(r, "asks for level " + N(level.ToInt()) + ", not an item level 1 to 121");
      }
    }
    // Set after the comparison, or the row would be measured against itself. When the loop ends,
    // the map holds the final step of each recipe for the check below.
    lastOfRecipe[target] = r;
  }
  for (const auto& [target, r] : lastOfRecipe) {
    if (rows[r].progress.ToInt() != 100) {
      report.Row(r, "recipe " + N(target) + " ends at progress " + N(rows[r].progress.ToInt()) + ", not 100");
    }
  }
}

void CheckOrders(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.OrderData);
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (row.id.ToInt() <= 0) report.Row(r, "id " + N(row.id.ToInt()) + " must be above 0, or a saved order is lost");
    if (row.rewardGem.ToLong() <= 0) report.Row(r, "rewardGem must be above 0, or the order never completes");
    if (row.timeLimitSec.ToInt() <= 0 || row.timeLimitSec.ToInt() >= 3600) {
      report.Row(r, "timeLimitSec " + N(row.timeLimitSec.ToInt()) + " must lie between 1 and 3599");
    }
    bool anyLevel = false;
    for (const auto& level : row.level.value_or(std::vector<core::QelInt>{})) {
      // Values of 0 or less count as unfilled places in the list: they are no fault, but do not
      // make the order ask for anything.
      if (level.ToInt() <= 0) continue;
      // Set before the comparison with minKelmoLevel, so an order whose levels are merely too high
      // is not also called empty. With minKelmoLevel 10, level 9 passes and level 10 is reported.
      anyLevel = true;
      // The top item of the board sets the player's level when a save loads: serving it would demote them.
      if (level.ToInt() >= row.minKelmoLevel.ToInt()) {
        report.Row(r, "asks for level " + N(level.ToInt()) + ", which must be below minKelmoLevel " +
                          N(row.minKelmoLevel.ToInt()));
      }
    }
    if (!anyLevel) report.Row(r, "asks for no level above 0");
  }
}

void CheckDailyRewards(const core::DataSet& set, const TableReport& report, const ArgumentsOf& argumentsOf) {
  const auto& rows = RowsOf(set.DailyRewardData);
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string reference = rows[r].notificationDesc.ToString();
    // A reference that names no text gives nullopt and passes here. The sets {} and {0} pass,
    // while {1} or {0, 1} is reported.
    const auto arguments = argumentsOf(reference);
    // The notification fills {0} with the amount; a text may leave it out, but may take nothing else.
    if (arguments && !arguments->empty() && *arguments != std::set<int>{0}) {
      report.Row(r, "notificationDesc '" + reference + "' may take only the amount, as {0}");
    }
  }
}

void CheckBigPictures(const core::DataSet& set, const TableReport& report) {
  const auto& rows = RowsOf(set.BigPictureData);
  std::map<std::string, size_t> lastOfPicture;
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string id = rows[r].id.ToString();
    // The picture's last row must be the one just before. For rows a, a, b, a the last is at index
    // 3, but the previous a is at index 1, so it is reported. The index then moves on, so a
    // further a right after it gives no new message.
    if (const auto it = lastOfPicture.find(id); it != lastOfPicture.end() && it->second + 1 != r) {
      report.Row(r, "picture '" + id + "' continues after other pictures' rows: keep its rows together");
    }
    lastOfPicture[id] = r;
  }
}

// The tables have different row types, so the visitor must be generic, as the lambda in
// CheckRowCounts is. The fold over the comma calls it once per table, in the tuple's order.
template <class Visit>
void ForEachTable(const core::DataSet& set, Visit&& visit) {
  std::apply([&](const auto&... table) { (visit(table.name, table.Of(set)), ...); }, core::DataSet::Tables());
}

bool IsUpgradeTable(std::string_view name) {
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
    if (name == upgrade.tableName) return true;
  return false;
}

void CheckRowCounts(const core::DataSet& set, const TablePlaces& places, const std::set<std::string>& pending,
                    Diagnostics& diagnostics) {
  std::map<std::string, size_t> counts;
  ForEachTable(
      set, [&](std::string_view name, const auto& table) { counts[std::string(name)] = table ? table->size() : 0; });
  for (const auto& rule : RowCountRules()) {
    // A name that the data set does not have yields 0 here, and so fails its rule like an empty
    // table.
    const size_t count = counts[rule.table];
    const bool waiting = pending.contains(rule.table);
    if (count >= rule.minimum && count <= rule.maximum) {
      // A pending table that meets its rule draws a warning, so that the list does not keep names
      // that would hide a later loss of rows.
      if (waiting) {
        diagnostics.Warning(places.Of(rule.table),
                            "has its rows now: take it off the pending list in content/CMakeLists.txt");
      }
      continue;
    }
    // Upgrade tables have a minimum of 1 too, so they must be told apart before the general "at
    // least one row" case. With 120 rows, KelmoData gives "needs exactly 121 rows, has 120".
    const bool upgrade = IsUpgradeTable(rule.table);
    std::string reason;
    if (rule.minimum == rule.maximum) {
      reason = "needs exactly " + N(rule.minimum) + " rows, has " + N(count);
    } else if (upgrade) {
      reason = "the upgrade table is missing or has no rows";
    } else if (rule.minimum == 1) {
      reason = "needs at least one row";
    } else {
      reason = "needs at least " + N(rule.minimum) + " rows, has " + N(count);
    }
    diagnostics.Report(waiting, places.Of(rule.table), reason + (waiting ? " (pending: another branch fills it)" : ""));
  }
}

}  // namespace

std::string TablePlaces::Of(const std::string& table, size_t row) const {
  const auto it = sources.find(table);
  if (it == sources.end()) return folder.string() + ": table '" + table + "'";
  // The default SIZE_MAX is below no size, so it falls through to the table's name, as does a row
  // that the source has no text for.
  const std::string where = row < it->second.rows.size() ? it->second.rows[row] : "table '" + table + "'";
  return it->second.file.string() + ": " + where;
}

// Built once, on the first call, and shared by reference afterwards. The rules hold plain pointers
// to their table names, so those must last as long as the list: here they are literals and the
// names in kUpgradeTables.
const std::vector<RowCountRule>& RowCountRules() {
  static const std::vector<RowCountRule> rules = [] {
    std::vector<RowCountRule> r = {
        {"KelmoData", 121, 121},
        {"LegendKelmoData", 11, 11},
        {"MutantKelmoData", 11, 11},
        {"CostumeData", 74, SIZE_MAX},  // ids 33 and 74 are asked for by name
        {"ShopProductData_Free", 1, SIZE_MAX},
        {"ShopProductData_RewardVideo", 1, SIZE_MAX},
        {"AchievementData_MaxKelmoLevel", 1, SIZE_MAX},
        {"AchievementData_RiceRate", 1, SIZE_MAX},
    };
    for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
      r.push_back({upgrade.tableName, 1, SIZE_MAX});
    return r;
  }();
  return rules;
}

void CheckTableRules(const core::DataSet& set, const TablePlaces& places, const std::set<std::string>& pending,
                     const ArgumentsOf& argumentsOf, Diagnostics& diagnostics) {
  // Makes a report that lives until the end of the call it is passed to. The upgrade and
  // achievement checks take the places and diagnostics instead, because they need one report per
  // table of their group.
  auto report = [&](const char* table) { return TableReport(places, diagnostics, table); };
  CheckRowCounts(set, places, pending, diagnostics);
  CheckItems(set, report("KelmoData"));
  CheckLegends(set, report("LegendKelmoData"));
  CheckMutants(set, report("MutantKelmoData"));
  CheckCostumes(set, report("CostumeData"));
  CheckUpgrades(set, places, diagnostics);
  CheckRewardVideo(set, report("ShopProductData_RewardVideo"));
  CheckAchievements(set, places, diagnostics);
  CheckLab(set, report("LabData"));
  CheckOrders(set, report("OrderData"));
  CheckDailyRewards(set, report("DailyRewardData"), argumentsOf);
  CheckBigPictures(set, report("BigPictureData"));
}

}  // namespace contentc
