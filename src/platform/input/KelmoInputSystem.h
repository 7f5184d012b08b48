#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"
#include "platform/input/IUiEventSystem.h"
#include "platform/services/ServiceRef.h"

namespace platform {

// The one place where the game asks about keys, mouse and touches of the current frame, and where it
// moves the navigation focus between controls.
class KelmoInputSystem : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Published by the scene registry.
  static inline QPointer<KelmoInputSystem> Instance;

  // Held modifiers. The window reports Shift, Alt and Control without telling left from right.
  static bool IsLeftShiftPressed();
  static bool IsLeftAltPressed();
  static bool IsLeftCtrlPressed();

  // Keys that went down this frame; Escape includes the phone's back button.
  static bool WasEscapePressedThisFrame();
  // While a full-screen view of the device covers the game (a video ad), the back key is that view's,
  // as on a phone: the game sees no Escape until it is given back. The view reads it with
  // WasBackKeyPressedThisFrame.
  static void SetBackKeyTaken(bool taken);
  static bool WasBackKeyPressedThisFrame();
  static bool WasF2PressedThisFrame();
  static bool WasF8PressedThisFrame();
  static bool WasF9PressedThisFrame();
  static bool WasSpacePressedThisFrame();

  // Letter keys that went up this frame.
  static bool WasAReleasedThisFrame();
  static bool WasCReleasedThisFrame();
  static bool WasFReleasedThisFrame();
  static bool WasRReleasedThisFrame();

  // Any key or mouse button.
  static bool IsAnyKeyPressed();
  static bool WasAnyKeyPressedThisFrame();

  static bool WasLeftMousePressedThisFrame();
  static bool IsLeftMousePressed();

  static bool IsAnyTouch();
  // A touch is on the screen and one of them began this frame.
  static bool WasAnyTouchBeganThisFrame();

  // Focus; nothing without an event system.
  void SetSelectedGameObject(QObject* control);
  void SelectInitialSelectedGameObject();

  // May be absent.
  ServiceRef<IUiEventSystem> eventSystem;

 protected:
  // Focus navigation by keys is for the editor and the console only, not for phones and desktop players.
  void Awake() override;
};

}  // namespace platform
