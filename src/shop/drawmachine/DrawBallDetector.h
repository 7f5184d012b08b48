#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "engine/Component.h"

namespace shop {

class LuckyDrawMachine;
class DrawBall;

// The exit sensor under the roller: the first time a ball enters it, the ball is marked detected and
// handed to the machine as the draw's prize, with a thud.
class DrawBallDetector : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("shop/drawmachine/LuckyDrawMachine.h")
  Q_PROPERTY(shop::LuckyDrawMachine* luckyDrawMachine MEMBER luckyDrawMachine)
  Q_PROPERTY(QString thudSound MEMBER thudSound)

 public:
  using engine::Component::Component;

  // Called by the physics world's contact listener.
  void OnBallEnter(DrawBall* ball);

  QPointer<LuckyDrawMachine> luckyDrawMachine;
  QString thudSound;

 protected:
  // Listens to the sensor body on the same object.
  void Awake() override;
};

}  // namespace shop
