#pragma once

#include <vector>

#include <QPointer>
#include <QVector3D>

#include "board/drag/KelmoPointerEvent.h"
#include "board/drag/KelmoShake.h"
#include "engine/Component.h"

namespace board {

class IOrderPlate;
class Kelmo;

// The player's hand on one item: moves it under the finger, watches the drag for a shake that splits
// it, and on release collects what lies under the drop for the item's merge rule (Kelmo::NotifyEndDrag).
// The board's touch surface calls the four pointer handlers; without a hub they do nothing.
class KelmoDrag : public engine::Component {
  Q_OBJECT
  // The item this handler moves (a Kelmo).
  Q_PROPERTY(QObject* kelmo READ KelmoObject WRITE SetKelmoObject)

 public:
  // Half the width and height of the box around the drop point in which another item is near (board units).
  static constexpr float KelmoNearThresholdX = 100;
  static constexpr float KelmoNearThresholdY = 60;

  using engine::Component::Component;
  // The handler has no step of its own: it stays out of the frame loop, which a board of thousands
  // of items would otherwise walk through for nothing.
  void componentComplete() override {}

  // --- pointer handlers ---
  void OnPointerDown(KelmoPointerEvent& eventData);
  void OnBeginDrag(KelmoPointerEvent& eventData);
  void OnDrag(KelmoPointerEvent& eventData);
  void OnEndDrag(KelmoPointerEvent& eventData);
  // Fills the near lists of the drop and lets the item decide; ends the drag.
  void ProcessEndDrag();

  bool Dragging() const { return dragging; }
  Kelmo* GetKelmo() const;
  void SetKelmo(Kelmo* value);
  const KelmoShake& Shake() const { return shake; }
  // Items and order plates under the last drop.
  const std::vector<QPointer<Kelmo>>& NearKelmoObjects() const { return nearKelmoObjects; }
  const std::vector<IOrderPlate*>& NearOrderPlateObjects() const { return nearOrderPlateObjects; }

  // --- the rules of a split ---
  // Two board positions lie within the merge box of each other (strictly).
  static bool IsNear(QVector3D a, QVector3D b);
  // Taking the item away loses no level the board has reached: below the highest level, or not the
  // only item of it.
  static bool CanBeSafelyDespawned(const Kelmo* kelmo);
  static bool CanBeSplit(const Kelmo* kelmo);
  // Turns a shaken item into two of the level below; the finger goes on dragging the first half.
  static void ExecuteSplit(KelmoPointerEvent& eventData, QVector3D dragDeltaNormalized, Kelmo* kelmo);

 private:
  QObject* KelmoObject() const;
  void SetKelmoObject(QObject* object);
  // Moves the item with the finger, keeping its offset; the movement in world space.
  QVector3D SetDraggedPosition(const KelmoPointerEvent& eventData);

  QPointer<Kelmo> kelmo;
  KelmoShake shake;
  std::vector<IOrderPlate*> nearOrderPlateObjects;
  std::vector<QPointer<Kelmo>> nearKelmoObjects;
  QVector3D pointerDownWorldPosition;
  QVector3D rtPositionAtPointerDown;
  bool dragging = false;
};

}  // namespace board
