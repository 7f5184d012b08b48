#include "devtools/checks/LocalNotificationTestButton.h"

#include "shell/popup/ShellText.h"

namespace devtools {

void LocalNotificationTestButton::Awake() {
  buttonText = shell::LocalizedText("\\아이콘 kelm_00_{0:D3}", {siblingIndex});
  emit buttonTextChanged();
}

}  // namespace devtools
