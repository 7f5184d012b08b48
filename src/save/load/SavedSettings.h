#pragma once

#include "core/tables/StrBaseData.h"
#include "save/record/KelmoSaveData2.h"

namespace core {
class Data;
class FontManager;
}  // namespace core
namespace shell {
class Sound;
}

namespace save {

// What a scene that works on its own copy of the save takes of the player's settings at its start.

// The stored language, or Korean for a code the game does not speak.
core::KelmoLanguageCode KnownLanguage(core::KelmoLanguageCode stored);

// Shows the scene in the saved language, and with the saved number notation when asked; before the
// data component exists the display settings take them.
void ApplySavedLanguage(const KelmoSaveData2& record, core::Data* data, core::FontManager* fonts,
                        bool withNumberNotation);

// The mixer as the player left it on the board: both levels and both mute switches, so that muted
// stays muted.
void ApplySavedMixerLevels(const KelmoSaveData2& record, shell::Sound* sound);

}  // namespace save
