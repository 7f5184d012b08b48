#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

#include "engine/Component.h"

namespace board {

// Lets the player move a stain by dragging it; on release it is pulled back inside the stain area. A
// stain being dragged cannot be wiped.
class StainDrag : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool isDrag READ DragStatus NOTIFY dragChanged)

 public:
  using engine::Component::Component;

  bool DragStatus() const { return isDrag; }

  // The pointer handlers of the stain's template, with the pointer in scene coordinates.
  Q_INVOKABLE void OnBeginDrag();
  Q_INVOKABLE void OnDrag(QPointF scenePoint);
  Q_INVOKABLE void OnEndDrag();

  // A stain centre outside a w x h area around the origin is clamped back onto its edge.
  static QVector3D ClampedIntoArea(QVector3D local, double widthUnits, double heightUnits);

 signals:
  void dragChanged();

 private:
  QQuickItem* StainItem() const { return qobject_cast<QQuickItem*>(Owner()); }

  bool isDrag = false;
};

}  // namespace board
