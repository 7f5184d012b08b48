#pragma once

#include <memory>
#include <vector>

#include <QtCore/QPointF>
#include <QtQuick/QQuickItem>

#include "engine/Loop.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "shop/drawmachine/DrawBall.h"
#include "shop/drawmachine/DrawBallDetector.h"
#include "shop/drawmachine/DrawMachineShapes.h"
#include "shop/drawmachine/DrawRoller.h"
#include "shop/drawmachine/DrawRollerBallDetector.h"

namespace drawsim {

// The machine's physical pieces without a window: the same items, bodies, shapes and detectors the
// machine body template puts together, stepped by a loop of its own at a chosen frame rate and time
// scale. The exit detector has no controller; the rig keeps the balls that fell, in order.
class DrawMachineRig {
 public:
  DrawMachineRig();
  ~DrawMachineRig();

  // One display frame of `frameSeconds` at the current time scale.
  void Frame(double frameSeconds = 1.0 / 60);
  // Frames until `seconds` of game time have passed.
  void Run(double seconds, double frameSeconds = 1.0 / 60);
  void SetTimeScale(double scale);

  shop::DrawBall* AddBall(QPointF world);
  void RemoveBall(shop::DrawBall* ball);
  // Balls under the ball parent that have not fallen out.
  std::vector<shop::DrawBall*> Balls() const;
  const std::vector<shop::DrawBall*>& Fallen() const { return fallen; }
  void ClearFallen() { fallen.clear(); }

  void ShakeAll(int direction);  // -1 left, 0 up, 1 right

  // One draw as the machine plays it: the roller turns, slows to half after 6 s and to a quarter after
  // 12 s while its pocket is empty, is back at full speed when a ball drops in, stops the moment a
  // ball reaches the exit and gives up at 32 s. The fallen ball is taken away after 0.3 s; the rig then
  // watches one more second for a second ball.
  struct DrawResult {
    int released = 0;
    double seconds = 0;  // game time from the start to the first release
    bool timedOut = false;
  };
  DrawResult Draw(shop::DrawRoller::RotationDirectionType direction, double frameSeconds = 1.0 / 60);
  // Brings the roller to its rest position, as a new machine does before filling.
  void MoveRollerToRest(double frameSeconds = 1.0 / 60);

  // Whether the ball's centre lies where a ball can be: the case, the housing gap, the pocket, the
  // chute; not inside the roller's solid part nor outside the walls.
  bool InsidePlay(const shop::DrawBall* ball) const;

  engine::Loop loop;
  QQuickItem frame;
  QQuickItem ballParent;
  engine::PhysicsWorld2D world;
  QQuickItem caseItem;
  QQuickItem exitItem;
  QQuickItem rollerItem;
  engine::PhysicsBody2D* rollerBody = nullptr;
  shop::DrawRoller* roller = nullptr;
  shop::DrawRollerBallDetector* pocket = nullptr;
  shop::DrawBallDetector* exit = nullptr;

 private:
  std::vector<shop::DrawBall*> fallen;
};

}  // namespace drawsim
