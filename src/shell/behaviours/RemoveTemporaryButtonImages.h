#pragma once

#include <QPointer>

#include "engine/Component.h"

namespace shell {

// On phones a button shows only its normal and pressed pictures: the highlighted, selected and
// disabled pictures (hover and keyboard looks) are dropped at creation, so a tap never leaves a
// button lit. Buttons without such pictures are left as they are.
class RemoveTemporaryButtonImages : public engine::Component {
  Q_OBJECT
  // A button with `highlightedSprite`, `selectedSprite` and `disabledSprite` properties.
  Q_PROPERTY(QObject* button MEMBER button)

 public:
  QPointer<QObject> button;

  static bool IsMobilePlatform(int runtimePlatform);

 protected:
  void Awake() override;
};

}  // namespace shell
