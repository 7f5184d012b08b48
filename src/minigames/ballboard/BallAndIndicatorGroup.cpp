/*
 * Turns the grid's measures into pixels with the board scale, and item points back into grid
 * units. Without a grid, a cell and a slot step count as 1.
 */
#include "minigames/ballboard/BallAndIndicatorGroup.h"

#include <algorithm>

namespace minigames {

void BallAndIndicatorGroup::SetBoardScale(QVector2D scale) {
  if (scale == scale_) return;
  scale_ = scale;
  emit boardScaleChanged();
}

double BallAndIndicatorGroup::BallSize() const {
  const float cell = ballGroupSphereGrid ? ballGroupSphereGrid->scale : 1;
  // The smaller scale keeps the ball round and within its slot: a cell of 1 at scale (40, 50)
  // gives 40.
  return cell * std::min(scale_.x(), scale_.y());
}

double BallAndIndicatorGroup::SlotStepX() const {
  return (ballGroupSphereGrid ? ballGroupSphereGrid->SlotStep().x() : 1) * scale_.x();
}

double BallAndIndicatorGroup::SlotStepY() const {
  return (ballGroupSphereGrid ? ballGroupSphereGrid->SlotStep().y() : 1) * scale_.y();
}

QVector2D BallAndIndicatorGroup::ItemToLocal(QPointF point) const {
  // Undoes LocalToItem, with 0 on an axis whose scale is 0 instead of a division by zero.
  return {scale_.x() != 0 ? static_cast<float>(point.x()) / scale_.x() : 0,
          scale_.y() != 0 ? static_cast<float>(-point.y()) / scale_.y() : 0};
}

}  // namespace minigames
