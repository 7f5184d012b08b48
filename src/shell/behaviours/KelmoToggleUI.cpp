/*
 * Hides and restores the interface through three lists, all switched in SetShown. While it is
 * hidden, Update polls the fever state and the input to decide when to bring it back.
 */
#include "shell/behaviours/KelmoToggleUI.h"

#include <utility>

#include "engine/Input.h"
#include "shell/behaviours/FeverStatus.h"

namespace shell {

void KelmoToggleUI::ToggleUIStatusForScreenshot() {
  if (uiVisualizeState_) {
    DisabledUIState();
  } else {
    RevertUIState();
  }
}

void KelmoToggleUI::DisabledUIState() {
  // The tap that hid the interface may share its frame with its own press; it must not undo itself.
  ignoreInputOnce_ = true;
  SetShown(false);
}

void KelmoToggleUI::RevertUIState() {
  SetShown(true);
}

void KelmoToggleUI::SetShown(bool shown) {
  // The lists are written even when the state is unchanged, so a repeated call puts them back in
  // step; only the signal is held back.
  preventInputCanvasGroupList.ForEach([shown](CanvasGroup* g) { g->SetBlocksRaycasts(shown); });
  alphaZeroCanvasGroupList.ForEach([shown](CanvasGroup* g) { g->SetAlpha(shown ? 1 : 0); });
  graphicRaycasterList.ForEach([shown](QQuickItem* item) { item->setEnabled(shown); });
  if (uiVisualizeState_ == shown) return;
  uiVisualizeState_ = shown;
  emit uiVisualizeStateChanged();
}

namespace {
bool AnyNewTouch() {
  for (const engine::Input::Touch& t : engine::Input::Touches()) {
    if (t.phase == engine::Input::TouchPhase::Began) return true;
  }
  return false;
}
}  // namespace

void KelmoToggleUI::Update() {
  // Cleared on every update, even while shown, so the guard covers just the first Update after
  // hiding.
  const bool ignoreInput = std::exchange(ignoreInputOnce_, false);
  if (uiVisualizeState_) return;
  if (IFeverStatus* fever = FeverStatus::Instance.Get(); fever && !fever->IsNoFever()) {
    // Restoring comes first, because it would otherwise show again the parts that the fever hides
    // next. A pending fever only restores.
    RevertUIState();
    if (!fever->IsPending()) fever->DisabledUIStateForFever();
  }
  if (!uiVisualizeState_ && !ignoreInput &&
      (engine::Input::GetMouseButtonDown(0) || engine::Input::AnyKeyDown() || AnyNewTouch())) {
    RevertUIState();
  }
}

}  // namespace shell
