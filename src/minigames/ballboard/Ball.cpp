/*
 * Runs a ball's life in its column: it draws a type and finds its neighbours on waking, glides to
 * its target each frame, and on removal refills the column from above. The upper and lower links
 * form a chain through the column, and removal depends on its order: add the new top, shift
 * targets down, then unlink. Movement comes from changing target_ alone; Update does the gliding.
 */
#include "minigames/ballboard/Ball.h"

#include <algorithm>
#include <cmath>

#include "core/util/Singleton.h"
#include "engine/Instantiate.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "minigames/ballboard/BallChainRules.h"
#include "minigames/ballboard/BallGroup.h"
#include "minigames/ballboard/SphereGrid.h"

namespace minigames {

void Ball::SetBallType(int type) {
  if (type == ballType_) return;
  ballType_ = type;
  emit ballTypeChanged();
}

void Ball::SetSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  emit selectedChanged();
}

void Ball::Awake() {
  UpdateRefs();
  BallGroup* group = core::Singleton::Get<BallGroup>();
  // The type count comes from ballMaterials, so an empty list or a missing group gives type 0.
  SetBallType(group ? group->DrawBallType(static_cast<int>(ballMaterials.size())) : 0);
}

void Ball::UpdateRefs() {
  const SphereGrid* grid = Grid();
  if (!grid) return;
  const QList<GridPiece*> pieces = grid->Pieces();
  const int index = static_cast<int>(pieces.indexOf(this));
  if (index < 0) return;
  const int n = grid->countInRow;
  SetCoords(ball_chain::CoordsFromIndex(index, n));
  // With six in a row, index 8 is slot (2, 1), its upper ball is index 14 and its lower ball index
  // 2. The edge rows get null.
  upperBall_ = index + n < pieces.size() ? qobject_cast<Ball*>(pieces[index + n]) : nullptr;
  lowerBall_ = index - n >= 0 ? qobject_cast<Ball*>(pieces[index - n]) : nullptr;
  target_ = LocalPosition();
}

void Ball::Update() {
  const auto dt = static_cast<float>(engine::Time::deltaTime);
  SetLocalPosition(ball_chain::SmoothDamp(LocalPosition(), target_, velocity_, targetLocalPositionSmoothTime, dt));
  if (selected_) {
    selectionAngle_ = std::fmod(selectionAngle_ + kSelectionTurnDegreesPerSec * dt, 360.0);
    emit selectionAngleChanged();
  }
  rootScale = ball_chain::EasedScale(rootScaleRatio, rootScaleRange);
  // The ratio falls while selected and rises otherwise; at speed 2 the full change takes half a
  // second.
  rootScaleRatio = std::clamp(rootScaleRatio + (selected_ ? -1.0f : 1.0f) * rootScaleSpeed * dt, 0.0f, 1.0f);
  if (QQuickItem* item = Item()) item->setScale(rootScale);
}

void Ball::OnDestroyBall() {
  if (removed_) return;
  // The new ball must be linked before the collapse, so that it too moves down one slot.
  InstantiateNewTopBall();
  CollapseUpperBallRecursively(this);
  DestroyThisBall();
}

void Ball::InstantiateNewTopBall() {
  Ball* top = this;
  while (top->upperBall_)
    top = top->upperBall_;
  BallGroup* group = core::Singleton::Get<BallGroup>();
  QQuickItem* column = top->Item() ? top->Item()->parentItem() : nullptr;
  if (!group || !column) return;
  QQuickItem* made = engine::Instantiate(group->BallTemplate(), column);
  Ball* ball = ComponentOn<Ball>(made);
  if (!ball) {
    if (made) engine::Destroy(made);
    return;
  }
  // One slot above the top, as far above it as the top stands above its neighbour below.
  QVector2D rise(0, 1);
  if (top->lowerBall_) {
    rise = top->LocalPosition() - top->lowerBall_->LocalPosition();
  } else if (const SphereGrid* grid = Grid()) {
    rise = QVector2D(0, grid->SlotStep().y());
  }
  ball->SetCoords(top->Coords() + QPoint(0, 1));
  ball->SetLocalPosition(top->LocalPosition() + rise);
  // The target starts at the ball's own place; the collapse then replaces it with the old top's
  // target, which makes the ball slide in.
  ball->target_ = ball->LocalPosition();
  ball->velocity_ = QVector2D();
  ball->lowerBall_ = top;
  ball->upperBall_ = nullptr;
  top->upperBall_ = ball;
  ball->PlaceItem();
}

void Ball::CollapseUpperBallRecursively(Ball* ball) {
  Ball* upper = ball->upperBall_;
  if (!upper) return;
  // The recursion goes first so that the highest ball moves first: each ball copies the target and
  // slot of the one below before those are overwritten.
  CollapseUpperBallRecursively(upper);
  upper->target_ = ball->target_;
  upper->SetCoords(ball->Coords());
}

void Ball::DestroyThisBall() {
  if (lowerBall_) lowerBall_->upperBall_ = upperBall_;
  if (upperBall_) upperBall_->lowerBall_ = lowerBall_;
  upperBall_ = nullptr;
  lowerBall_ = nullptr;
  // The item outlives this call until the end of the frame, so the flag stops a second removal
  // from adding another ball.
  removed_ = true;
  SetSelected(false);
  if (QQuickItem* item = Item()) engine::Destroy(item);
}

}  // namespace minigames
