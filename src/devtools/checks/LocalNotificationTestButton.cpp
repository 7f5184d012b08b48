#include "devtools/checks/LocalNotificationTestButton.h"

#include "core/text/FontManager.h"
#include "shell/popup/ShellText.h"

namespace devtools {

void LocalNotificationTestButton::Start() {
  // Labelled once the texts are loaded, and again in each new language.
  if (core::FontManager* fonts = core::FontManager::Instance.Get())
    connect(fonts, &core::FontManager::languageChanged, this, &LocalNotificationTestButton::Relabel);
  Relabel();
}

void LocalNotificationTestButton::Relabel() {
  buttonText = shell::LocalizedText("\\아이콘 kelm_00_{0:D3}", {siblingIndex});
  emit buttonTextChanged();
}

}  // namespace devtools
