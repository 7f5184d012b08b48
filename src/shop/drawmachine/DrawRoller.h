#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsBody2D.h"

namespace shop {

class DrawRollerBallDetector;

// The pocketed roller under the balls: a kinematic body that turns at `angVel` times its speed scale
// in the chosen direction, carries one ball in its pocket round to the exit and plays the reel while
// it turns. Between draws it rests with its pocket at `restRotation`.
class DrawRoller : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("shop/drawmachine/DrawRollerBallDetector.h")
  Q_PROPERTY(engine::PhysicsBody2D* rb MEMBER rb)
  Q_PROPERTY(float angVel MEMBER angVel)
  Q_PROPERTY(float restRotation MEMBER restRotation)
  Q_PROPERTY(QString reelSound MEMBER reelSound)
  Q_PROPERTY(shop::DrawRollerBallDetector* detector MEMBER detector)
  Q_PROPERTY(float restErrorRange MEMBER restErrorRange)
  Q_PROPERTY(bool rotating READ Rotating NOTIFY rotationChanged)
  Q_PROPERTY(float rotationSpeedScale READ RotationSpeedScale NOTIFY rotationChanged)

 public:
  enum class RotationDirectionType : int32_t { Clockwise = -1, Counterclockwise = 1 };

  explicit DrawRoller(QObject* parent = nullptr);

  void StartRotation(RotationDirectionType direction);
  void StopRotation();
  void SetNormalRotationSpeed();
  // 0.5 and 0.25, each logged; a still roller stays still.
  void SetSlowRotationSpeed();
  void SetVerySlowRotationSpeed();
  void UpdateAngularVelocity(bool stop);
  // Speed 1, a fresh error range, then turns either way until the pocket is at rest; ends at once when
  // it already is.
  engine::Routine MoveToRestPositionAndWaitCoro();
  void SetRigidbodyState(float rotation, float rotationSpeedScale, bool rotating, RotationDirectionType direction);
  float GetRigidbodyRotation() const;
  float GetRigidbodyAngularVelocity() const;

  bool Rotating() const { return GetRigidbodyAngularVelocity() != 0; }
  bool Detected() const;
  bool IsRestRotation() const;
  RotationDirectionType RotationDirection() const { return rotationDirection; }
  float RotationSpeedScale() const { return rotationSpeedScale; }

  QPointer<engine::PhysicsBody2D> rb;
  float angVel = 70;  // degrees per second at speed scale 1
  float restRotation = 90;
  QString reelSound;
  QPointer<DrawRollerBallDetector> detector;
  float restErrorRange = 10;

 signals:
  void rotationChanged();

 private:
  RotationDirectionType rotationDirection = RotationDirectionType::Clockwise;
  float rotationSpeedScale = 1;
};

}  // namespace shop
