#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace shell {

// Shows one of two looks of a two-state control: `toggleOnGroup` while on, `toggleOffGroup` while off.
// At creation it takes the state of the toggle it sits on (that item's `checked`, else `isOn`);
// afterwards the toggle calls OnToggleChange when it changes.
class KelmoToggle : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* toggleOnGroup MEMBER toggleOnGroup)
  Q_PROPERTY(QQuickItem* toggleOffGroup MEMBER toggleOffGroup)

 public:
  QPointer<QQuickItem> toggleOnGroup;
  QPointer<QQuickItem> toggleOffGroup;

  Q_INVOKABLE void OnToggleChange(bool isOn);

 protected:
  void Awake() override;
};

}  // namespace shell
