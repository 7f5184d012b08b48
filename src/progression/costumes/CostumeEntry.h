#pragma once

#include "engine/Component.h"

namespace core {
struct CostumeData;
}

namespace progression {

// One cell of the book's costume tab: a costume's picture, its name or padlock, its price and its
// switch. Its static members are the costume rules that the detail popup and the board use.
//
// The view (CostumeEntryView.qml) holds one of these as a direct child; the book finds the cells under
// its costume grid and gives each its costume.
class CostumeEntry : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  const core::CostumeData* CurrentCostumeData() const { return currentCostumeData; }
  // Shows a costume (null: none) and refreshes the cell.
  void SetCurrentCostumeData(const core::CostumeData* costume);
  Q_INVOKABLE void UpdateCostumeData();
  // The cell's tap, and its switch's change.
  Q_INVOKABLE void Open();
  Q_INVOKABLE void Toggle(bool on);
  // Buys the costume shown; false when it could not.
  bool Purchase();

  static bool IsEnabledCostumeId(int id);
  static bool IsEnabledCostumeKelmoLevel(int level);
  static void ToggleCostumeId(int id, bool on);

 private:
  const core::CostumeData* currentCostumeData = nullptr;
};

}  // namespace progression
