#pragma once

#include "engine/Component.h"

namespace shell {

// Announces every change of its object's size, for layouts that keep margins in step with it.
class FlexMarginSource : public engine::Component {
  Q_OBJECT

 signals:
  // Handled in QML as `onRectChange`.
  void rectChange();

 protected:
  void Awake() override;
};

}  // namespace shell
