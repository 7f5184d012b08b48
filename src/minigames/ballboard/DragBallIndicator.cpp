/*
 * Gives each indicator its slot from its sibling order and hides its marks, skipping those not
 * set. The slot stays unchanged while there is no grid or valid index.
 */
#include "minigames/ballboard/DragBallIndicator.h"

#include "minigames/ballboard/BallChainRules.h"
#include "minigames/ballboard/SphereGrid.h"

namespace minigames {

void DragBallIndicator::UpdateRefs() {
  const int index = SiblingIndex();
  const SphereGrid* grid = Grid();
  if (index >= 0 && grid) SetCoords(ball_chain::CoordsFromIndex(index, grid->countInRow));
}

void DragBallIndicator::HideAll() {
  for (QQuickItem* item : {vertex.data(), dirEdgeX.data(), dirEdgeXy.data(), dirEdgeY.data(), dirEdgeMxy.data()})
    if (item) item->setVisible(false);
}

}  // namespace minigames
