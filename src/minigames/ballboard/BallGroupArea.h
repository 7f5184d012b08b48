#pragma once

#include <QPointF>
#include <QPointer>

#include "engine/Component.h"
#include "minigames/ballboard/BoardCamera.h"

namespace minigames {

// The rect of the screen the ball board fills, laid out by the scene (it sits on that rect's item).
// It places the board at the rect's centre and scales it so the 6 x 6 grid covers the rect exactly.
class BallGroupArea : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(minigames::BoardCamera* boardCamera MEMBER boardCamera)

 public:
  using engine::Component::Component;

  QPointer<BoardCamera> boardCamera;

  // The rect's lower-left and upper-right corners as window points.
  void GetScreenPointCorners(QPointF& lowerLeft, QPointF& upperRight) const;
  void AdjustScaleAndPos();

 protected:
  void Start() override { AdjustScaleAndPos(); }
};

}  // namespace minigames
