/*
 * Answers confirm-dialog calls without showing a dialog. The accepted openings append their texts
 * to the console item through AppendConsoleLine and then run the confirming action, if one was
 * given, before they return. The other operations hand their own name to Refuse and ignore their
 * arguments, so no callback passed to them runs.
 */
#include "shell/message/SimpleConfirmPopup.h"

#include "platform/backend/NotImplementedError.h"
#include "shell/message/ConsoleText.h"

namespace shell {

using platform::Action;
using platform::Header;

namespace {
// Shared end of the refused operations. Being noreturn, it tells the compiler that control does
// not come back, so the bodies below need nothing after the call.
[[noreturn]] void Refuse(const char* operation) {
  platform::ThrowNotImplemented("SimpleConfirmPopup", operation);
}
}  // namespace

void SimpleConfirmPopup::Open(const QString& msg) {
  AppendConsoleLine(consoleText, msg);
}

// The answer comes inside the call: onYes runs before Open returns, so the caller must have
// everything the action uses ready beforehand. An empty action is skipped, but the line is still
// written.
void SimpleConfirmPopup::Open(const QString& msg, Action onYes) {
  AppendConsoleLine(consoleText, msg);
  if (onYes) onYes();
}

// Behaves as if the first button were pressed at once. The second button's action and the close
// action are left unnamed because they are never run.
void SimpleConfirmPopup::OpenTwoButtonPopup(const QString& msg, Action onBtn1, Action, const QString& titleText,
                                            const QString& btn1Text, const QString& btn2Text, Header,
                                            platform::ShowPosition, Action, bool) {
  // The message goes before the title: message "Delete?", title "Item" and buttons "Yes" and "No"
  // are appended in the order Delete?, Item, Yes, No. The action runs after the loop, so lines it
  // appends itself come below these.
  for (const QString& line : {msg, titleText, btn1Text, btn2Text})
    AppendConsoleLine(consoleText, line);
  if (onBtn1) onBtn1();
}

void SimpleConfirmPopup::OpenYesNoPopup(const QString&, Action, Action) {
  Refuse("OpenYesNoPopup");
}
void SimpleConfirmPopup::OpenTwoButtonPopup_Update(const QString&, Action, Action) {
  Refuse("OpenTwoButtonPopup_Update");
}
void SimpleConfirmPopup::OpenYesNoImagePopup(const QString&, const QString&, Action, const QString&) {
  Refuse("OpenYesNoImagePopup");
}
// Both overloads of this name pass the same operation name to Refuse, so that name alone does not
// tell which one was called.
void SimpleConfirmPopup::OpenYesNoImagePopup(const QString&, const QString&, const QString&, const QString&,
                                             const QString&, Action, Action) {
  Refuse("OpenYesNoImagePopup");
}
void SimpleConfirmPopup::OpenOneButtonPopup(const QString&, Action, const QString&, const QString&, Header) {
  Refuse("OpenOneButtonPopup");
}
void SimpleConfirmPopup::OpenInputFieldPopup(const QString&, Action, Action, const QString&, Header, const QString&,
                                             const QString&, platform::CharacterValidation) {
  Refuse("OpenInputFieldPopup");
}
// Of the three Open overloads this one is refused; the two shorter ones write to the console.
void SimpleConfirmPopup::Open(const QString&, Action, const QString&, Header) {
  Refuse("Open");
}
void SimpleConfirmPopup::OpenRiceClaimPopup(const QString&, const QString&, Action, const QString&, Header, int) {
  Refuse("OpenRiceClaimPopup");
}
void SimpleConfirmPopup::OpenGenericPopup(const QString&, Action, Action, Action, const QString&, Header,
                                          const QString&, const QString&, const QString&, const QString&,
                                          const QString&, bool, const QString&, const QString&, platform::WidthType,
                                          float, platform::ShowPosition, Action, bool, int, const QString&,
                                          const QString&, const QString&, bool, bool, platform::CoreIndexSelectionMode,
                                          std::function<void(int)>, Action, Action, const QString&, const QString&) {
  Refuse("OpenGenericPopup");
}
void SimpleConfirmPopup::OpenYesImagePopup(const QString&, const QString&, Action, const QString&) {
  Refuse("OpenYesImagePopup");
}
void SimpleConfirmPopup::OpenCoreIndexSelectionPopup(const QString&, const QString&, const QString&,
                                                     std::function<void(int)>) {
  Refuse("OpenCoreIndexSelectionPopup");
}
void SimpleConfirmPopup::OpenGatherButtonPowerDownPopup() {
  Refuse("OpenGatherButtonPowerDownPopup");
}
void SimpleConfirmPopup::OpenCustomSpawnAtOncePopup() {
  Refuse("OpenCustomSpawnAtOncePopup");
}
void SimpleConfirmPopup::ActivatePopupImage(const QString&, float, int) {
  Refuse("ActivatePopupImage");
}
void SimpleConfirmPopup::ActivateTopImage(const QString&) {
  Refuse("ActivateTopImage");
}
void SimpleConfirmPopup::OpenGemClaimPopup(const QString&, const QString&, Action, const QString&, Header, int) {
  Refuse("OpenGemClaimPopup");
}
void SimpleConfirmPopup::OpenYesNoThirdImagePopup(const QString&, const QString&, const QString&, const QString&,
                                                  const QString&, const QString&, Action, Action, Action) {
  Refuse("OpenYesNoThirdImagePopup");
}

}  // namespace shell
