/*
 * Keeps the buttons of one layout in line order and turns a tap into a single spawn batch. Each
 * active button adds its share to a common plan, the plan's highest level decides whether there is
 * anything to spawn, and the hub then spawns the plan or its low-level replacement. The list holds
 * weak pointers, so an entry can be null and is tested before use.
 */
#include "board/lines/GatherButtonGroup.h"

#include "board/hub/KelmoSpawner.h"
#include "engine/Log.h"

namespace board {

int GatherButtonGroup::CanSpawnGatherButtonCount() const {
  int count = 0;
  for (const auto& button : gatherButtonList) {
    // A stopped line still counts here, since CanSpawn looks at activity and level but not at the
    // stop flag.
    if (button && button->CanSpawn()) ++count;
  }
  return count;
}

GatherButton* GatherButtonGroup::Item(int index) const {
  if (index < 0 || index >= GatherButtonCount()) {
    engine::Log::Error(QStringLiteral("Out of range: Gather button with index %1 (total length: %2")
                           .arg(index)
                           .arg(GatherButtonCount()));
    return nullptr;
  }
  // Can still be null for a valid index, when the place is unfilled or its button was destroyed.
  return gatherButtonList[index];
}

void GatherButtonGroup::AddGatherButton(GatherButton* button) {
  gatherButtonList.emplace_back(button);
  if (button) button->SetGroup(this);
  emit gatherButtonListChanged();
}

void GatherButtonGroup::PlaceGatherButton(int index, GatherButton* button) {
  if (index < 0) return;
  // Buttons may come in any order: placing index 4 in an empty list makes five entries, with 0 to
  // 3 null until filled.
  if (static_cast<size_t>(index) >= gatherButtonList.size()) gatherButtonList.resize(index + 1);
  // The replaced button must let go of the group, or it would keep following its activity.
  if (gatherButtonList[index] && gatherButtonList[index] != button) gatherButtonList[index]->SetGroup(nullptr);
  gatherButtonList[index] = button;
  if (button) button->SetGroup(this);
  emit gatherButtonListChanged();
}

void GatherButtonGroup::SetActive(bool value) {
  if (active == value) return;
  active = value;
  emit activeChanged();
}

bool GatherButtonGroup::SpawnNewKelmoInternal(bool silent) {
  KelmoSpawnPlan plan{};
  for (const auto& button : gatherButtonList) {
    if (button && button->ActiveInHierarchy()) button->CollectSpawnNewKelmo(silent, plan);
  }
  const int topLevel = board::CalculateL1CountAndMaxLevel(plan).maxLevel;
  // Level 0 means that no line gave anything, so the hub is not asked to spawn.
  if (topLevel == 0) return false;

  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub) return false;
  if (hub->LowLevelKelmoRemoval()) {
    // The stock taken for the plan stays taken.
    ReplaceWithLowLevelRemovalPlan(plan, hub->CalculateTotalKelmoCountAsLevel1ExcludingMergeDisabledKelmo(), topLevel);
  }
  return hub->SpawnNewKelmoBatch(plan);
}

void GatherButtonGroup::UpdateAllGatherRefillUsec(int64_t usec) {
  for (const auto& button : gatherButtonList) {
    // Every line gets the whole time, not a share of it; stopped lines advance as well.
    if (button && button->CanSpawn()) button->UpdateGatherRefillUsec(usec);
  }
}

// --- the list as QML fills it ---

QQmlListProperty<GatherButton> GatherButtonGroup::GatherButtonListProperty() {
  return {this, nullptr, &AppendButton, &ButtonCount, &ButtonAt, &ClearButtons};
}

void GatherButtonGroup::AppendButton(QQmlListProperty<GatherButton>* list, GatherButton* button) {
  static_cast<GatherButtonGroup*>(list->object)->AddGatherButton(button);
}

qsizetype GatherButtonGroup::ButtonCount(QQmlListProperty<GatherButton>* list) {
  return static_cast<GatherButtonGroup*>(list->object)->GatherButtonCount();
}

GatherButton* GatherButtonGroup::ButtonAt(QQmlListProperty<GatherButton>* list, qsizetype index) {
  return static_cast<GatherButtonGroup*>(list->object)->gatherButtonList[index];
}

void GatherButtonGroup::ClearButtons(QQmlListProperty<GatherButton>* list) {
  auto* group = static_cast<GatherButtonGroup*>(list->object);
  // Buttons are released while the list still names them; they are not deleted.
  for (const auto& button : group->gatherButtonList) {
    if (button) button->SetGroup(nullptr);
  }
  group->gatherButtonList.clear();
  emit group->gatherButtonListChanged();
}

}  // namespace board
