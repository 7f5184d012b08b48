/*
 * Keeps a piece's slot coordinates and moves its item to match its local position, finding the
 * grid on the parent item and the board group further up.
 */
#include "minigames/ballboard/GridPiece.h"

#include "minigames/ballboard/BallAndIndicatorGroup.h"
#include "minigames/ballboard/SphereGrid.h"

namespace minigames {

void GridPiece::SetCoords(QPoint coords) {
  if (coords == coords_) return;
  coords_ = coords;
  emit coordsChanged();
}

SphereGrid* GridPiece::Grid() const {
  const QQuickItem* item = Item();
  return item ? ComponentOn<SphereGrid>(item->parentItem()) : nullptr;
}

int GridPiece::SiblingIndex() const {
  const SphereGrid* grid = Grid();
  return grid ? static_cast<int>(grid->Pieces().indexOf(const_cast<GridPiece*>(this))) : -1;
}

void GridPiece::PlaceItem() {
  QQuickItem* item = Item();
  if (!item) return;
  // Searched for until found, then kept; the guarded pointer becomes null if the group is
  // destroyed, which starts the search again.
  if (!group_) group_ = ComponentAbove<BallAndIndicatorGroup>(item->parentItem());
  if (!group_) return;
  QPointF centre = group_->LocalToItem(localPosition_);
  if (QQuickItem* groupItem = group_->Item(); groupItem && item->parentItem() != groupItem)
    centre = item->parentItem()->mapFromItem(groupItem, centre);
  // An item's position is its top-left corner, so half its size is taken off.
  item->setPosition(centre - QPointF(item->width() / 2, item->height() / 2));
}

}  // namespace minigames
