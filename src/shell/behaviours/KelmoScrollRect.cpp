/*
 * Polls the parent groups' alpha in LateUpdate and writes to the scroll view only when the answer
 * flips.
 */
#include "shell/behaviours/KelmoScrollRect.h"

#include <QVariant>

namespace shell {

void KelmoScrollRect::LateUpdate() {
  const bool scrolling = !parentCanvasGroupList.Any([](CanvasGroup* g) { return g->Alpha() == 0; });
  if (scrolling == scrolling_) return;
  scrolling_ = scrolling;
  if (scrollView) scrollView->setProperty("interactive", scrolling);
  emit scrollingChanged();
}

}  // namespace shell
