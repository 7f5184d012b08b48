/*
 * Switches a canvas group between shown and hidden, reading the state back from the group's alpha
 * instead of keeping a flag.
 */
#include "shell/behaviours/GameObjectToggle.h"

namespace shell {

void GameObjectToggle::SetGroup(CanvasGroup* group) {
  if (group == canvasGroup_) return;
  // Without this, the old group's alpha changes would still emit activeChanged here.
  if (canvasGroup_) disconnect(canvasGroup_, nullptr, this, nullptr);
  canvasGroup_ = group;
  if (group) connect(group, &CanvasGroup::alphaChanged, this, &GameObjectToggle::activeChanged);
  emit activeChanged();
}

void GameObjectToggle::Toggle() {
  if (!canvasGroup_) return;
  const bool show = !Active();
  CanvasGroupUtil::SetActiveCheap(canvasGroup_, show);
  if (!suppressMessage) SendMessage(show ? "OnOpenPopup" : "OnClosePopup");
}

void GameObjectToggle::Open() {
  // Toggle() flips blindly, so this check keeps a repeated Open() from hiding the panel.
  if (!Active()) Toggle();
}

void GameObjectToggle::Close() {
  if (Active()) Toggle();
}

}  // namespace shell
