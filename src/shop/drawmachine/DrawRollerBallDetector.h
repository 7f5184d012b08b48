#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "engine/Component.h"

namespace shop {

class LuckyDrawMachine;
class DrawBall;

// The roller's pocket sensor: it tells whether the pocket holds a ball. A ball coming in puts the
// roller back to full speed and snaps; a ball going out clears the flag, even with another inside.
class DrawRollerBallDetector : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("shop/drawmachine/LuckyDrawMachine.h")
  Q_PROPERTY(shop::LuckyDrawMachine* luckyDrawMachine MEMBER luckyDrawMachine)
  Q_PROPERTY(QString snapSound MEMBER snapSound)

 public:
  using engine::Component::Component;

  // A ball that was inside and is gone without leaving (destroyed outright) no longer counts.
  bool Detected() const;
  // Called by the physics world's contact listener.
  void OnBallEnter(DrawBall* ball);
  void OnBallExit(DrawBall* ball);

  QPointer<LuckyDrawMachine> luckyDrawMachine;
  QString snapSound;

 protected:
  // Listens to the sensor body on the same object.
  void Awake() override;

 private:
  bool detected = false;
  QPointer<DrawBall> lastEntered;
};

}  // namespace shop
