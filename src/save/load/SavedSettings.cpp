/*
 * Hands the language, number notation and sound settings of a save record to the components that
 * use them. Components are passed as pointers that may be null: without the data component the
 * display settings are written instead, and without fonts or sound that part is skipped.
 */
#include "save/load/SavedSettings.h"

#include "core/tables/Data.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "shell/sound/Sound.h"

namespace save {

core::KelmoLanguageCode KnownLanguage(core::KelmoLanguageCode stored) {
  switch (stored) {
    case core::KelmoLanguageCode::Ja:
    case core::KelmoLanguageCode::Ch:
    case core::KelmoLanguageCode::Tw:
    case core::KelmoLanguageCode::En:
      return stored;
    // Korean itself comes through here too, along with codes outside the enumeration that a file
    // may hold.
    default:
      return core::KelmoLanguageCode::Ko;
  }
}

void ApplySavedLanguage(const KelmoSaveData2& record, core::Data* data, core::FontManager* fonts,
                        bool withNumberNotation) {
  const core::KelmoLanguageCode code = KnownLanguage(record.languageCode);
  if (data) {
    data->SetCurrentLanguageCode(code);
    if (withNumberNotation) data->SetIsBigNumberNotationOn(record.bigNumberNotation);
  } else {
    core::DisplaySettings::Current().CurrentLanguageCode = code;
    if (withNumberNotation) core::DisplaySettings::Current().IsBigNumberNotationOn = record.bigNumberNotation;
  }
  // Comes last, so that the new language is already set when the fonts are told of the change.
  if (fonts) fonts->NotifyLanguageChanged();
}

void ApplySavedMixerLevels(const KelmoSaveData2& record, shell::Sound* sound) {
  if (!sound) return;
  sound->SetBgmAudioVolume(record.bgmAudioVolume);
  sound->SetSfxAudioVolume(record.sfxAudioVolume);
  // The record stores mute flags while the mixer takes enable flags, hence the negation: a stored
  // true passes false.
  sound->EnableBgmVolume(!record.muteBgmAudioSource);
  sound->EnableSfxVolume(!record.muteSfxAudioSource);
}

}  // namespace save
