#pragma once

#include <QtCore/QObject>

namespace platform {

// The scene's keyboard and gamepad navigation between controls, as KelmoInputSystem drives it.
class IUiEventSystem {
 public:
  virtual ~IUiEventSystem() = default;

  // Puts the navigation focus on a control.
  virtual void SetSelectedGameObject(QObject* control) = 0;
  // The control the scene names as the first one to focus.
  virtual QObject* FirstSelectedGameObject() const = 0;
  // Whether arrow keys and the gamepad move the focus between controls.
  virtual void SetNavigationEventsEnabled(bool enabled) = 0;
};

}  // namespace platform
