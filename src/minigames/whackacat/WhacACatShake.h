#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace minigames {

// Jolts the item it sits on for a moment after a hit: each frame to a random point of `shakeArea`
// (a rectangle in the item's parent), then back to where it stood.
class WhacACatShake : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* shakeArea MEMBER shakeArea)
  Q_PROPERTY(double shakeRemainTime MEMBER shakeRemainTime)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> shakeArea;
  double shakeRemainTime = 0;

  void StartShake(double durationSec) { shakeRemainTime = durationSec; }

 protected:
  void Update() override;
};

}  // namespace minigames
