#pragma once

#include "engine/Component.h"

namespace core {
struct LabRewardData;
struct LegendKelmoData;
}  // namespace core

namespace progression {

// One cell of the book's legend tab: a legendary item the player owns (with its board-or-stash
// switch), or a numbered recipe with what it still needs or how far its research has come. Its static
// members are the legend rules that the detail popup and the shop use.
//
// The view (LegendKelmoEntryView.qml) holds one of these as a direct child; the book finds the cells
// under its legend grid and gives each its legendary item.
class LegendKelmoEntry : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  const core::LegendKelmoData* CurrentLegendKelmoData() const { return currentLegendKelmoData; }
  // Shows a legendary item (and no lab reward), then refreshes.
  void SetCurrentLegendKelmoData(const core::LegendKelmoData* legend);
  const core::LabRewardData* CurrentLabRewardData() const { return currentLabRewardData; }
  // Shows a lab reward (and no legendary item), then refreshes.
  void SetCurrentLabRewardData(const core::LabRewardData* reward);
  // Refreshes the cell; the argument has no effect.
  void UpdateLegendKelmoData(bool updateToggle = true);
  void UpdateLabRewardData(bool updateToggle = true);
  // The cell's tap, and its switch's change.
  Q_INVOKABLE void Open();
  Q_INVOKABLE void Toggle(bool on);

  static bool IsLegendKelmoLevelStashed(int level);
  static bool IsLegendKelmoLevelSpawned(int level);
  static bool IsLegendKelmoLevelPlated(int level);
  static bool IsLegendKelmoUnavailable(int level);
  static bool ToggleLegendKelmoLevel(int level, bool on);

 private:
  const core::LegendKelmoData* currentLegendKelmoData = nullptr;
  const core::LabRewardData* currentLabRewardData = nullptr;
};

}  // namespace progression
