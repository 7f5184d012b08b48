/*
 * Compares the time since the last input with the limit each frame, and while the blur is on keeps
 * asking the back-button handler to close what is open.
 */
#include "shell/skin/PostprocessingBlur.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "shell/message/ProgressMessage.h"
#include "shell/popup/BackButtonHandler.h"

namespace shell {

void PostprocessingBlur::UpdateLastTouchTime() {
  lastTouchTime = engine::Time::time;
}

void PostprocessingBlur::ActivateWatchdog() {
  UpdateLastTouchTime();
  UpdateState();
  SetEnabled(true);
}

void PostprocessingBlur::DeactivateWatchdog() {
  // With a limit of zero or more, refreshing the time first makes UpdateState lift a blur before
  // updates stop.
  UpdateLastTouchTime();
  UpdateState();
  SetEnabled(false);
}

void PostprocessingBlur::UpdateState() {
  // With a limit of 10 and a last touch at 5, time 15 is still clear and 15.1 is blurred.
  const bool blurred = engine::Time::time - lastTouchTime > blurWatchdogTime;
  if (blurred == enableBlur) return;
  enableBlur = blurred;
  if (blurred) {
    // Raised before either signal, so listeners read the new number.
    ++captureCount;
    emit captureRequested();
  }
  emit blurChanged();
}

void PostprocessingBlur::Update() {
  if (!engine::Input::Touches().empty() || engine::Input::GetMouseButton(0) || engine::Input::AnyKey())
    UpdateLastTouchTime();
  UpdateState();
  if (!enableBlur) return;
  platform::IPlatformProgressMessage* progress = ProgressMessage::Instance.Get();
  if (progress && progress->IsOpen()) return;
  if (BackButtonHandler* handler = BackButtonHandler::Instance.Get())
    handler->FlushCallBackButtonActionExceptSuspendAction();
}

}  // namespace shell
