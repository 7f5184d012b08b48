/*
 * Passes a command to the shared confirm dialog, either directly or after asking for it in that
 * same dialog's input field.
 */
#include "devtools/checks/ServiceCommandHandler.h"

#include "shell/dialog/ConfirmPopup.h"
#include "shell/popup/ShellText.h"

namespace devtools {

void ServiceCommandHandler::Handle(const QString& command) {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Open(command);
}

void ServiceCommandHandler::AskAndHandle() {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  // The dialog can outlive this handler, so the callback holds a guarded pointer that turns null
  // with it.
  QPointer<ServiceCommandHandler> self(this);
  dialog->OpenInputFieldPopup(
      shell::LocalizedText("\\$관리자 서비스 명령 안내$"),
      [self] {
        platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get();
        // Read before Handle, which opens the same dialog again to show the command.
        const QString command = open ? open->InputFieldText() : QString();
        if (self) {
          self->Handle(command);
        } else if (open) {
          open->Close();
        }
      },
      [] {
        if (platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get()) open->Close();
      },
      shell::LocalizedText("\\$관리자 서비스 명령$"), platform::Header::Normal, QString(), QString(),
      platform::CharacterValidation::None);
}

}  // namespace devtools
