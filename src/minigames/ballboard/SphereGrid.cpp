/*
 * Computes slot centres for a square grid and puts the child pieces on them in sibling order, so
 * the order of the child items alone decides which piece gets which slot.
 */
#include "minigames/ballboard/SphereGrid.h"

#include "minigames/ballboard/BallChainRules.h"
#include "minigames/ballboard/GridPiece.h"

namespace minigames {

float SphereGrid::TotalWidth() const {
  return ball_chain::TotalLength(scale, padding.x(), countInRow);
}

float SphereGrid::TotalHeight() const {
  return ball_chain::TotalLength(scale, padding.y(), countInRow);
}

QVector2D SphereGrid::SlotLocalPosition(QPoint coords) const {
  // With scale 1, no padding and a total width of 6, column 0 has its centre at -2.5 and column 5
  // at 2.5.
  return {coords.x() * (scale + padding.x()) - TotalWidth() / 2 + scale / 2,
          coords.y() * (scale + padding.y()) - TotalHeight() / 2 + scale / 2};
}

QList<GridPiece*> SphereGrid::Pieces() const {
  QList<GridPiece*> pieces;
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  if (!item) return pieces;
  // Children without a piece are skipped and use up no index.
  for (QQuickItem* child : item->childItems())
    if (GridPiece* piece = ComponentOn<GridPiece>(child)) pieces.push_back(piece);
  return pieces;
}

void SphereGrid::AlignChildren() {
  const QList<GridPiece*> pieces = Pieces();
  for (int i = 0; i < pieces.size(); ++i) {
    const QPoint slot = ball_chain::CoordsFromIndex(i, countInRow);
    pieces[i]->SetLocalPosition(SlotLocalPosition(slot));
    if (QQuickItem* item = pieces[i]->Item())
      item->setObjectName(QStringLiteral("%1 [%2,%3]").arg(childName).arg(slot.x()).arg(slot.y()));
  }
}

}  // namespace minigames
