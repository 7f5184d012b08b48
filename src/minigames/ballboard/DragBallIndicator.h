#pragma once

#include <QPointer>
#include <QQuickItem>

#include "minigames/ballboard/GridPiece.h"

namespace minigames {

// The chain's marks on one slot: the dot on the slot and the four links that leave it, towards +x,
// +x+y, +y and -x+y. Together the indicators hold one link for every pair of neighbouring slots.
class DragBallIndicator : public GridPiece {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* vertex MEMBER vertex)
  Q_PROPERTY(QQuickItem* dirEdgeX MEMBER dirEdgeX)
  Q_PROPERTY(QQuickItem* dirEdgeXy MEMBER dirEdgeXy)
  Q_PROPERTY(QQuickItem* dirEdgeY MEMBER dirEdgeY)
  Q_PROPERTY(QQuickItem* dirEdgeMxy MEMBER dirEdgeMxy)

 public:
  using GridPiece::GridPiece;

  QPointer<QQuickItem> vertex;
  QPointer<QQuickItem> dirEdgeX;
  QPointer<QQuickItem> dirEdgeXy;
  QPointer<QQuickItem> dirEdgeY;
  QPointer<QQuickItem> dirEdgeMxy;

  // The slot from the sibling index.
  void UpdateRefs();
  void HideAll();

 protected:
  void Awake() override {
    UpdateRefs();
    HideAll();
  }
};

}  // namespace minigames
