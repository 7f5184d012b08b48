/*
 * Forwards effect calls made on this class to the static methods of the same names in Sound, and
 * keeps no state in doing so. Whether anything is heard is decided there, by the published Sound
 * and its switches.
 */
#include "shell/sound/SoundInstance.h"

#include "shell/sound/Sound.h"

namespace shell {

// The one effect here that also asks Sound's ButtonClickGate, so it can be silent while the others
// play.
void SoundInstance::PlayButtonClick() {
  Sound::PlayButtonClick();
}
void SoundInstance::PlayKelmoNew() {
  Sound::PlayKelmoNew();
}
void SoundInstance::PlayWipeStain() {
  Sound::PlayWipeStain();
}
void SoundInstance::PlayWipeStainFinish() {
  Sound::PlayWipeStainFinish();
}
void SoundInstance::PlayTadaA() {
  Sound::PlayTadaA();
}
void SoundInstance::PlayTadaF() {
  Sound::PlayTadaF();
}
void SoundInstance::PlayTadaG() {
  Sound::PlayTadaG();
}
void SoundInstance::PlaySoftTada() {
  Sound::PlaySoftTada();
}
void SoundInstance::PlayError() {
  Sound::PlayError();
}
void SoundInstance::PlaySnap() {
  Sound::PlaySnap();
}
void SoundInstance::PlayRubberImpact() {
  Sound::PlayRubberImpact();
}
void SoundInstance::PlayErrorBuzzer() {
  Sound::PlayErrorBuzzer();
}
void SoundInstance::PlayWhooshAir() {
  Sound::PlayWhooshAir();
}
void SoundInstance::PlayCorrectlyFinished() {
  Sound::PlayCorrectlyFinished();
}
void SoundInstance::PlayCorrectlyFinishedMild() {
  Sound::PlayCorrectlyFinishedMild();
}
void SoundInstance::PlayJingleAchievement() {
  Sound::PlayJingleAchievement();
}
void SoundInstance::PlayLongTada() {
  Sound::PlayLongTada();
}
void SoundInstance::PlayDingaling() {
  Sound::PlayDingaling();
}
// Follows its own option and not the effects switch, so it can sound while the other effects are
// off.
void SoundInstance::PlayGatherStoredMax() {
  Sound::PlayGatherStoredMax();
}

}  // namespace shell
