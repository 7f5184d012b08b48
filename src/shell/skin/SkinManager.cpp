/*
 * Passes the music choice to an optional selector, whose own value wins over the stored one when
 * read.
 */
#include "shell/skin/SkinManager.h"

namespace shell {

int SkinManager::Music() const {
  return musicSelector ? static_cast<int>(musicSelector->Music()) : music;
}

void SkinManager::SelectMusic(int value) {
  music = value;
  emit skinChanged();
  if (!musicSelector) return;
  const auto type = static_cast<MusicSelector::MusicType>(value);
  musicSelector->Select(type);
  musicSelector->music = type;
}

}  // namespace shell
