#pragma once

#include "engine/Component.h"

namespace progression {

// The slider beside an oven plate: it sinks to yMin while the plate waits for an item, rises to yMax
// once the item is on, and rests at 0 while the step leaves the plate unused.
class LabMachineSliderKnob : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double yMin MEMBER yMin)
  Q_PROPERTY(double yMax MEMBER yMax)
  Q_PROPERTY(double yTarget READ YTarget NOTIFY moved)
  Q_PROPERTY(double yCurrent READ YCurrent NOTIFY moved)
  Q_PROPERTY(double smoothTime MEMBER smoothTime)

 public:
  using engine::Component::Component;

  double YTarget() const { return yTarget; }
  double YCurrent() const { return yCurrent; }
  Q_INVOKABLE void SetTargetToMin() { yTarget = yMin; }
  Q_INVOKABLE void SetTargetToMax() { yTarget = yMax; }
  Q_INVOKABLE void SetTargetToZero() { yTarget = 0; }

  double yMin = -40;
  double yMax = 40;
  double yTarget = 40;
  double yCurrent = 40;
  double yVelocity = 0;
  double smoothTime = 0.1;

 signals:
  void moved();

 protected:
  // Critically damped towards the target.
  void Update() override;
};

}  // namespace progression
