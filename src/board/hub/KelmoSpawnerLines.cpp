// The main board's production lines: the three groups of line buttons, the one shown, the per-line
// accessors and the first unlock of a line.
#include <algorithm>
#include <array>
#include <string>

#include "board/features/CostumeRules.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "engine/Log.h"
#include "shell/atlas/Atlas.h"

namespace board {

namespace {

// The button of a line in a group; none without the group or past its last line (silently: a group
// that lacks a line is not an error here).
GatherButton* LineOf(const GatherButtonGroup* group, int coreIndex) {
  if (!group || coreIndex < 0 || coreIndex >= group->GatherButtonCount()) return nullptr;
  return group->Item(coreIndex);
}

// Single, then triple, then deca.
std::array<GatherButtonGroup*, 3> AllGroups(const HubLines& lines) {
  return {lines.gatherButtonSingleCoreGroup, lines.gatherButtonTripleCoreGroup, lines.gatherButtonDecaCoreGroup};
}

// Writes a line in every group that has it, so that the line keeps its state when the board grows to
// the next group.
template <class Write>
void WriteEveryGroup(const HubLines& lines, int coreIndex, Write write) {
  for (GatherButtonGroup* group : AllGroups(lines)) {
    if (GatherButton* button = LineOf(group, coreIndex)) write(*button);
  }
}

// A newly unlocked line: full at its new capacity, ready at once, and with the starting values of the
// shop upgrades of its suffix ("2" for line 2, "3" for line 3 and every later one).
void SetUpFirstTimeLine(GatherButton* button, int64_t maxGatherStored, std::string_view suffix) {
  if (!button) return;
  const auto initial = [suffix](const char* id) {
    return core::DataSet::GetShopProductIdInitialValue(std::string(id) + std::string(suffix));
  };
  button->SetGatherStored(maxGatherStored);
  button->SetMaxGatherStored(maxGatherStored);
  button->SetGatherRefillRemainUsec(0);
  button->SetGatherRefillUsec(initial("gatherRefillUsec"));
  button->SetSpawnAtOnceCount(initial("spawnAtOnceCount"));
  button->SetSpawnKelmoLevel(static_cast<int>(initial("spawnKelmoLevel")));
}

}  // namespace

board::GatherButtonGroup* KelmoSpawner::GatherButtonGroup() const {
  return lines.shownGroup;
}

// --- one line of the shown group ---

bool KelmoSpawner::IsGatherButtonAtLeastCoreCount(int coreCount) {
  const GatherButton* button = LineOf(lines.shownGroup, coreCount - 1);
  return button && button->MaxGatherStored() > 0 && button->GatherRefillUsec() > 0 && button->SpawnAtOnceCount() > 0 &&
         button->SpawnKelmoLevel() > 0;
}

int64_t KelmoSpawner::GetGatherButtonGatherStored(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button ? button->GatherStored() : 0;
}

void KelmoSpawner::SetGatherButtonGatherStored(int coreIndex, int64_t value) {
  WriteEveryGroup(lines, coreIndex, [value](GatherButton& b) { b.SetGatherStored(value); });
}

int64_t KelmoSpawner::GetGatherButtonMaxGatherStored(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button ? button->MaxGatherStored() : 0;
}

void KelmoSpawner::SetGatherButtonMaxGatherStored(int coreIndex, int64_t value) {
  WriteEveryGroup(lines, coreIndex, [value](GatherButton& b) { b.SetMaxGatherStored(value); });
}

int64_t KelmoSpawner::GetGatherButtonGatherRefillRemainUsec(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button ? button->GatherRefillRemainUsec() : 0;
}

void KelmoSpawner::SetGatherButtonGatherRefillRemainUsec(int coreIndex, int64_t value) {
  WriteEveryGroup(lines, coreIndex, [value](GatherButton& b) { b.SetGatherRefillRemainUsec(value); });
}

int64_t KelmoSpawner::GetGatherButtonGatherRefillUsec(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button ? button->GatherRefillUsec() : 0;
}

void KelmoSpawner::SetGatherButtonGatherRefillUsec(int coreIndex, int64_t value) {
  WriteEveryGroup(lines, coreIndex, [value](GatherButton& b) { b.SetGatherRefillUsec(value); });
}

int64_t KelmoSpawner::GetGatherButtonSpawnAtOnceCount(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button ? button->SpawnAtOnceCount() : 0;
}

void KelmoSpawner::SetGatherButtonSpawnAtOnceCount(int coreIndex, int64_t value) {
  WriteEveryGroup(lines, coreIndex, [value](GatherButton& b) { b.SetSpawnAtOnceCount(value); });
}

int KelmoSpawner::GetGatherButtonSpawnKelmoLevel(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button ? button->SpawnKelmoLevel() : 0;
}

void KelmoSpawner::SetGatherButtonSpawnKelmoLevel(int coreIndex, int value) {
  WriteEveryGroup(lines, coreIndex, [value](GatherButton& b) { b.SetSpawnKelmoLevel(value); });
}

bool KelmoSpawner::GetGatherButtonIsPowerDown(int coreIndex) {
  const GatherButton* button = LineOf(lines.shownGroup, coreIndex);
  return button && button->IsPowerDown();
}

void KelmoSpawner::SetGatherButtonIsPowerDown(int coreIndex, bool value) {
  if (GatherButton* button = LineOf(lines.shownGroup, coreIndex)) button->SetIsPowerDown(value);
}

int64_t KelmoSpawner::GetEffectiveSpawnAtOnceCount(int coreIndex) {
  auto custom = lines.customSpawnAtOnceDict.find(core::QelInt(coreIndex));
  if (custom != lines.customSpawnAtOnceDict.end()) return custom->second;
  return GetGatherButtonSpawnAtOnceCount(coreIndex);
}

void KelmoSpawner::UpdateSpawnKelmoImage(int gatherButtonIndex, int spawnKelmoLevel) {
  if (GatherButton* button = LineOf(lines.shownGroup, gatherButtonIndex)) button->SetSpawnKelmoLevel(spawnKelmoLevel);
}

// --- the group ---

void KelmoSpawner::UpdateAllGatherRefillUsec(int64_t usec) {
  if (lines.shownGroup) lines.shownGroup->UpdateAllGatherRefillUsec(usec);
}

void KelmoSpawner::SetCoreCount(int coreCount) {
  lines.shownGroup = coreCount <= 1  ? lines.gatherButtonSingleCoreGroup
                     : coreCount > 3 ? lines.gatherButtonDecaCoreGroup
                                     : lines.gatherButtonTripleCoreGroup;
  for (board::GatherButtonGroup* group : AllGroups(lines)) {
    if (group) group->SetActive(group == lines.shownGroup);
  }
}

void KelmoSpawner::ProcessFirstTimeCoreIndex(int64_t maxGatherStoredNewValue, int coreIndex) {
  if (coreIndex == 1) {
    ProcessFirstTimeDualCore(maxGatherStoredNewValue);
  } else if (coreIndex == 2) {
    ProcessFirstTimeTripleCore(maxGatherStoredNewValue);
  } else if (coreIndex == 3) {
    ProcessFirstTimeQuadCore(maxGatherStoredNewValue);
  } else if (coreIndex > 3) {
    SetUpFirstTimeLine(LineOf(lines.shownGroup, coreIndex), maxGatherStoredNewValue, "3");
  } else {
    engine::Log::Error(QStringLiteral("Invalid core index: %1").arg(coreIndex));
  }
}

// Line 2: the triple group takes over line 1 as it stands now (only the shown group's timers ran),
// sets up line 2 and shows two of its three buttons.
void KelmoSpawner::ProcessFirstTimeDualCore(int64_t maxGatherStoredNewValue) {
  board::GatherButtonGroup* single = lines.gatherButtonSingleCoreGroup;
  board::GatherButtonGroup* triple = lines.gatherButtonTripleCoreGroup;
  GatherButton* from = LineOf(single, 0);
  GatherButton* to = LineOf(triple, 0);
  if (from && to) to->CopyFrom(*from);
  lines.shownGroup = triple;
  SetUpFirstTimeLine(LineOf(triple, 1), maxGatherStoredNewValue, "2");
  ShowGatherButtonTripleCoreGroup();
}

// Line 3: the third button of the shown group.
void KelmoSpawner::ProcessFirstTimeTripleCore(int64_t maxGatherStoredNewValue) {
  SetUpFirstTimeLine(LineOf(lines.shownGroup, 2), maxGatherStoredNewValue, "3");
  ShowGatherButtonActivateCore(2);
}

// Line 4: the deca group takes over lines 1 to 3, sets up line 4 and locks the rest.
void KelmoSpawner::ProcessFirstTimeQuadCore(int64_t maxGatherStoredNewValue) {
  board::GatherButtonGroup* triple = lines.gatherButtonTripleCoreGroup;
  board::GatherButtonGroup* deca = lines.gatherButtonDecaCoreGroup;
  for (int coreIndex = 0; coreIndex < 3; ++coreIndex) {
    GatherButton* from = LineOf(triple, coreIndex);
    GatherButton* to = LineOf(deca, coreIndex);
    if (from && to) to->CopyFrom(*from);
  }
  lines.shownGroup = deca;
  SetUpFirstTimeLine(LineOf(deca, 3), maxGatherStoredNewValue, "3");
  for (int coreIndex = 4; coreIndex < MAX_CORE_COUNT; ++coreIndex) {
    GatherButton* button = LineOf(deca, coreIndex);
    if (!button) continue;
    button->SetGatherStored(0);
    button->SetMaxGatherStored(0);
    button->SetGatherRefillRemainUsec(0);
    button->SetGatherRefillUsec(0);
    button->SetSpawnAtOnceCount(0);
    button->SetSpawnKelmoLevel(0);
  }
  ShowGatherButtonDecaCoreGroup();
}

void KelmoSpawner::ShowGatherButtonTripleCoreGroup() {
  if (lines.gatherButtonSingleCoreGroup) lines.gatherButtonSingleCoreGroup->SetActive(false);
  if (lines.gatherButtonTripleCoreGroup) lines.gatherButtonTripleCoreGroup->SetActive(true);
  if (lines.gatherButtonDecaCoreGroup) lines.gatherButtonDecaCoreGroup->SetActive(false);
  if (GatherButton* third = LineOf(lines.gatherButtonTripleCoreGroup, 2)) third->SetActive(false);
}

void KelmoSpawner::ShowGatherButtonDecaCoreGroup() {
  if (lines.gatherButtonSingleCoreGroup) lines.gatherButtonSingleCoreGroup->SetActive(false);
  if (lines.gatherButtonTripleCoreGroup) lines.gatherButtonTripleCoreGroup->SetActive(false);
  if (lines.gatherButtonDecaCoreGroup) lines.gatherButtonDecaCoreGroup->SetActive(true);
}

void KelmoSpawner::ShowGatherButtonActivateCore(int coreIndex) {
  if (GatherButton* button = LineOf(lines.shownGroup, coreIndex)) button->SetActive(true);
}

// --- the item picture ---

std::optional<shell::Sprite> KelmoSpawner::GetWholeKelmoImage(int level) {
  if (level < 1 || level > core::DataSet::KelmoDataCount) {
    engine::Log::Error(QStringLiteral("GetWholeKelmoImage: level out of range %1").arg(level));
    level = std::clamp(level, 1, core::DataSet::KelmoDataCount);
  }
  const auto& tables = core::Data::DataSet;
  if (!tables || !tables->KelmoData || tables->KelmoData->size() < static_cast<size_t>(level)) return std::nullopt;
  const core::KelmoData* look = tables->GetKelmoData(level);
  // A level whose costume the player has switched on shows the costume's picture.
  if (CostumeRules::IsEnabledCostumeKelmoLevel(level)) {
    if (const core::CostumeData* costume = CostumeRules::FirstCostumeOfLevel(level))
      look = costume;
    else
      engine::Log::Error(QStringLiteral("Costume enabled for level %1, but there is no costume data").arg(level));
  }
  return shell::Atlas::Load(QString::fromStdString(look->sprite.ToString()));
}

}  // namespace board
