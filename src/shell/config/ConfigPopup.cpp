#include "shell/config/ConfigPopup.h"

#include "core/tables/Data.h"
#include "core/text/FontManager.h"

namespace shell {

void ConfigPopup::SetOn(Option option, bool on) {
  bool& toggle = toggles[static_cast<int>(option)];
  if (toggle == on) return;
  toggle = on;
  ApplyOption(option, on);
  emit optionChanged(option, on);
}

void ConfigPopup::ApplyOption(Option option, bool on) {
  core::Data* data = core::Data::Instance.Get();
  if (!data) return;
  switch (option) {
    case Option::BigNumberNotation:
      data->SetIsBigNumberNotationOn(on);
      break;
    case Option::BigScreen:
      data->SetIsBigScreenOn(on);
      break;
    default:
      break;
  }
}

void ConfigPopup::EnableLanguage(core::KelmoLanguageCode code) {
  if (core::Data* data = core::Data::Instance.Get()) {
    if (code == data->CurrentLanguageCode()) return;
    data->SetCurrentLanguageCode(code);
  } else {
    if (code == core::DisplaySettings::Current().CurrentLanguageCode) return;
    core::DisplaySettings::Current().CurrentLanguageCode = code;
  }
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
}

}  // namespace shell
