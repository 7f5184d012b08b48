// The check of a record before anything of it is applied: every stored value that the applying uses as
// an index, a length or a level is tested here, so that applying never fails halfway.
#include <limits>
#include <string>

#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/tables/OrderData2.h"
#include "save/apply/SaveApply.h"
#include "save/apply/SaveLoadRules.h"

namespace save {

namespace {

// The checks in this namespace all refuse through here, so each gives the exception type on which
// the loader steps back one file.
[[noreturn]] void Refuse(const std::string& what) {
  throw SaveRecordError("The save cannot be used: " + what + ".");
}

void CheckBoardLevels(const KelmoSaveData2& data) {
  if (!data.kelmoLevelList) Refuse("it has no item list");
  for (int32_t level : BoardLevels(data)) {
    // BoardLevels has already dropped 0 and the levels above 121, so those do not spoil a save.
    // What is left to refuse is a negative level without a slot, such as -12.
    if (!IsItemLevel(level)) Refuse("item level " + std::to_string(level) + " does not exist");
  }
}

void CheckLines(const KelmoSaveData2& data) {
  const size_t lines = data.coreList ? data.coreList->size() : 0;
  // A missing list counts as 0 lines and is refused; a list longer than 10 passes.
  if (lines < 10) Refuse("it holds " + std::to_string(lines) + " production lines instead of 10");
}

void CheckCostumes(const KelmoSaveData2& data) {
  if (!data.enabledCostumeList) return;
  const auto& tables = core::Data::DataSet;
  const size_t costumes = tables && tables->CostumeData ? tables->CostumeData->size() : 0;
  for (core::QelInt id : *data.enabledCostumeList) {
    // Ids are 1-based: with 30 costumes in the table, 1 and 30 pass while 0 and 31 are refused.
    // Without a loaded table the count is 0, so a single enabled costume is enough to refuse the
    // record.
    if (id.ToInt() < 1 || static_cast<size_t>(id.ToInt()) > costumes) {
      Refuse("costume " + std::to_string(id.ToInt()) + " does not exist");
    }
  }
}

// Per-level records whose keys index the board's per-level arrays.
template <class Dict>
void CheckLevelKeys(const Dict& dict, bool (*valid)(int), const char* what) {
  if (!dict) return;
  for (const auto& entry : *dict) {
    const int level = static_cast<int>(entry.first);
    if (!valid(level)) Refuse(std::string(what) + " names level " + std::to_string(level));
  }
}

// Only the greatest ages may name legendary levels. A key of -1 passes there but is refused in the
// upgrade counts and the merge switches, which take 1 to 121.
void CheckPerLevelRecords(const KelmoSaveData2& data) {
  CheckLevelKeys(data.kelmoMaxAge, IsItemLevel, "the greatest ages");
  CheckLevelKeys(data.kelmoUpgradeCount, IsNormalLevel, "the upgrade counts");
  CheckLevelKeys(data.skipAutoMergerDict, IsNormalLevel, "the automatic merge switches");
  CheckLevelKeys(data.skipManualMergeDict, IsNormalLevel, "the manual merge switches");
}

void CheckMusic(const KelmoSaveData2& data) {
  const int64_t music = data.music.ToLong();
  // Tested at 64 bits, before any narrowing: 4294967297 cut to 32 bits would pass for music 1.
  if (music < 0 || music > std::numeric_limits<int32_t>::max()) Refuse("music " + std::to_string(music));
}

void CheckPlatedRewards(const KelmoSaveData2& data) {
  if (!data.platedKelmoLevelList) return;
  for (core::QelInt level : *data.platedKelmoLevelList) {
    // Unlike the board's list, this one is not filtered first, so a level of 0 or 122 refuses the
    // whole record.
    if (!IsItemLevel(level.ToInt())) Refuse("a plated item of level " + std::to_string(level.ToInt()));
  }
}

// A restored order shows a plate, with that level's picture, for each wanted level above 0.
void CheckRunningOrder(const KelmoSaveData2& data) {
  const auto& order = data.currentOrderData;
  // An id of 0 or less means that no order is running, so whatever levels it still holds do not
  // matter.
  if (!order || order->id.ToInt() <= 0 || !order->level) return;
  for (core::QelInt level : *order->level) {
    if (level.ToInt() > core::DataSet::KelmoDataCount) Refuse("the order wants level " + std::to_string(level.ToInt()));
  }
}

}  // namespace

void CheckKelmoSaveData2(const KelmoSaveData2& data) {
  if (data.version.ToInt() != KelmoSaveData2::LatestVersion) {
    Refuse("version " + std::to_string(data.version.ToInt()) + " is not the latest");
  }
  CheckBoardLevels(data);
  CheckLines(data);
  if (!data.achievementGathered5 || !data.achievementRedeemed5) Refuse("it has no achievement counters");
  CheckCostumes(data);
  CheckPerLevelRecords(data);
  CheckMusic(data);
  // Called for its exceptions alone; the lists it returns are dropped. Using the function that
  // builds the machines keeps the check and the building from disagreeing.
  PrepareAutoMergerLists(data);
  CheckPlatedRewards(data);
  CheckRunningOrder(data);
  if (!data.mahjongClearTimeList) Refuse("it has no tile-game clear times");
}

}  // namespace save
