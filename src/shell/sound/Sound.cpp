/*
 * Loads the scene's clips once and plays them through a small mixer, with music on one source and
 * effects on three others. Awake, or the first call that needs a field's clip, runs EnsureLoaded,
 * so the scene must have set its file names by then. Music calls act on the object and bgmType
 * remembers which kind was last started; effect calls are static, look up Instance and do nothing
 * without it. Switching a source off and lowering a mixer level are separate ways to silence.
 */
#include "shell/sound/Sound.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace shell {

namespace {

// The clip fields by name, in the order of `Sound::Clip`.
constexpr struct {
  // Rows are found by the number of the Clip value: FeverBgm is 14 and must be row 14. A row
  // missing at the end would still compile and leave null pointers.
  const char* name;
  QString Sound::*file;
} kClipFields[Sound::kClipCount] = {
    {"buttonClick", &Sound::buttonClick},
    {"kelmoNew", &Sound::kelmoNew},
    {"wipeStain", &Sound::wipeStain},
    {"wipeStainFinish", &Sound::wipeStainFinish},
    {"tadaA", &Sound::tadaA},
    {"tadaF", &Sound::tadaF},
    {"tadaG", &Sound::tadaG},
    {"softTada", &Sound::softTada},
    {"error", &Sound::error},
    {"snap", &Sound::snap},
    {"rubberImpact", &Sound::rubberImpact},
    {"correctlyFinished", &Sound::correctlyFinished},
    {"correctlyFinishedMild", &Sound::correctlyFinishedMild},
    {"whacACatBgm", &Sound::whacACatBgm},
    {"feverBgm", &Sound::feverBgm},
    {"whooshAir", &Sound::whooshAir},
    {"jingleAchievement", &Sound::jingleAchievement},
    {"errorBuzzer", &Sound::errorBuzzer},
    {"gatherStoredMax", &Sound::gatherStoredMax},
    {"longTada", &Sound::longTada},
    {"dingaling", &Sound::dingaling},
};

// Turns a linear volume into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20.
float LevelDb(float volume) {
  return 20.0f * std::log10(volume);
}

}  // namespace

QString Sound::DefaultAudioFolder() {
  // cleanPath folds the ".." away, so a program in /opt/kelmo/bin gets
  // /opt/kelmo/share/kelmo/audio.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kelmo/audio"));
}

Sound::Sound(QObject* parent) : engine::Component(parent), audioFolder(DefaultAudioFolder()) {
  // Master comes first because the other two groups feed into it; silencing it mutes both.
  engine::AudioMixerGroup* master = audioMixer.AddGroup("Master", MasterVolume);
  engine::AudioMixerGroup* bgm = audioMixer.AddGroup("Bgm", BgmVolume, master);
  engine::AudioMixerGroup* sfx = audioMixer.AddGroup("Sfx", SfxVolume, master);
  // The music source starts its piece from the beginning whenever it is switched on, and loops it.
  bgmAudioSource.SetOutput(bgm);
  bgmAudioSource.SetLoop(true);
  bgmAudioSource.SetPlayOnEnable(true);
  sfxAudioSource.SetOutput(sfx);
  // Shares the Sfx level with the other effects, though its source is switched apart from theirs.
  gatherStoredMaxSfxAudioSource.SetOutput(sfx);
  loopSfxAudioSource.SetOutput(sfx);
  loopSfxAudioSource.SetLoop(true);
}

Sound::~Sound() = default;

// Turns a load failure into a log line and a null clip; `field` serves only to name the clip in
// that line.
std::shared_ptr<const engine::AudioClip> Sound::LoadClip(const QString& field, const QString& file) const {
  if (file.isEmpty()) return nullptr;
  // An absolute file name is kept as it stands; only relative ones are looked up in the folder.
  const QString path = QDir(audioFolder).filePath(file);
  try {
    return engine::AudioClip::Load(path.toStdString());
  } catch (const engine::AudioFileError& e) {
    engine::Log::Error(
        QStringLiteral("Sound: the clip '%1' could not be loaded: %2").arg(field, QString::fromUtf8(e.what())));
    return nullptr;
  }
}

void Sound::EnsureLoaded() {
  if (loaded_) return;
  // Set before loading, so a clip that fails stays null and is not tried again.
  loaded_ = true;
  for (int i = 0; i < kClipCount; ++i)
    clips_[i] = LoadClip(QString::fromLatin1(kClipFields[i].name), this->*kClipFields[i].file);
  // A failed piece is still added, as null, so that later pieces keep their index.
  for (int i = 0; i < normalBgms.size(); ++i)
    normalBgmClips_.push_back(LoadClip(QStringLiteral("normalBgms[%1]").arg(i), normalBgms[i]));
  // The source was switched on before it had its piece; now it starts it.
  bgmAudioSource.SetClip(CurrentNormalBgm());
  bgmAudioSource.Play();
}

std::shared_ptr<const engine::AudioClip> Sound::GetClip(Clip clip) {
  EnsureLoaded();
  return clips_[static_cast<int>(clip)];
}

void Sound::SetBgmAudioSourceActive(bool active) {
  // The clips come first, because switching the source on starts its piece.
  EnsureLoaded();
  bgmAudioSource.SetEnabled(active);
}

void Sound::SetSfxAudioSourceActive(bool active) {
  sfxAudioSource.SetEnabled(active);
  loopSfxAudioSource.SetEnabled(active);
}

