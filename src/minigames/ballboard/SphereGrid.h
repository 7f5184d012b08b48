#pragma once

#include <QList>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QVector2D>

#include "engine/Component.h"

namespace minigames {

class GridPiece;

// The first component of type T placed directly on `item` (declared inside it).
template <class T>
T* ComponentOn(const QObject* item) {
  if (!item) return nullptr;
  for (QObject* child : item->children())
    if (T* found = qobject_cast<T*>(child)) return found;
  return nullptr;
}

// The first component of type T on `item` or on one of the items above it.
template <class T>
T* ComponentAbove(const QQuickItem* item) {
  for (; item; item = item->parentItem())
    if (T* found = ComponentOn<T>(item)) return found;
  return nullptr;
}

// Lays pieces out on a square grid: `countInRow` cells of size `scale` in grid units, `padding` between
// them, centred on the grid's origin with y up. Children count row by row from the bottom-left.
class SphereGrid : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int countInRow MEMBER countInRow)
  Q_PROPERTY(QVector2D padding MEMBER padding)
  Q_PROPERTY(float scale MEMBER scale)
  Q_PROPERTY(QString childName MEMBER childName)

 public:
  using engine::Component::Component;

  int countInRow = 6;
  QVector2D padding;
  float scale = 1;
  QString childName = QStringLiteral("Ball");

  float TotalWidth() const;
  float TotalHeight() const;
  // Centre of a slot in grid units.
  QVector2D SlotLocalPosition(QPoint coords) const;
  // The distance from one slot's centre to the next, in grid units.
  QVector2D SlotStep() const { return {scale + padding.x(), scale + padding.y()}; }

  // The pieces on this grid, in sibling order.
  QList<GridPiece*> Pieces() const;
  // Puts every piece on the slot of its sibling index at the grid's scale and names it
  // "childName [column,row]". The scene lays its pieces out with it once, at creation.
  void AlignChildren();

 protected:
  void Awake() override { AlignChildren(); }
};

}  // namespace minigames
