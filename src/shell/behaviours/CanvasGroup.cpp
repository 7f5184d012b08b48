/*
 * Stores the group's state and pushes it to one item through Apply, which each effective change
 * calls before its signal, so listeners see the item already updated.
 */
#include "shell/behaviours/CanvasGroup.h"

namespace shell {

CanvasGroup::CanvasGroup(QObject* parent) : QObject(parent) {}

// Runs after the QML properties are set, so an explicit target wins over the nearest enclosing
// item.
void CanvasGroup::componentComplete() {
  if (target_) return;
  for (QObject* p = parent(); p; p = p->parent()) {
    if (auto* item = qobject_cast<QQuickItem*>(p)) {
      SetTarget(item);
      return;
    }
  }
}

void CanvasGroup::SetAlpha(double alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Apply();
  emit alphaChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  Apply();
  emit interactableChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (blocks == blocksRaycasts_) return;
  blocksRaycasts_ = blocks;
  Apply();
  emit blocksRaycastsChanged();
}

void CanvasGroup::SetTarget(QQuickItem* target) {
  if (target == target_) return;
  target_ = target;
  Apply();
  emit targetChanged();
}

// Interactable is untouched: a group with it off becomes visible here but still takes no input.
void CanvasGroup::SetActiveCheap(bool active) {
  SetAlpha(active ? 1 : 0);
  SetBlocksRaycasts(active);
}

void CanvasGroup::Apply() {
  // Values set before a target exists are kept, and SetTarget applies them.
  if (!target_) return;
  target_->setOpacity(alpha_);
  target_->setEnabled(interactable_ && blocksRaycasts_);
}

namespace CanvasGroupUtil {
void SetActiveCheap(CanvasGroup* group, bool active) {
  if (group) group->SetActiveCheap(active);
}
}  // namespace CanvasGroupUtil

}  // namespace shell
