#pragma once

#include <QString>

#include "engine/Component.h"

namespace core {
struct CostumeData;
}

namespace progression {

// One cell of the book's costume tab: a costume's picture, its name or padlock, its price and its
// switch. Its static members are the costume rules that the detail popup and the board use.
//
// The view (CostumeEntryView.qml) holds one of these as a direct child; the book finds the cells under
// its costume grid and gives each its costume. The view binds its pictures and texts to the properties
// here and hands taps back to Open, Toggle and OpenPurchase.
class CostumeEntry : public engine::Component {
  Q_OBJECT
  // What the view shows.
  Q_PROPERTY(int costumeId READ CostumeId NOTIFY refreshed)
  Q_PROPERTY(QString imageSprite READ ImageSprite NOTIFY refreshed)
  Q_PROPERTY(bool silhouetteVisible READ SilhouetteVisible NOTIFY refreshed)
  Q_PROPERTY(QString nameText READ NameText NOTIFY refreshed)
  Q_PROPERTY(QString priceText READ PriceText NOTIFY refreshed)
  Q_PROPERTY(bool purchaseButtonVisible READ PurchaseButtonVisible NOTIFY refreshed)
  Q_PROPERTY(bool toggleButtonVisible READ ToggleButtonVisible NOTIFY refreshed)
  Q_PROPERTY(bool toggleOn READ ToggleOn NOTIFY refreshed)
  Q_PROPERTY(bool lockLockedVisible READ LockLockedVisible NOTIFY refreshed)
  Q_PROPERTY(bool lockOpenedVisible READ LockOpenedVisible NOTIFY refreshed)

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

  int CostumeId() const;
  QString ImageSprite() const { return imageSprite; }
  bool SilhouetteVisible() const { return silhouetteVisible; }
  QString NameText() const { return nameText; }
  QString PriceText() const { return priceText; }
  bool PurchaseButtonVisible() const { return purchaseButtonVisible; }
  bool ToggleButtonVisible() const { return toggleButtonVisible; }
  bool ToggleOn() const { return toggleOn; }
  bool LockLockedVisible() const { return lockLockedVisible; }
  bool LockOpenedVisible() const { return lockOpenedVisible; }

 signals:
  void refreshed();

 private:
  bool IsPurchased() const;
  bool IsEnabled() const;
  // The highest level reached is below what the costume asks for.
  bool Locked() const;
  // "Special <item name>", the name of a costume that may be bought but is not yet owned.
  QString PurchasableName() const;
  void OpenDetailPopup();

  const core::CostumeData* currentCostumeData = nullptr;
  // Set while the cell itself sets its switch, so that the switch's handler does nothing.
  bool skipToggleCallback = false;

  QString imageSprite;
  bool silhouetteVisible = true;
  QString nameText;
  QString priceText;
  bool purchaseButtonVisible = false;
  bool toggleButtonVisible = false;
  bool toggleOn = false;
  bool lockLockedVisible = false;
  bool lockOpenedVisible = false;
};

}  // namespace progression
