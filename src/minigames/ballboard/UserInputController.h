#pragma once

#include <vector>

#include <QPointF>
#include <QPointer>
#include <QVariantList>

#include "engine/Component.h"
#include "minigames/ballboard/BallGroup.h"
#include "minigames/ballboard/BoardCamera.h"
#include "minigames/ballboard/DragIndicatorGroup.h"

namespace minigames {

class Ball;

// The player's hand on the ball board. In drag mode a held pointer draws a chain through neighbouring
// balls of one type and the release resolves it: three or more balls go, fewer stay. In hammer mode
// a release over a ball knocks that one ball out. It keeps no score: what a move did is told through
// the signals, for the scene to answer with sounds and effects. While a popup is open the pointer is
// the popup's: taps on its buttons never reach the balls beneath.
class UserInputController : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(minigames::BoardCamera* cam MEMBER cam)
  Q_PROPERTY(minigames::BallGroup* ballGroup MEMBER ballGroup)
  Q_PROPERTY(minigames::DragIndicatorGroup* dragIndicatorGroup MEMBER dragIndicatorGroup)
  Q_PROPERTY(BoardInputMode inputMode READ InputMode WRITE SetBoardInputMode NOTIFY inputModeChanged)
  Q_PROPERTY(int chainLength READ ChainLength NOTIFY chainChanged)
  Q_PROPERTY(int currentBallType READ CurrentBallType NOTIFY chainChanged)

 public:
  enum class BoardInputMode { Drag = 0, Hammer = 1 };
  Q_ENUM(BoardInputMode)
  static constexpr int kMinimumChain = 3;

  using engine::Component::Component;

  QPointer<BoardCamera> cam;
  QPointer<BallGroup> ballGroup;
  QPointer<DragIndicatorGroup> dragIndicatorGroup;

  BoardInputMode InputMode() const { return boardInputMode_; }
  // Leaving drag mode drops the chain first.
  Q_INVOKABLE void SetBoardInputMode(BoardInputMode mode);
  int ChainLength() const { return static_cast<int>(draggedBallStack_.size()); }
  int CurrentBallType() const { return currentBallType_; }
  const std::vector<QPointer<Ball>>& DraggedBallStack() const { return draggedBallStack_; }

  void TryPushBall(Ball* ball);
  void TryDestroyBall(Ball* ball);
  void DeselectAllDraggedBalls();
  // True when the diagonal step from `last` would cut a link of the chain.
  bool CheckSelfCross(const Ball* last, QPoint step) const;

  // The ball under a window point, if any. The board is flat, so where a 3D board would cast a ray
  // from its camera through the pointer, this tests the pointer against each ball's disc as it stands
  // now (gliding balls included); there are no layers to mask.
  Ball* BallAt(QPointF screenPoint) const;

 signals:
  void inputModeChanged();
  void chainChanged();
  // The chain that was consumed, in chain order; the balls' items last until the frame ends.
  void draggedBallStackConsume(const QVariantList& balls);
  void draggedBallNotEnough();
  void destroyBall(QObject* ball);
  void draggedBallPush();
  void draggedBallPop();

 protected:
  // A scene that wires no indicators gets the tagged ones.
  void Start() override;
  void Update() override;

 private:
  void UpdateDrag();
  void UpdateHammer();
  void Append(Ball* ball);

  // A press that began on a popup belongs to it, up to its release (which may close the popup).
  bool pointerTakenByPopup_ = false;
  BoardInputMode boardInputMode_ = BoardInputMode::Drag;
  std::vector<QPointer<Ball>> draggedBallStack_;
  int currentBallType_ = -1;
};

}  // namespace minigames
