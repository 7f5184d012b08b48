/*
 * Turns pointer input into moves on the ball board. Update first gives way to open popups, then
 * hands the frame to the drag or the hammer handler; both find the ball under the pointer with
 * BallAt. Dragging grows or shortens the ball stack through TryPushBall, and the first frame
 * without a held pointer resolves it. The indicators and the balls' selected state are changed
 * together with the stack, and DeselectAllDraggedBalls resets all three.
 */
#include "minigames/ballboard/UserInputController.h"

#include <algorithm>
#include <cmath>

#include <QQuickItem>

#include "core/util/Singleton.h"
#include "engine/Input.h"
#include "minigames/ballboard/Ball.h"
#include "minigames/ballboard/BallChainRules.h"
#include "minigames/ballboard/BallGroup.h"
#include "minigames/ballboard/BoardCamera.h"
#include "minigames/ballboard/DragIndicatorGroup.h"
#include "minigames/ballboard/SphereGrid.h"
#include "shell/popup/BackButtonHandler.h"

namespace minigames {

namespace {

using engine::Input;

// A finger counts as the pointer as well as the mouse's first button.
bool PointerHeld() {
  if (Input::GetMouseButton(0)) return true;
  return std::ranges::any_of(Input::Touches(),
                             [](const Input::Touch& t) { return t.phase != Input::TouchPhase::Ended; });
}

bool PointerReleased() {
  if (Input::GetMouseButtonUp(0)) return true;
  return std::ranges::any_of(Input::Touches(),
                             [](const Input::Touch& t) { return t.phase == Input::TouchPhase::Ended; });
}

QPointF PointerPosition() {
  const auto& touches = Input::Touches();
  return touches.empty() ? Input::MousePosition() : touches.front().position;
}

}  // namespace

void UserInputController::SetBoardInputMode(BoardInputMode mode) {
  // Runs while the mode is still Drag, so chainChanged is emitted before inputModeChanged.
  if (boardInputMode_ == BoardInputMode::Drag && mode == BoardInputMode::Hammer) DeselectAllDraggedBalls();
  if (mode == boardInputMode_) return;
  boardInputMode_ = mode;
  emit inputModeChanged();
}

void UserInputController::Start() {
  if (!dragIndicatorGroup) dragIndicatorGroup = DragIndicatorGroup::RefSlow();
}

void UserInputController::Update() {
  const shell::BackButtonHandler* popups = shell::BackButtonHandler::Instance.Get();
  if (popups && popups->Depth() > 0) {
    // A release counts as well as a hold, so the tap that closes a popup is still remembered in
    // the next frame.
    if (PointerHeld() || PointerReleased()) pointerTakenByPopup_ = true;
    DeselectAllDraggedBalls();
    return;
  }
  if (pointerTakenByPopup_) {
    // The frame that clears the flag returns too, so a release seen in it cannot strike a ball in
    // hammer mode.
    if (!PointerHeld()) pointerTakenByPopup_ = false;
    return;
  }
  if (boardInputMode_ == BoardInputMode::Drag) {
    UpdateDrag();
  } else {
    UpdateHammer();
  }
}

void UserInputController::UpdateDrag() {
  if (PointerHeld()) {
    if (Ball* ball = BallAt(PointerPosition())) TryPushBall(ball);
    return;
  }
  // The release is not read as an event: a chain that exists while nothing is held is what marks
  // it.
  if (draggedBallStack_.empty()) return;
  if (ChainLength() >= kMinimumChain) {
    QVariantList consumed;
    for (const QPointer<Ball>& ball : draggedBallStack_) {
      // A ball destroyed in the meantime is left out of the list, though its entry still counts in
      // ChainLength.
      if (!ball) continue;
      ball->OnDestroyBall();
      consumed.push_back(QVariant::fromValue<QObject*>(ball.data()));
    }
    emit draggedBallStackConsume(consumed);
  } else {
    emit draggedBallNotEnough();
  }
  // Comes after the signals, so their direct listeners can still read the chain.
  DeselectAllDraggedBalls();
}

void UserInputController::UpdateHammer() {
  if (!PointerReleased()) return;
  if (Ball* ball = BallAt(PointerPosition())) TryDestroyBall(ball);
}

void UserInputController::Append(Ball* ball) {
  draggedBallStack_.emplace_back(ball);
  ball->SetSelected(true);
  if (dragIndicatorGroup) dragIndicatorGroup->ActivateVertex(ball->Coords());
}

void UserInputController::TryPushBall(Ball* ball) {
  if (!ball || ball->Removed()) return;
  const auto at = std::ranges::find_if(draggedBallStack_, [ball](const QPointer<Ball>& b) { return b.data() == ball; });
  if (at == draggedBallStack_.end()) {
    if (draggedBallStack_.empty()) {
      Append(ball);
      // Set by the first ball only and kept after the chain is dropped, until the next chain
      // begins.
      currentBallType_ = ball->BallType();
      emit chainChanged();
      emit draggedBallPush();
      return;
    }
    const Ball* last = draggedBallStack_.back();
    if (!last || ball->BallType() != currentBallType_ || !ball_chain::IsNeighbour(last->Coords(), ball->Coords()))
      return;
    const QPoint step = ball->Coords() - last->Coords();
    if (CheckSelfCross(last, step)) return;
    const QPoint from = last->Coords();
    Append(ball);
    if (dragIndicatorGroup) dragIndicatorGroup->ActivateEdge(from, ball->Coords());
    emit chainChanged();
    emit draggedBallPush();
    return;
  }
  // Back onto a ball of the chain: the chain backs up to it.
  const auto kept = at + 1;
  // The pointer resting on the last ball ends here, frame after frame, without a signal.
  if (kept == draggedBallStack_.end()) return;
  // For a chain A, B, C, D with the pointer back on B, C and D are deselected and the links B-C
  // and C-D hidden. The step back to the previous entry is valid because the loop starts at least
  // one past the beginning.
  for (auto it = kept; it != draggedBallStack_.end(); ++it) {
    Ball* leaving = *it;
    if (!leaving) continue;
    leaving->SetSelected(false);
    if (dragIndicatorGroup) {
      dragIndicatorGroup->DeactivateVertex(leaving->Coords());
      if (const Ball* before = *(it - 1)) dragIndicatorGroup->DeactivateEdge(before->Coords(), leaving->Coords());
    }
  }
  // Emitted before the erase, so direct listeners still see the longer chain; chainChanged follows
  // once it is shortened.
  emit draggedBallPop();
  draggedBallStack_.erase(kept, draggedBallStack_.end());
  emit chainChanged();
}

void UserInputController::TryDestroyBall(Ball* ball) {
  if (!ball || ball->Removed()) return;
  ball->OnDestroyBall();
  emit destroyBall(ball);
}

void UserInputController::DeselectAllDraggedBalls() {
  for (const QPointer<Ball>& ball : draggedBallStack_)
    if (ball) ball->SetSelected(false);
  const bool hadChain = !draggedBallStack_.empty();
  draggedBallStack_.clear();
  if (dragIndicatorGroup) dragIndicatorGroup->DeactivateAll();
  if (hadChain) emit chainChanged();
}

bool UserInputController::CheckSelfCross(const Ball* last, QPoint step) const {
  if (!last) return false;
  std::vector<QPoint> chain;
  chain.reserve(draggedBallStack_.size());
  // A destroyed ball keeps its place as (-1, -1), so the balls on either side of it do not become
  // consecutive entries.
  for (const QPointer<Ball>& ball : draggedBallStack_)
    chain.push_back(ball ? ball->Coords() : QPoint(-1, -1));
  return ball_chain::CheckSelfCross(chain, last->Coords(), step);
}

Ball* UserInputController::BallAt(QPointF screenPoint) const {
  // Only what the board's view shows can be hit: a new ball still above the board cannot.
  if (cam && cam->Cam()) {
    QQuickItem* view = cam->Cam();
    if (!view->contains(view->mapFromScene(screenPoint))) return nullptr;
  }
  BallGroup* group = ballGroup ? ballGroup.data() : core::Singleton::Get<BallGroup>();
  const SphereGrid* grid = group ? ComponentOn<SphereGrid>(group->Owner()) : nullptr;
  if (!grid) return nullptr;
  for (GridPiece* piece : grid->Pieces()) {
    auto* ball = qobject_cast<Ball*>(piece);
    QQuickItem* item = ball ? ball->Item() : nullptr;
    if (!item || ball->Removed() || !item->isVisible()) continue;
    // The offset from the item's centre in its own coordinates. For an item 80 wide the limit is
    // 40, so a point 35 right and 35 down, about 49.5 away, misses although it lies inside the
    // square.
    const QPointF p = item->mapFromScene(screenPoint) - QPointF(item->width() / 2, item->height() / 2);
    if (std::hypot(p.x(), p.y()) <= item->width() / 2) return ball;
  }
  return nullptr;
}

}  // namespace minigames
