/*
 * Moves the stain's item with the pointer in scene coordinates, then clamps its centre into the
 * parent area in local coordinates on release. The flag goes up at the first move, not at the
 * press, so a plain tap can still wipe the stain.
 */
#include "board/stain/StainDrag.h"

#include <algorithm>

#include "board/effects/BoardSpace.h"

namespace board {

void StainDrag::OnBeginDrag() {}

void StainDrag::OnDrag(QPointF scenePoint) {
  QQuickItem* item = StainItem();
  if (!item) return;
  if (!isDrag) {
    isDrag = true;
    emit dragChanged();
  }
  // The stain's centre follows the finger.
  BoardSpace::SetWorldCentre(item, scenePoint);
}

void StainDrag::OnEndDrag() {
  QQuickItem* item = StainItem();
  if (item && item->parentItem()) {
    const QQuickItem* area = item->parentItem();
    BoardSpace::SetLocalPosition(item, ClampedIntoArea(BoardSpace::LocalPosition(item), area->width(), area->height()));
  }
  if (isDrag) {
    isDrag = false;
    emit dragChanged();
  }
}

// In a 400 x 300 area, (250, -100) becomes (200, -100); z is kept.
QVector3D StainDrag::ClampedIntoArea(QVector3D local, double widthUnits, double heightUnits) {
  const auto halfW = static_cast<float>(widthUnits / 2);
  const auto halfH = static_cast<float>(heightUnits / 2);
  return QVector3D(std::clamp(local.x(), -halfW, halfW), std::clamp(local.y(), -halfH, halfH), local.z());
}

}  // namespace board
