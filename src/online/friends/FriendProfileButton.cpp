#include "online/friends/FriendProfileButton.h"

namespace online {

void FriendProfileButton::SetListener(const QString& buttonText, std::function<void()> action) {
  text_ = buttonText;
  shown_ = true;
  action_ = std::move(action);
  emit changed();
}

void FriendProfileButton::Hide() {
  if (!shown_) return;
  shown_ = false;
  emit changed();
}

void FriendProfileButton::OnClick() {
  if (!shown_ || !action_) return;
  // The action may hand the button a new one; run a copy.
  const std::function<void()> action = action_;
  action();
}

}  // namespace online
