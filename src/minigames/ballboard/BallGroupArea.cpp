/*
 * Fits the ball board to the item this component sits on. The item's corners go from window points
 * to the camera's world, where their difference gives the size to fill and their middle the place.
 * The result depends on the camera's current view, so the fit must be repeated after that view
 * changes.
 */
#include "minigames/ballboard/BallGroupArea.h"

#include <cmath>

#include <QQuickItem>

#include "core/util/Singleton.h"
#include "engine/Log.h"
#include "minigames/ballboard/BallAndIndicatorGroup.h"
#include "minigames/ballboard/BoardCamera.h"

namespace minigames {

void BallGroupArea::GetScreenPointCorners(QPointF& lowerLeft, QPointF& upperRight) const {
  // The rect's item is laid out by anchors, which hold at once; nothing waits for a rendered frame.
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  // Without an item the outputs stay as the caller set them.
  if (!item) return;
  lowerLeft = item->mapToScene(QPointF(0, item->height()));
  upperRight = item->mapToScene(QPointF(item->width(), 0));
}

void BallGroupArea::AdjustScaleAndPos() {
  if (!boardCamera) return;
  QPointF lowerLeftScreen;
  QPointF upperRightScreen;
  GetScreenPointCorners(lowerLeftScreen, upperRightScreen);
  const QPointF lowerLeft = boardCamera->ScreenToWorld(lowerLeftScreen);
  const QPointF upperRight = boardCamera->ScreenToWorld(upperRightScreen);
  const QPointF delta = upperRight - lowerLeft;
  engine::Log::Info(QStringLiteral("Area Delta: (%1, %2)").arg(delta.x()).arg(delta.y()));

  BallAndIndicatorGroup* group = core::Singleton::Get<BallAndIndicatorGroup>();
  if (!group || !group->Item() || !group->Item()->parentItem() || !group->BallGroupSphereGrid()) return;
  QQuickItem* item = group->Item();
  const QPointF middle = boardCamera->WorldToScreen((lowerLeft + upperRight) / 2);
  // The group's origin goes to the centre, so grid point (0, 0) lands in the middle of the rect.
  item->setPosition(item->parentItem()->mapFromScene(middle));
  const SphereGrid& grid = *group->BallGroupSphereGrid();
  // Each axis is fitted alone: 600 units across a grid 6 wide give a scale of 100. The scale is
  // replaced, so repeated calls don't add up.
  group->SetBoardScale({static_cast<float>(std::abs(delta.x()) / grid.TotalWidth()),
                        static_cast<float>(std::abs(delta.y()) / grid.TotalHeight())});
}

}  // namespace minigames
