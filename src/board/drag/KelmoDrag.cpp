/*
 * Moves an item under the finger, splits it when the drag turns into a shake, and gathers what
 * lies near a drop. A press stores two anchors; each movement places the item from them and goes
 * on to the shake, whose outcome can replace the item by two halves. The press has to come first,
 * because beginning a drag already moves the item by the anchors.
 */
#include "board/drag/KelmoDrag.h"

#include <cmath>

#include "board/features/IOrderPlateRect.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/placement/WorldSpace.h"
#include "engine/Time.h"

namespace board {

namespace {
IKelmoSpawner* Hub() {
  return KelmoSpawner::Instance.Get();
}
}  // namespace

Kelmo* KelmoDrag::GetKelmo() const {
  return kelmo;
}
void KelmoDrag::SetKelmo(Kelmo* value) {
  kelmo = value;
}
QObject* KelmoDrag::KelmoObject() const {
  return kelmo;
}
void KelmoDrag::SetKelmoObject(QObject* object) {
  kelmo = qobject_cast<Kelmo*>(object);
}

// Depth is ignored. Offsets of 99 across and 59 up are near, while 100 across is not, whatever the
// height.
bool KelmoDrag::IsNear(QVector3D a, QVector3D b) {
  return std::abs(a.x() - b.x()) < KelmoNearThresholdX && std::abs(a.y() - b.y()) < KelmoNearThresholdY;
}

// --- pointer handlers ---

void KelmoDrag::OnPointerDown(KelmoPointerEvent& eventData) {
  if (!Hub() || !kelmo || !kelmo->Rt()) return;
  pointerDownWorldPosition = WorldSpace::ScreenToWorld(eventData.position, kelmo->Rt());
  rtPositionAtPointerDown = WorldSpace::CentreOf(kelmo->Rt());
}

void KelmoDrag::OnBeginDrag(KelmoPointerEvent& eventData) {
  if (!Hub() || dragging) return;
  dragging = true;
  if (kelmo) kelmo->dragged = true;
  SetDraggedPosition(eventData);
  shake.Begin();
}

QVector3D KelmoDrag::SetDraggedPosition(const KelmoPointerEvent& eventData) {
  QQuickItem* rt = kelmo ? kelmo->Rt() : nullptr;
  if (!rt || !rt->parentItem()) return {};
  const QVector3D finger = WorldSpace::ScreenToWorld(eventData.position, rt);
  const QVector3D before = WorldSpace::CentreOf(rt);
  // Placing from the anchors instead of adding up movements keeps rounding errors from building
  // up. With the press at x 100 and the centre at 90, a finger at 130 puts the centre at 120.
  WorldSpace::SetCentre(rt, rtPositionAtPointerDown + (finger - pointerDownWorldPosition));
  return WorldSpace::CentreOf(rt) - before;
}

void KelmoDrag::OnDrag(KelmoPointerEvent& eventData) {
  if (!Hub()) return;
  const QVector3D delta = SetDraggedPosition(eventData);
  if (!kelmo) return;
  switch (shake.OnDragDelta(delta, kelmo->GetLocalPosition(), engine::Time::time)) {
    case KelmoShake::Outcome::Emergency:
      if (kelmo->Level() == 1) {
        if (QQuickItem* emergency = Hub()->UserEmergency()) emergency->setVisible(true);
      }
      break;
    case KelmoShake::Outcome::Split: {
      const QVector3D direction = delta.length() > 1e-5f ? delta.normalized() : QVector3D();
      // A refused split keeps the recorded reversals, so the next fast one asks again. That is how
      // a level-1 item, which CanBeSplit turns down, can reach the Emergency count.
      kelmo->ExecuteSplit(eventData, direction, kelmo);
      break;
    }
    case KelmoShake::Outcome::None:
      break;
  }
}

void KelmoDrag::OnEndDrag(KelmoPointerEvent&) {
  if (Hub()) ProcessEndDrag();
}

void KelmoDrag::ProcessEndDrag() {
  IKelmoSpawner* hub = Hub();
  if (kelmo && kelmo->Level() >= 1) {
    if (kelmo->toBeDestroyed) {
      nearKelmoObjects.clear();
      nearOrderPlateObjects.clear();
    } else if (hub) {
      const QVector3D p = kelmo->GetLocalPosition();
      nearKelmoObjects.clear();
      for (Kelmo* other : hub->GetKelmoList()) {
        if (other != kelmo && IsNear(other->GetLocalPosition(), p)) nearKelmoObjects.emplace_back(other);
      }
      nearOrderPlateObjects.clear();
      const IOrderPlateRect* plates = hub->OrderPlateRect();
      if (plates && plates->Running() && kelmo->Rt()) {
        // Plates are tested against the item's centre, not the finger, which may hold the item off
        // centre.
        const QPointF screen = WorldSpace::WorldToScreen(WorldSpace::CentreOf(kelmo->Rt()), kelmo->Rt());
        for (IOrderPlate* plate : plates->OrderPlateList()) {
          if (plate->ContainsScenePoint(screen)) nearOrderPlateObjects.push_back(plate);
        }
      }
    }
  }
  dragging = false;
  if (kelmo) {
    kelmo->dragged = false;
    kelmo->walking = true;
    kelmo->NotifyEndDrag();
  }
}

// --- splits ---

bool KelmoDrag::CanBeSafelyDespawned(const Kelmo* kelmo) {
  IKelmoSpawner* hub = Hub();
  if (!kelmo || !hub) return false;
  if (kelmo->Level() < hub->LastKelmoLevel()) return true;
  // With 7 as the highest level, one of two level-7 items may go, but a single one has to stay.
  return hub->GetKelmoListByLevel(kelmo->Level()).Count() > 1;
}

bool KelmoDrag::CanBeSplit(const Kelmo* kelmo) {
  return CanBeSafelyDespawned(kelmo) && kelmo->Level() > 1 && !kelmo->IsMutant();
}

void KelmoDrag::ExecuteSplit(KelmoPointerEvent& eventData, QVector3D dragDeltaNormalized, Kelmo* kelmo) {
  IKelmoSpawner* hub = Hub();
  if (!kelmo || kelmo->toBeAutoMerged || kelmo->toBeDestroyed || kelmo->IsMutant() || !hub) return;
  if (!hub->CanSpawnKelmo(true) || !CanBeSplit(kelmo)) return;
  KelmoDrag* handler = kelmo->KelmoDragHandler();
  if (!handler) return;

  const QVector3D centre = handler->shake.Centre();
  // The shake yields a squared distance: 3600 gives a swing of 60, so the second half lands 30
  // from the centre.
  const float swing = std::sqrt(handler->shake.GreatestSquaredDistanceFrom(centre));
  // The item's handler, position and level are still read below, so this call must not free the
  // item at once.
  hub->DespawnKelmo(kelmo, false, false);
  // If no first half with a handler appears, this stays null and the touch surface sends no
  // further drag events.
  eventData.pointerDrag = nullptr;
  handler->ProcessEndDrag();

  const QVector3D here = kelmo->GetLocalPosition();
  const int level = kelmo->Level() - 1;
  Kelmo* first = hub->SpawnKelmoAtLocalPos(level, KelmoSpawnType::ManualSplit, here, 0, 2, true, false);
  // The second half lands on the far side of the shake's centre, against the drag, at half its swing.
  Kelmo* second = hub->SpawnKelmoAtLocalPos(level, KelmoSpawnType::ManualSplit,
                                            centre - dragDeltaNormalized * (swing * 0.5f), 1, 2, false, false);
  if (first && first->KelmoDragHandler()) {
    KelmoDrag* next = first->KelmoDragHandler();
    eventData.pointerDrag = next;
    // Replaying the press gives the new handler anchors for its own item before the drag begins.
    // Its shake starts empty, so another split takes three new reversals.
    next->OnPointerDown(eventData);
    next->OnBeginDrag(eventData);
  }
  if (first) first->SetAutoMergeCooltime(Kelmo::kSplitAutoMergeCooltimeSec);
  if (second) second->SetAutoMergeCooltime(Kelmo::kSplitAutoMergeCooltimeSec);
}

}  // namespace board
