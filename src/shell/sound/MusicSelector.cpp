/*
 * Hands the chosen piece to the published sound as an index; without a sound, Select does nothing.
 */
#include "shell/sound/MusicSelector.h"

#include "shell/sound/Sound.h"

namespace shell {

void MusicSelector::SetMusic(MusicType value) {
  Select(value);
  music = value;
}

void MusicSelector::Select(MusicType type) {
  if (Sound* sound = Sound::Instance.Get()) sound->SetCurrentNormalBgmIdx(static_cast<int>(type));
}

}  // namespace shell
