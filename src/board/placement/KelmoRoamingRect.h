#pragma once

#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVector3D>

#include "engine/Component.h"

namespace board {

// Sits on the rectangle the items roam in. The items only read its size; it also keeps a grid of cells
// free of stains, from which a random free point near a position can be drawn (a preview tool of the
// board's layout uses it). World rectangles here are y-up: a rectangle's y is its bottom edge.
class KelmoRoamingRect : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rt MEMBER rt)
  Q_PROPERTY(QQuickItem* stainSpawnRect MEMBER stainSpawnRect)
  Q_PROPERTY(double segX MEMBER segX)
  Q_PROPERTY(double segY MEMBER segY)

 public:
  struct RectBool {
    QRectF rect;
    bool valid = false;
  };

  using engine::Component::Component;

  void UpdateGrid();
  // A random point of a free cell within `maxDistance` of a world position, clamped into that range;
  // the position itself, clamped into the area, when no free cell is near.
  QVector3D GetRandomWorldPosition(QVector3D currentWorldPos, float maxDistance);
  const std::vector<RectBool>& SampleRectBoolList() const { return sampleRectBoolList; }

  QPointer<QQuickItem> rt;
  QPointer<QQuickItem> stainSpawnRect;
  double segX = 10;
  double segY = 10;

 protected:
  void Start() override { UpdateGrid(); }

 private:
  QRectF rangeRect;
  std::vector<RectBool> sampleRectBoolList;
  QRectF sampleWorldRect;
};

}  // namespace board
