/*
 * Writes one of two margins into a rectangle's y and later reads the state back from that y; no
 * flag is kept, so other code that moves the rectangle changes the answer.
 */
#include "platform/notch/BottomNotchOffsetGroup.h"

namespace platform {

void BottomNotchOffsetGroup::SetNotchMarginActive(bool active) {
  IUiRect* rect = rt.get();
  if (!rect) return;
  const qreal y = active ? notchMargin : notNotchMargin;
  if (isBottomPivot) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x(), y});
  } else {
    rect->SetOffsetMin({rect->OffsetMin().x(), y});
  }
}

bool BottomNotchOffsetGroup::NotchMarginActive() const {
  IUiRect* rect = rt.get();
  if (!rect) return false;
  // With margins 0 and 30 and no bottom pivot, an offset of 30 reads as active and 0 as inactive.
  return isBottomPivot ? rect->AnchoredPosition().y() < notNotchMargin : rect->OffsetMin().y() > notNotchMargin;
}

}  // namespace platform
