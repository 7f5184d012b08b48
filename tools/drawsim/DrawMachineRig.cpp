/*
 * Builds the draw machine from its bare pieces and plays single draws on it, collecting the balls
 * that fall in one list. The constructor sizes the frame, hangs bodies and detectors on items,
 * flushes the loop and only then listens to the exit sensor. Time moves on through Frame, which
 * Run, Draw and MoveRollerToRest repeat; contacts during those frames fill the fallen list. Draw
 * gets its result by comparing the list's length before and after. Engine time is static, so two
 * rigs alive at once would share one clock.
 */
#include "DrawMachineRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "shop/drawmachine/DrawMachineGeometry.h"

namespace drawsim {

namespace geometry = shop::DrawMachineGeometry;

namespace {

template <class T>
T* Make(QQuickItem* owner) {
  auto* component = new T(owner);
  component->Register();
  return component;
}

// The body becomes a child of the item, which is how the constructor later finds the exit's body
// with findChild. World and type are set before Register, and the shapes come last because they
// point at the finished body.
engine::PhysicsBody2D* MakeBody(QQuickItem* owner, engine::PhysicsWorld2D* world, int type,
                                shop::DrawMachineShapes::Part part) {
  auto* body = new engine::PhysicsBody2D(owner);
  body->world = world;
  body->bodyType = type;
  body->Register();
  auto* shapes = new shop::DrawMachineShapes(owner);
  shapes->body = body;
  shapes->part = part;
  shapes->Register();
  return body;
}

// Copies the parent's size once and does not follow it, so the frame must have its size before its
// children are filled.
void Fill(QQuickItem& item, QQuickItem& parent) {
  item.setParentItem(&parent);
  item.setSize(parent.size());
}

}  // namespace

DrawMachineRig::DrawMachineRig() {
  engine::Time::Reset();
  frame.setSize(QSizeF(geometry::kBodyWidth, geometry::kBodyHeight));
  Fill(ballParent, frame);
  Fill(caseItem, frame);
  Fill(exitItem, frame);
  world.frame = &frame;
  world.SetGravity(QPointF(0, geometry::kGravity));
  world.Register();

  MakeBody(&caseItem, &world, 0, shop::DrawMachineShapes::Part::Case);
  MakeBody(&exitItem, &world, 0, shop::DrawMachineShapes::Part::ExitSensor);
  exit = Make<shop::DrawBallDetector>(&exitItem);

  rollerItem.setParentItem(&frame);
  rollerItem.setSize(QSizeF(2 * geometry::kRollerRadius, 2 * geometry::kRollerRadius));
  // The geometry measures from the frame's centre with y upwards, while an item is placed by its
  // top left corner with y downwards. Hence y is subtracted and the radius taken off both. The
  // rotation below changes sign for the same reason.
  rollerItem.setPosition(QPointF(frame.width() / 2 + geometry::kRollerCentre.x() - geometry::kRollerRadius,
                                 frame.height() / 2 - geometry::kRollerCentre.y() - geometry::kRollerRadius));
  rollerItem.setRotation(-geometry::kRestRotation);
  rollerBody = MakeBody(&rollerItem, &world, 1, shop::DrawMachineShapes::Part::Roller);
  pocket = Make<shop::DrawRollerBallDetector>(&rollerItem);
  roller = Make<shop::DrawRoller>(&rollerItem);
  // Both links are set before the flush, so whatever it runs finds the roller complete.
  roller->rb = rollerBody;
  roller->detector = pocket;
  loop.FlushPending();

  // The exit detector marks the ball; the rig notes the order.
  QObject::connect(exitItem.findChild<engine::PhysicsBody2D*>(), &engine::PhysicsBody2D::triggerEntered, &frame,
                   [this](engine::PhysicsBody2D* other) {
                     shop::DrawBall* ball = other ? shop::DrawBall::Of(other->Owner()) : nullptr;
                     // Takes a ball only if Detected() is already true when this slot runs. Qt
                     // calls direct slots in the order of connection, so keep this connect after
                     // the detector's set-up and the flush. The search keeps a ball that touches
                     // the sensor twice from being listed twice.
                     if (ball && ball->Detected() && std::find(fallen.begin(), fallen.end(), ball) == fallen.end()) {
                       fallen.push_back(ball);
                       // The machine stops the roller in the same breath.
                       roller->StopRotation();
                     }
                   });
}

DrawMachineRig::~DrawMachineRig() {
  for (shop::DrawBall* ball : Balls())
    RemoveBall(ball);
  for (shop::DrawBall* ball : fallen)
    RemoveBall(ball);
  fallen.clear();
  loop.Step(0);
  engine::Time::Reset();
}

void DrawMachineRig::SetTimeScale(double scale) {
  engine::Time::timeScale = scale;
}

void DrawMachineRig::Frame(double frameSeconds) {
  loop.Step(frameSeconds);
}

void DrawMachineRig::Run(double seconds, double frameSeconds) {
  // The small margin absorbs rounding in the summed time, which could otherwise cost an extra
  // frame. Time has to advance with each frame, or the loop does not end.
  const double until = engine::Time::time + seconds - 1e-9;
  while (engine::Time::time < until)
    Frame(frameSeconds);
}

shop::DrawBall* DrawMachineRig::AddBall(QPointF at) {
  auto* item = new QQuickItem(&ballParent);
  item->setSize(QSizeF(2 * geometry::kBallRadius, 2 * geometry::kBallRadius));
  item->setPosition(QPointF(ballParent.width() / 2 + at.x() - geometry::kBallRadius,
                            ballParent.height() / 2 - at.y() - geometry::kBallRadius));
  engine::PhysicsBody2D* body = MakeBody(item, &world, 2, shop::DrawMachineShapes::Part::Ball);
  auto* ball = new shop::DrawBall(item);
  ball->rb = body;
  ball->Register();
  loop.FlushPending();
  return ball;
}

void DrawMachineRig::RemoveBall(shop::DrawBall* ball) {
  if (!ball) return;
  // Leaves the list before its item is destroyed, so Fallen() keeps no pointer to it.
  std::erase(fallen, ball);
  engine::Destroy(ball->Owner());
}

std::vector<shop::DrawBall*> DrawMachineRig::Balls() const {
  std::vector<shop::DrawBall*> balls;
  for (QQuickItem* child : ballParent.childItems()) {
    shop::DrawBall* ball = shop::DrawBall::Of(child);
    if (ball && !ball->Detected()) balls.push_back(ball);
  }
  return balls;
}

void DrawMachineRig::ShakeAll(int direction) {
  // Unlike Balls(), this also reaches detected balls that are still under the ball parent.
  for (QQuickItem* child : ballParent.childItems()) {
    shop::DrawBall* ball = shop::DrawBall::Of(child);
    if (!ball) continue;
    if (direction < 0) ball->ShakeLeft();
    if (direction == 0) ball->ShakeUp();
    if (direction > 0) ball->ShakeRight();
  }
}

bool DrawMachineRig::InsidePlay(const shop::DrawBall* ball) const {
  const core::Vector2 p = ball->GetRigidbodyPosition();
  return geometry::WhereABallCanBe(QPointF(p.x, p.y), roller->GetRigidbodyRotation());
}

DrawMachineRig::DrawResult DrawMachineRig::Draw(shop::DrawRoller::RotationDirectionType direction,
                                                double frameSeconds) {
  DrawResult result;
  const size_t before = fallen.size();
  const double start = engine::Time::time;
  roller->StartRotation(direction);
  bool pocketFull = false;
  int slowed = 0;
  while (fallen.size() == before) {
    const double t = engine::Time::time - start;
    if (t >= 32) {
      roller->StopRotation();
      result.timedOut = true;
      break;
    }
    const bool searching = roller->Rotating() && !roller->Detected();
    // The stage moves on even when a ball sits in the pocket, so that slowdown is skipped, not
    // postponed. With a ball inside at 6 s the roller keeps its speed, and the next chance to slow
    // is at 12 s.
    if (slowed == 0 && t >= 6) {
      slowed = 1;
      if (searching) roller->SetSlowRotationSpeed();
    }
    if (slowed == 1 && t >= 12) {
      slowed = 2;
      if (searching) roller->SetVerySlowRotationSpeed();
    }
    // Acts only on the frame where the pocket goes from empty to full, so the speed is not set
    // again while the ball stays in.
    if (roller->Detected() && !pocketFull) roller->SetNormalRotationSpeed();
    pocketFull = roller->Detected();
    Frame(frameSeconds);
  }
  if (!result.timedOut) {
    result.seconds = engine::Time::time - start;
    // The prize rests a moment, then leaves the machine.
    Run(0.3, frameSeconds);
    for (size_t i = before; i < fallen.size(); ++i)
      fallen[i]->DisableRigidbody();
    Run(1.0, frameSeconds);
  }
  // Counted after the extra second, so a second ball makes it 2. After a time-out the list has not
  // grown and this is 0.
  result.released = int(fallen.size() - before);
  // Goes backwards because RemoveBall erases from the same list; going forwards would shift the
  // remaining balls under the index.
  for (size_t i = fallen.size(); i > before; --i)
    RemoveBall(fallen[i - 1]);
  Frame(frameSeconds);
  return result;
}

void DrawMachineRig::MoveRollerToRest(double frameSeconds) {
  bool done = false;
  // The pointers are passed as parameters, not captured: a coroutine keeps its parameters in its
  // own frame, while captures would vanish with the temporary lambda at the first suspension.
  roller->StartRoutine([](shop::DrawRoller* r, bool* flag) -> engine::Routine {
    co_await r->MoveToRestPositionAndWaitCoro();
    *flag = true;
  }(roller, &done));
  for (int i = 0; i < 60 * 60 && !done; ++i)
    Frame(frameSeconds);
}

}  // namespace drawsim
