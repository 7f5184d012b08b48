/*
 * Drives the progress window: text and close-button state notify the view on change, while the
 * subcanvas does the opening and closing. Free functions look up the published instance at each
 * call, whereas ProgressShown remembers the one it opened. For a back-key close,
 * ForceBackButtonActive comes before Open and CloseButtonPopup after it.
 */
#include "shell/message/ProgressMessage.h"

namespace shell {

void OpenProgress(const QString& text) {
  if (platform::IPlatformProgressMessage* progress = ProgressMessage::Instance.Get()) progress->Open(text);
}

void CloseProgress() {
  if (platform::IPlatformProgressMessage* progress = ProgressMessage::Instance.Get()) progress->Close();
}

ProgressShown::ProgressShown(const QString& text) {
  // Returning here leaves the handle unset, so the destructor closes nothing.
  if (text.isEmpty()) return;
  shown_ = ProgressMessage::Instance;
  if (platform::IPlatformProgressMessage* progress = shown_.Get()) progress->Open(text);
}

ProgressShown::~ProgressShown() {
  if (platform::IPlatformProgressMessage* progress = shown_.Get()) progress->Close();
}

void ProgressMessage::Awake() {
  SetCloseButtonVisible(false);
}

void ProgressMessage::Close() {
  // The close button's visibility survives closing; DisableCloseButton resets it.
  if (subcanvas) subcanvas->Close();
}

void ProgressMessage::Open(const QString& text) {
  // Set before opening, so the window does not open with the previous text.
  SetMessageText(text);
  if (subcanvas) subcanvas->Open();
}

void ProgressMessage::ForceBackButtonActive() {
  if (subcanvas) subcanvas->SetForceBackButtonHandler(true);
}

void ProgressMessage::CloseButtonPopup() {
  if (BackButtonHandler* handler = BackButtonHandler::Instance.Get()) {
    const BackButtonHandler::Token token = handler->PushAction([] {
      // Looks up the instance when the key is pressed rather than capturing this, so the entry
      // holds no pointer to a destroyed message.
      if (platform::IPlatformProgressMessage* message = ProgressMessage::Instance.Get()) message->PushCloseButton();
    });
    // The entry belongs to this message: closing it takes exactly this entry off again.
    if (subcanvas) subcanvas->AdoptBackAction(token);
  }
  SetCloseButtonVisible(true);
}

void ProgressMessage::DisableCloseButton() {
  SetCloseButtonVisible(false);
}

void ProgressMessage::PushCloseButton() {
  // The second ad network's "ad being called" flag is cleared here once that network joins the game.
  if (subcanvas) subcanvas->Close();
}

void ProgressMessage::SetMessageText(const QString& text) {
  if (messageText_ == text) return;
  messageText_ = text;
  emit changed();
}

void ProgressMessage::SetCloseButtonVisible(bool visible) {
  if (closeButtonVisible_ == visible) return;
  closeButtonVisible_ = visible;
  emit changed();
}

}  // namespace shell
