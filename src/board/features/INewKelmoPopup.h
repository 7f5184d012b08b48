#pragma once

namespace progression {
class CostumeEntry;
class KelmoBookEntry;
class LegendKelmoEntry;
}  // namespace progression

namespace board {

// What the board uses of the item detail popup, which a new highest level opens.
class INewKelmoPopup {
 public:
  virtual ~INewKelmoPopup() = default;

  // Shows a level (0 is ignored); `first` marks a level reached for the first time. The three cells are
  // the book or costume entries the popup was opened from, or null.
  virtual void Open(int level, bool first, int costumeId, progression::CostumeEntry* currentCostumeEntry,
                    progression::LegendKelmoEntry* currentLegendKelmoEntry,
                    progression::KelmoBookEntry* currentKelmoBookEntry) = 0;
  virtual bool IsOpen() const = 0;
  // The level it shows.
  virtual int Level() const = 0;
  // Rewrites the greatest age of the shown level.
  virtual void UpdateMaxAge() = 0;
  // Shows or hides the merge-protection switches as the option and the board allow.
  virtual void UpdateToggleMergeGroup() = 0;
  // The costume or legend cell it was opened from, if any.
  virtual progression::CostumeEntry* CurrentCostumeEntry() const = 0;
  virtual progression::LegendKelmoEntry* CurrentLegendKelmoEntry() const = 0;
  // Sets the popup's costume-or-legend switch; a cell whose own switch changed keeps the popup in step.
  virtual void SetToggleCostumeOrLegendKelmoIsOn(bool on) = 0;
};

}  // namespace board
