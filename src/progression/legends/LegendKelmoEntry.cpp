#include "progression/legends/LegendKelmoEntry.h"

#include "board/features/LegendKelmoRules.h"
#include "board/hub/KelmoSpawner.h"

namespace progression {

namespace {
board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}
}  // namespace

void LegendKelmoEntry::SetCurrentLegendKelmoData(const core::LegendKelmoData* legend) {
  currentLegendKelmoData = legend;
  currentLabRewardData = nullptr;
  UpdateLegendKelmoData();
}

void LegendKelmoEntry::SetCurrentLabRewardData(const core::LabRewardData* reward) {
  currentLabRewardData = reward;
  currentLegendKelmoData = nullptr;
  UpdateLabRewardData();
}

void LegendKelmoEntry::UpdateLegendKelmoData(bool) {}

void LegendKelmoEntry::UpdateLabRewardData(bool) {}

void LegendKelmoEntry::Open() {}

void LegendKelmoEntry::Toggle(bool) {}

bool LegendKelmoEntry::IsLegendKelmoLevelStashed(int level) {
  return Hub() && board::LegendKelmoRules::IsLegendKelmoLevelStashed(*Hub(), level);
}

bool LegendKelmoEntry::IsLegendKelmoLevelSpawned(int level) {
  return Hub() && board::LegendKelmoRules::IsLegendKelmoLevelSpawned(*Hub(), level);
}

bool LegendKelmoEntry::IsLegendKelmoLevelPlated(int level) {
  return Hub() && board::LegendKelmoRules::IsLegendKelmoLevelPlated(*Hub(), level);
}

bool LegendKelmoEntry::IsLegendKelmoUnavailable(int level) {
  return !IsLegendKelmoLevelStashed(level) && !IsLegendKelmoLevelSpawned(level) && !IsLegendKelmoLevelPlated(level);
}

bool LegendKelmoEntry::ToggleLegendKelmoLevel(int level, bool on) {
  return Hub() && board::LegendKelmoRules::ToggleLegendKelmoLevel(*Hub(), level, on);
}

}  // namespace progression
