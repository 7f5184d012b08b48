/*
 * Hides the badge on waking and skips whichever item the scene has not bound.
 */
#include "online/friends/FriendsButton.h"

namespace online {

void FriendsButton::Awake() {
  SetNewIcon(false);
}

void FriendsButton::SetNewIcon(bool on) {
  if (newImage) newImage->setVisible(on);
}

void FriendsButton::ShowGuideArrow() {
  if (guideArrow) guideArrow->setVisible(true);
}

}  // namespace online
