#pragma once

#include <QPointer>
#include <QStringList>
#include <QVector2D>

#include "minigames/ballboard/GridPiece.h"

namespace minigames {

// One ball of the board: its type, its place in its column (the balls above and below) and the glide
// and squash of its look. Removing a ball drops the column above it by one slot and puts a new ball
// on top, so every column keeps six balls.
class Ball : public GridPiece {
  Q_OBJECT
  // One sphere picture and one icon per type; the type indexes both.
  Q_PROPERTY(QStringList ballMaterials MEMBER ballMaterials NOTIFY lookChanged)
  Q_PROPERTY(QStringList ballIconSprites MEMBER ballIconSprites NOTIFY lookChanged)
  Q_PROPERTY(int ballType READ BallType NOTIFY ballTypeChanged)
  Q_PROPERTY(bool selected READ Selected NOTIFY selectedChanged)
  // Degrees the selection ring has turned.
  Q_PROPERTY(double selectionAngle READ SelectionAngle NOTIFY selectionAngleChanged)
  Q_PROPERTY(float targetLocalPositionSmoothTime MEMBER targetLocalPositionSmoothTime)
  Q_PROPERTY(float rootScaleSpeed MEMBER rootScaleSpeed)
  Q_PROPERTY(QVector2D rootScaleRange MEMBER rootScaleRange)

 public:
  static constexpr double kSelectionTurnDegreesPerSec = 36;

  using GridPiece::GridPiece;

  QStringList ballMaterials;
  QStringList ballIconSprites;
  float targetLocalPositionSmoothTime = 0.1f;
  float rootScaleRatio = 1;
  float rootScale = 1;
  float rootScaleSpeed = 2;
  QVector2D rootScaleRange{0.9f, 1};

  int BallType() const { return ballType_; }
  void SetBallType(int type);
  bool Selected() const { return selected_; }
  void SetSelected(bool selected);
  double SelectionAngle() const { return selectionAngle_; }
  Ball* UpperBall() const { return upperBall_; }
  Ball* LowerBall() const { return lowerBall_; }
  QVector2D TargetLocalPosition() const { return target_; }
  // Gone from the board; its item goes at the end of the frame.
  bool Removed() const { return removed_; }

  // Removes the ball: a new ball on top of the column, the balls above slide down, this one goes.
  Q_INVOKABLE void OnDestroyBall();
  Q_INVOKABLE void OnConsumeBall() { OnDestroyBall(); }
  // The slot from the sibling index, the neighbours in the column, and the target from where it stands.
  void UpdateRefs();

 signals:
  void lookChanged();
  void ballTypeChanged();
  void selectedChanged();
  void selectionAngleChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void InstantiateNewTopBall();
  static void CollapseUpperBallRecursively(Ball* ball);
  void DestroyThisBall();

  int ballType_ = 0;
  bool selected_ = false;
  bool removed_ = false;
  double selectionAngle_ = 0;
  QPointer<Ball> upperBall_;
  QPointer<Ball> lowerBall_;
  QVector2D target_;
  QVector2D velocity_;
};

}  // namespace minigames
