/*
 * Answers costume questions from lists held by the hub and rows of the loaded costume table, and
 * keeps no state of its own. ToggleCostumeId is the one function here that changes those lists: it
 * checks the id and its ownership, updates enabled ids and enabled levels together, then calls the
 * hub to refresh the pictures.
 */
#include "board/features/CostumeRules.h"

#include <algorithm>

#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"
#include "core/tables/Data.h"
#include "engine/Log.h"

namespace board::CostumeRules {

namespace {

// From this highest level on, the book lists costumes.
constexpr int kCostumeUnlockLevelExclusive = 7;

bool Holds(const QelIntList& list, int value) {
  return std::ranges::any_of(list, [value](core::QelInt entry) { return entry.ToInt() == value; });
}

void RemoveAll(QelIntList& list, int value) {
  std::erase_if(list, [value](core::QelInt entry) { return entry.ToInt() == value; });
}

}  // namespace

bool CostumeFeatureUnlocked(IKelmoSpawner& hub) {
  // Strictly greater: a highest level of 7 answers false, 8 answers true.
  return hub.LastKelmoLevel() > kCostumeUnlockLevelExclusive;
}

bool IsPurchasedCostumeId(IKelmoSpawner& hub, int id) {
  return Holds(hub.PurchasedCostumeList(), id);
}

bool IsEnabledCostumeId(IKelmoSpawner& hub, int id) {
  return Holds(hub.EnabledCostumeList(), id);
}

bool IsEnabledCostumeKelmoLevel(IKelmoSpawner& hub, int level) {
  return Holds(hub.EnabledCostumeKelmoLevelList(), level);
}

bool IsEnabledCostumeKelmoLevel(int level) {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  return hub && IsEnabledCostumeKelmoLevel(*hub, level);
}

const core::CostumeData* FindCostume(int id) {
  const auto& tables = core::Data::DataSet;
  if (!tables || !tables->CostumeData) return nullptr;
  // The result points at the row inside the table, so it is good only while that data set stays
  // loaded.
  for (const core::CostumeData& row : *tables->CostumeData)
    if (row.id.ToInt() == id) return &row;
  return nullptr;
}

const core::CostumeData* FirstCostumeOfLevel(int level) {
  const auto& tables = core::Data::DataSet;
  if (!tables || !tables->CostumeData) return nullptr;
  for (const core::CostumeData& row : *tables->CostumeData)
    if (row.level.ToInt() == level) return &row;
  return nullptr;
}

void ToggleCostumeId(IKelmoSpawner& hub, int id, bool on) {
  const core::CostumeData* costume = FindCostume(id);
  if (!costume) {
    engine::Log::Error(QStringLiteral("Cannot find costume data with id %1").arg(id));
    return;
  }
  if (!IsPurchasedCostumeId(hub, id)) return;
  const int level = costume->level.ToInt();
  // Removing before adding keeps entries single: switching id 3 on twice still leaves one 3 in the
  // list. Switching off is the same removal with nothing added back.
  RemoveAll(hub.EnabledCostumeList(), id);
  RemoveAll(hub.EnabledCostumeKelmoLevelList(), level);
  if (on) {
    hub.EnabledCostumeList().push_back(core::QelInt(id));
    hub.EnabledCostumeKelmoLevelList().push_back(core::QelInt(level));
  }
  // Refreshing comes after the list changes, so code that asks IsEnabledCostumeKelmoLevel while
  // redrawing gets the new answer.
  if (board::GatherButtonGroup* lines = hub.GatherButtonGroup()) {
    const int count = lines->CanSpawnGatherButtonCount();
    for (int i = 0; i < count; ++i)
      if (hub.GetGatherButtonSpawnKelmoLevel(i) == level) hub.UpdateSpawnKelmoImage(i, level);
  }
  hub.EnableKelmoTopping(level, on);
}

}  // namespace board::CostumeRules
