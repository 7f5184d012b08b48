/*
 * Chooses by type how to switch on: components are enabled, other objects get their interactive
 * property set.
 */
#include "shell/behaviours/ScrollRectActivator.h"

#include <QVariant>

namespace shell {

void ScrollRectActivator::Awake() {
  if (!scrollRect) return;
  if (auto* component = qobject_cast<engine::Component*>(scrollRect.data())) {
    component->SetEnabled(true);
  } else {
    scrollRect->setProperty("interactive", true);
  }
}

}  // namespace shell
