/*
 * Keeps a popup's visibility, its messages and its back-key entries in step. Open shows the
 * canvas, sends the message and pushes an entry; Close undoes this in the same order. Tokens are
 * kept together with the handler that issued them, so closing or destroying the popup removes
 * exactly its own entries.
 */
#include "shell/popup/Subcanvas.h"

namespace shell {

Subcanvas::~Subcanvas() {
  // A popup that leaves while open takes its entries with it, so that the back key never reaches it.
  RemoveOwnEntries();
}

void Subcanvas::Awake() {
  // The setter returns early when the value is unchanged, so the starting state, hidden by
  // default, has to be applied here.
  ApplyToCanvas();
}

void Subcanvas::SetCanvasInterfaceEnabled(bool enabled) {
  if (interfaceEnabled_ == enabled) return;
  interfaceEnabled_ = enabled;
  ApplyToCanvas();
  emit stateChanged();
}

void Subcanvas::ApplyToCanvas() {
  if (canvasGroup) {
    canvasGroup->setOpacity(interfaceEnabled_ ? 1.0 : 0.0);
    // Opacity does not stop a Qt Quick item from receiving input; disabling it does.
    canvasGroup->setEnabled(interfaceEnabled_);
  } else if (canvas) {
    canvas->setVisible(interfaceEnabled_);
  }
}

void Subcanvas::Bind() {
  if (auto* item = qobject_cast<QQuickItem*>(Owner())) canvas = item;
}

void Subcanvas::SendPopupEventMessage() {
  SendMessage(IsOpen() ? "OpenPopup" : "ClosePopup");
}

void Subcanvas::Open() {
  if (!IsOpen()) {
    // The state must change before the message is sent, because SendPopupEventMessage picks the
    // message from IsOpen.
    SetCanvasInterfaceEnabled(true);
    SendPopupEventMessage();
    if (!disableBackButtonHandler) {
      if (!forceBackButtonHandler_) {
        if (BackButtonHandler* handler = BackButtonHandler::Instance.Get()) {
          if (ignoreBackButtonHandler) {
            AdoptBackAction(handler->PushSuspendByMoveTaskToBack());
          } else {
            // The entry holds a weak pointer, so it does nothing if it runs after the popup is
            // gone.
            QPointer<Subcanvas> self(this);
            AdoptBackAction(handler->PushAction([self] {
              if (self) self->CloseWithDefaultAction();
            }));
          }
        }
      }
      // Set even when the owner supplies the entry, so that Close also takes off adopted tokens.
      backButtonHandlerPushed_ = true;
      emit stateChanged();
    }
  }
  SetHubBigPopupClosingTargeted(false);
}

void Subcanvas::Close() {
  if (IsOpen()) {
    SetCanvasInterfaceEnabled(false);
    SendPopupEventMessage();
    if (backButtonHandlerPushed_) {
      RemoveOwnEntries();
      backButtonHandlerPushed_ = false;
      emit stateChanged();
    }
  }
  SetHubBigPopupClosingTargeted(true);
  forceBackButtonHandler_ = false;
}

void Subcanvas::Toggle() {
  SetCanvasInterfaceEnabled(!CanvasInterfaceEnabled());
  SendPopupEventMessage();
}

void Subcanvas::CloseWithDefaultAction() {
  QPointer<Subcanvas> self(this);
  SendMessage("ExecuteClosePopupDefaultAction");
  // A component may destroy the popup while handling the message, so self is tested before any
  // member is read.
  if (self && !doNotCloseOnBackButton) Close();
}

void Subcanvas::AdoptBackAction(BackButtonHandler::Token token) {
  if (token == 0) return;
  BackButtonHandler* handler = BackButtonHandler::Instance.Get();
  if (entriesOn_ && entriesOn_ != handler) RemoveOwnEntries();  // a new scene's stack: the old entries are gone
  entriesOn_ = handler;
  entries_.push_back(token);
}

void Subcanvas::RemoveOwnEntries() {
  if (entriesOn_) {
    for (BackButtonHandler::Token token : entries_)
      entriesOn_->RemoveAction(token);
  }
  entries_.clear();
  entriesOn_ = nullptr;
}

}  // namespace shell
