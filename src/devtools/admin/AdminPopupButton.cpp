/*
 * Decides once, on waking, whether the button is available at all, then works out its visibility
 * against the Shift key every frame.
 */
#include "devtools/admin/AdminPopupButton.h"

#include "devtools/admin/Admin.h"
#include "engine/Build.h"
#include "platform/input/KelmoInputSystem.h"

namespace devtools {

void AdminPopupButton::Awake() {
  available = engine::Build::editor;
  SetShown(available);
}

void AdminPopupButton::OnEnable() {
  if (available) Admin::MarkCheatGame();
}

void AdminPopupButton::HideConditional() {
  SetShown(available && !platform::KelmoInputSystem::IsLeftShiftPressed());
}

void AdminPopupButton::SetShown(bool value) {
  // An unchanged value emits nothing, so the per-frame call signals just on real changes.
  if (shown == value) return;
  shown = value;
  emit shownChanged();
}

void AdminPopupButton::OnClick() {
  if (shown && admin) admin->OpenAdminMenu();
}

}  // namespace devtools
