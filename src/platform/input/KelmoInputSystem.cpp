/*
 * Answers the game's questions about keys, mouse and touches from the engine's input state for the
 * current frame, and passes focus requests to the scene's event system when there is one. The
 * queries are static and need no instance, while the focus calls do. The back key alone has extra
 * state here, which decides whether the game or a covering view sees a press.
 */
#include "platform/input/KelmoInputSystem.h"

#include <algorithm>

#include "core/storage/KelmoApplication.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace platform {

using engine::Input;

bool KelmoInputSystem::IsLeftShiftPressed() {
  return Input::GetKey(Qt::Key_Shift);
}
bool KelmoInputSystem::IsLeftAltPressed() {
  return Input::GetKey(Qt::Key_Alt);
}
bool KelmoInputSystem::IsLeftCtrlPressed() {
  return Input::GetKey(Qt::Key_Control);
}

namespace {
// Shared by the whole process, so a view that takes the key must give it back or the game never
// sees Escape again.
bool backKeyTaken = false;
// The frame in which the view gave the key back; a press of that frame was still the view's.
int64_t backKeyGivenBackFrame = -1;
}  // namespace

bool KelmoInputSystem::WasEscapePressedThisFrame() {
  // If the view gives the key back in frame 120, a press in frame 120 stays hidden from the game
  // and one in frame 121 counts. Without the frame test, the press that closes the view could also
  // act on the game, depending on which code runs first.
  return !backKeyTaken && backKeyGivenBackFrame != engine::Time::frameCount && WasBackKeyPressedThisFrame();
}
void KelmoInputSystem::SetBackKeyTaken(bool taken) {
  // Only a change from taken to free marks the frame; a repeated false must not hide a press.
  if (backKeyTaken && !taken) backKeyGivenBackFrame = engine::Time::frameCount;
  backKeyTaken = taken;
}
bool KelmoInputSystem::WasBackKeyPressedThisFrame() {
  return Input::GetKeyDown(Qt::Key_Escape) || Input::GetKeyDown(Qt::Key_Back);
}
bool KelmoInputSystem::WasF2PressedThisFrame() {
  return Input::GetKeyDown(Qt::Key_F2);
}
bool KelmoInputSystem::WasF8PressedThisFrame() {
  return Input::GetKeyDown(Qt::Key_F8);
}
bool KelmoInputSystem::WasF9PressedThisFrame() {
  return Input::GetKeyDown(Qt::Key_F9);
}
bool KelmoInputSystem::WasSpacePressedThisFrame() {
  return Input::GetKeyDown(Qt::Key_Space);
}

bool KelmoInputSystem::WasAReleasedThisFrame() {
  return Input::GetKeyUp(Qt::Key_A);
}
bool KelmoInputSystem::WasCReleasedThisFrame() {
  return Input::GetKeyUp(Qt::Key_C);
}
bool KelmoInputSystem::WasFReleasedThisFrame() {
  return Input::GetKeyUp(Qt::Key_F);
}
bool KelmoInputSystem::WasRReleasedThisFrame() {
  return Input::GetKeyUp(Qt::Key_R);
}

bool KelmoInputSystem::IsAnyKeyPressed() {
  return Input::AnyKey();
}
bool KelmoInputSystem::WasAnyKeyPressedThisFrame() {
  return Input::AnyKeyDown();
}

bool KelmoInputSystem::WasLeftMousePressedThisFrame() {
  return Input::GetMouseButtonDown(0);
}
bool KelmoInputSystem::IsLeftMousePressed() {
  return Input::GetMouseButton(0);
}

bool KelmoInputSystem::IsAnyTouch() {
  return !Input::Touches().empty();
}

bool KelmoInputSystem::WasAnyTouchBeganThisFrame() {
  const auto& touches = Input::Touches();
  return std::ranges::any_of(touches, [](const Input::Touch& t) { return t.phase == Input::TouchPhase::Began; });
}

void KelmoInputSystem::SetSelectedGameObject(QObject* control) {
  if (IUiEventSystem* system = eventSystem.get()) system->SetSelectedGameObject(control);
}

void KelmoInputSystem::SelectInitialSelectedGameObject() {
  if (IUiEventSystem* system = eventSystem.get()) system->SetSelectedGameObject(system->FirstSelectedGameObject());
}

void KelmoInputSystem::Awake() {
  if (IUiEventSystem* system = eventSystem.get()) {
    // Set either way, so navigation the scene had switched on is turned off elsewhere.
    system->SetNavigationEventsEnabled(core::KelmoApplication::IsEditor() ||
                                       core::KelmoApplication::IsRealSwitchDevice());
  }
}

}  // namespace platform
