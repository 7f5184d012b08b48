/*
 * Plays the board's effect files through shell::Sound, skipping names left empty.
 */
#include "minigames/ballboard/BallBoardSounds.h"

#include "shell/sound/Sound.h"

namespace minigames {

void BallBoardSounds::Play(const QString& file) {
  if (!file.isEmpty()) shell::Sound::PlayEffectFile(file);
}

}  // namespace minigames
