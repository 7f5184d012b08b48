#pragma once

#include <QString>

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
// under its legend grid and gives each its legendary item. The view binds to the properties here and
// hands its tap and its switch back to Open and Toggle.
class LegendKelmoEntry : public engine::Component {
  Q_OBJECT
  // What the view shows.
  Q_PROPERTY(int recipeNumber READ RecipeNumber NOTIFY refreshed)
  Q_PROPERTY(QString imageSprite READ ImageSprite NOTIFY refreshed)
  Q_PROPERTY(bool silhouetteVisible READ SilhouetteVisible NOTIFY refreshed)
  Q_PROPERTY(QString nameText READ NameText NOTIFY refreshed)
  Q_PROPERTY(bool toggleButtonVisible READ ToggleButtonVisible NOTIFY refreshed)
  Q_PROPERTY(bool toggleOn READ ToggleOn NOTIFY refreshed)
  Q_PROPERTY(bool lockLockedVisible READ LockLockedVisible NOTIFY refreshed)
  Q_PROPERTY(bool lockOpenedVisible READ LockOpenedVisible NOTIFY refreshed)
  Q_PROPERTY(bool progressVisible READ ProgressVisible NOTIFY refreshed)
  Q_PROPERTY(QString progressText READ ProgressText NOTIFY refreshed)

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

  // Where the cell's legendary item is; false without one.
  bool IsStashed() const;
  bool IsSpawned() const;
  bool IsPlated() const;
  bool IsStashedOrSpawned() const { return IsStashed() || IsSpawned(); }

  static bool IsLegendKelmoLevelStashed(int level);
  static bool IsLegendKelmoLevelSpawned(int level);
  static bool IsLegendKelmoLevelPlated(int level);
  static bool IsLegendKelmoUnavailable(int level);
  static bool ToggleLegendKelmoLevel(int level, bool on);

  // The recipe number of the item or reward shown (its level or id, made positive); 0 without one.
  int RecipeNumber() const;
  QString ImageSprite() const { return imageSprite; }
  bool SilhouetteVisible() const { return silhouetteVisible; }
  QString NameText() const { return nameText; }
  bool ToggleButtonVisible() const { return toggleButtonVisible; }
  bool ToggleOn() const { return toggleOn; }
  bool LockLockedVisible() const { return lockLockedVisible; }
  bool LockOpenedVisible() const { return lockOpenedVisible; }
  bool ProgressVisible() const { return progressVisible; }
  QString ProgressText() const { return progressText; }

 signals:
  void refreshed();

 private:
  // Sets the switch without running its handler, and tells the view.
  void ShowToggle(bool on);

  const core::LegendKelmoData* currentLegendKelmoData = nullptr;
  const core::LabRewardData* currentLabRewardData = nullptr;
  bool skipToggleCallback = false;

  QString imageSprite;
  bool silhouetteVisible = true;
  QString nameText;
  bool toggleButtonVisible = false;
  bool toggleOn = false;
  bool lockLockedVisible = false;
  bool lockOpenedVisible = false;
  bool progressVisible = false;
  QString progressText;
};

}  // namespace progression