std::shared_ptr<const engine::AudioClip> Sound::CurrentNormalBgm() const {
  // The index is stored unchecked, so the range is tested here: with three pieces, -1 and 3 both
  // give no clip.
  if (currentNormalBgmIndex < 0 || currentNormalBgmIndex >= static_cast<int>(normalBgmClips_.size())) return nullptr;
  return normalBgmClips_[currentNormalBgmIndex];
}

void Sound::SetCurrentNormalBgmIdx(int index) {
  EnsureLoaded();
  currentNormalBgmIndex = index;
  bgmAudioSource.SetClip(CurrentNormalBgm());
  // During fever or whack-a-cat music only the source's clip changes; the new piece is heard at
  // the next PlayNormalBgm.
  if (bgmType == BgmType::Normal) PlayNormalBgm();
}

void Sound::PlayNormalBgm() {
  EnsureLoaded();
  if (!bgmAudioSource.IsEnabled()) return;
  // Off and on again restarts the piece from the beginning, through the play-on-enable setting
  // made in the constructor.
  bgmAudioSource.SetEnabled(false);
  bgmAudioSource.SetEnabled(true);
  bgmType = BgmType::Normal;
}

void Sound::PlayFeverBgm() {
  PlaySpecialBgm(Clip::FeverBgm, BgmType::Fever);
}

void Sound::PlayWhacACatBgm() {
  PlaySpecialBgm(Clip::WhacACatBgm, BgmType::WhacACat);
}

void Sound::PlaySpecialBgm(Clip clip, BgmType type) {
  EnsureLoaded();
  if (!bgmAudioSource.IsEnabled()) return;
  // Silences the looping piece, which would otherwise sound under the special one.
  bgmAudioSource.Stop();
  // Played once over the source, so that a change of the normal piece meanwhile leaves it alone.
  bgmAudioSource.PlayOneShot(clips_[static_cast<int>(clip)]);
  // Stays at this kind after the clip has played out, until PlayNormalBgm runs with the music on.
  bgmType = type;
}

void Sound::StopCurrentBgm() {
  bgmAudioSource.Stop();
}

void Sound::EnableBgmVolume(bool enabled) {
  // A volume stored with SetBgmAudioVolume reaches the mixer only through this call.
  audioMixer.SetFloat(BgmVolume, enabled ? LevelDb(bgmAudioVolume) : engine::AudioMixer::kSilentDb);
}

void Sound::EnableSfxVolume(bool enabled) {
  audioMixer.SetFloat(SfxVolume, enabled ? LevelDb(sfxAudioVolume) : engine::AudioMixer::kSilentDb);
}

void Sound::StopTimeAndMuteAudioMixer() {
  if (engine::Time::timeScale != 1)
    engine::Log::Error(QStringLiteral("Time.timeScale expected to be 1 at this moment!"));
  // No earlier scale is kept and resuming sets 1, which is why another value is logged above.
  engine::Time::timeScale = 0;
  audioMixer.SetFloat(MasterVolume, engine::AudioMixer::kSilentDb);
}

void Sound::ResumeToNormalTimeAndResumeAudioMixer() {
  engine::Time::timeScale = 1;
  // 0 dB is full level; the Bgm and Sfx levels below it were not touched by the mute.
  audioMixer.SetFloat(MasterVolume, 0);
}

void Sound::PlayEffect(Clip clip) {
  Sound* sound = Instance.Get();
  // Tested before GetClip, so a disabled source does not set off loading.
  if (!sound || !sound->sfxAudioSource.IsEnabled()) return;
  sound->sfxAudioSource.PlayOneShot(sound->GetClip(clip));
}

void Sound::PlayButtonClick() {
  // Calling an empty std::function throws, so the gate is tested before it is asked.
  if (ButtonClickGate && !ButtonClickGate()) return;
  PlayEffect(Clip::ButtonClick);
}

void Sound::PlayGatherStoredMax() {
  Sound* sound = Instance.Get();
  if (!sound || !sound->gatherStoredMaxSfxEnabled) return;
  sound->gatherStoredMaxSfxAudioSource.PlayOneShot(sound->GetClip(Clip::GatherStoredMax));
}

std::shared_ptr<const engine::AudioClip> Sound::NamedClip(const QString& file) {
  if (file.isEmpty()) return nullptr;
  auto found = namedClips_.find(file);
  // A failed load is kept as null too, so a missing file is read and logged once per name.
  if (found == namedClips_.end()) found = namedClips_.emplace(file, LoadClip(file, file)).first;
  return found->second;
}

void Sound::PlayEffectFile(const QString& file) {
  Sound* sound = Instance.Get();
  if (!sound || !sound->sfxAudioSource.IsEnabled()) return;
  if (auto clip = sound->NamedClip(file)) sound->sfxAudioSource.PlayOneShot(clip);
}

void Sound::PlayLoopedEffectFile(const QString& file, float pitch) {
  Sound* sound = Instance.Get();
  if (!sound || !sound->sfxAudioSource.IsEnabled()) return;
  auto clip = sound->NamedClip(file);
  // Leaves before the loop source is touched, so a loop already running goes on.
  if (!clip) return;
  // Set before Play, so the loop starts at its own pitch.
  sound->loopSfxAudioSource.SetPitch(pitch);
  sound->loopSfxAudioSource.SetClip(clip);
  sound->loopSfxAudioSource.Play();
}

void Sound::SetLoopedEffectPitch(float pitch) {
  if (Sound* sound = Instance.Get()) sound->loopSfxAudioSource.SetPitch(pitch);
}

void Sound::StopLoopedEffect() {
  if (Sound* sound = Instance.Get()) sound->loopSfxAudioSource.Stop();
}

}  // namespace shell
