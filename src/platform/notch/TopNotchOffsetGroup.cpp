/*
 * Switches a rectangle's top offset between two margins, doing nothing when there is no rectangle.
 */
#include "platform/notch/TopNotchOffsetGroup.h"

namespace platform {

void TopNotchOffsetGroup::SetNotchMarginActive(bool active) {
  IUiRect* rect = rt.get();
  if (!rect) return;
  rect->SetOffsetMax({rect->OffsetMax().x(), active ? notchMargin : notNotchMargin});
}

}  // namespace platform
