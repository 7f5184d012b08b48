#include "shell/config/ConfigPopup.h"

#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "platform/device/AppMetaInfo.h"
#include "shell/sound/Sound.h"

namespace shell {

namespace {

core::KelmoLanguageCode CurrentLanguage() {
  if (core::Data* data = core::Data::Instance.Get()) return data->CurrentLanguageCode();
  return core::DisplaySettings::Current().CurrentLanguageCode;
}

}  // namespace

int ConfigPopup::GetLanguageIndex(core::KelmoLanguageCode code) {
  for (size_t i = 0; i < languageDropdownValueArray.size(); ++i)
    if (languageDropdownValueArray[i] == code) return static_cast<int>(i);
  return -1;
}

QString ConfigPopup::GetAppMetaInfo() {
  const platform::AppMetaInfo& info = platform::AppMetaInfo::Load();
  const QString version = QStringLiteral(KELMO_VERSION_TEXT);
  const QString platformBuild = QStringLiteral("%1,%2").arg(info.androidBundleVersionCode).arg(info.iosBuildNumber);
  if (info.buildNumber.isEmpty()) return QStringLiteral("v%1 [UNKNOWN]").arg(version);
  return QStringLiteral("v%1#%2 %3 [%4]").arg(version, info.buildNumber, info.buildStartDateTime, platformBuild);
}

void ConfigPopup::Awake() {
  // The language list follows every switch of the language, wherever it came from.
  if (core::FontManager* fonts = core::FontManager::Instance.Get())
    connect(fonts, &core::FontManager::languageChanged, this, &ConfigPopup::languageChanged, Qt::UniqueConnection);
}

void ConfigPopup::SetOn(Option option, bool on) {
  bool& toggle = toggles[static_cast<int>(option)];
  if (toggle == on) return;
  toggle = on;
  ++togglesRevision;
  ApplyOption(option, on);
  emit optionChanged(option, on);
  emit togglesChanged();
}

void ConfigPopup::UpdateBlurWatchdog(bool b) {
  // The blur belongs to the board scene; with no board scene loaded there is nothing to switch.
  engine::Scenes* scenes = engine::Scenes::Current();
  if (!postprocessingBlur && (!scenes || !scenes->GetSceneByName(QStringLiteral("Main")))) return;
  if (!postprocessingBlur) {
    engine::Log::Error(QStringLiteral("0 'PostprocessingBlur' component(s) found. Should be one."));
    return;
  }
  if (b) {
    postprocessingBlur->ActivateWatchdog();
  } else {
    postprocessingBlur->DeactivateWatchdog();
  }
}

void ConfigPopup::ApplyOption(Option option, bool on) {
  if (option == Option::BlurWatchdog) {
    UpdateBlurWatchdog(on);
    return;
  }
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

bool ConfigPopup::BgmOn() const {
  Sound* sound = Sound::Instance.Get();
  return !sound || sound->BgmAudioSourceActive();
}

void ConfigPopup::SetBgmOn(bool on) {
  Sound* sound = Sound::Instance.Get();
  if (!sound || sound->BgmAudioSourceActive() == on) return;
  sound->SetBgmAudioSourceActive(on);
  emit soundChanged();
}

bool ConfigPopup::SfxOn() const {
  Sound* sound = Sound::Instance.Get();
  return !sound || sound->SfxAudioSourceActive();
}

void ConfigPopup::SetSfxOn(bool on) {
  Sound* sound = Sound::Instance.Get();
  if (!sound || sound->SfxAudioSourceActive() == on) return;
  sound->SetSfxAudioSourceActive(on);
  emit soundChanged();
}

double ConfigPopup::BgmVolume() const {
  Sound* sound = Sound::Instance.Get();
  return sound ? sound->BgmAudioSourceVolume() : 1.0;
}

void ConfigPopup::SetBgmVolume(double volume) {
  Sound* sound = Sound::Instance.Get();
  if (!sound || qFuzzyCompare(float(volume), sound->BgmAudioSourceVolume())) return;
  sound->SetBgmAudioSourceVolume(float(volume));
  emit soundChanged();
}

double ConfigPopup::SfxVolume() const {
  Sound* sound = Sound::Instance.Get();
  return sound ? sound->SfxAudioSourceVolume() : 1.0;
}

void ConfigPopup::SetSfxVolume(double volume) {
  Sound* sound = Sound::Instance.Get();
  if (!sound || qFuzzyCompare(float(volume), sound->SfxAudioSourceVolume())) return;
  sound->SetSfxAudioSourceVolume(float(volume));
  emit soundChanged();
}

int ConfigPopup::LanguageIndex() const {
  return GetLanguageIndex(CurrentLanguage());
}

void ConfigPopup::OnLanguageValueChanged(int index) {
  if (index < 0 || index >= static_cast<int>(languageDropdownValueArray.size())) return;
  EnableLanguage(languageDropdownValueArray[static_cast<size_t>(index)]);
}

QStringList ConfigPopup::LanguageNames() const {
  static const char* const kNames[] = {"한국어", "중국어 (간체)", "중국어 (번체)", "일본어", "영어"};
  QStringList names;
  core::FontManager* fonts = core::FontManager::Instance.Get();
  for (const char* name : kNames) {
    const QString ref = QLatin1Char('\\') + QString::fromUtf8(name);
    names << (fonts ? fonts->Localized(ref) : ref);
  }
  return names;
}

void ConfigPopup::PlayButtonClickOnlyIfTrue(bool b) {
  if (b) Sound::PlayButtonClick();
}

void ConfigPopup::OpenPopup() {
  emit soundChanged();
  emit languageChanged();
  emit appear();
}

void ConfigPopup::EnableLanguage(core::KelmoLanguageCode code) {
  if (code == CurrentLanguage()) return;
  if (core::Data* data = core::Data::Instance.Get()) {
    data->SetCurrentLanguageCode(code);
  } else {
    core::DisplaySettings::Current().CurrentLanguageCode = code;
  }
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
  emit languageChanged();
}

}  // namespace shell
