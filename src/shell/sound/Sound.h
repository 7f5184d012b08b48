#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include <QString>
#include <QStringList>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {
class AudioClip;
}

namespace shell {

// The scene's music and effects: three sources (music, effects, and the storage-full effect apart),
// the mixer with its "MasterVolume", "BgmVolume" and "SfxVolume" levels, the normal music pieces with
// the current choice, the fever and whack-a-cat music and the one-shot effects. Clips are WAVE files
// named in the scene, found in `audioFolder`.
class Sound : public engine::Component {
  Q_OBJECT
  // Where the clip files are; relative names in the fields below are read from here.
  Q_PROPERTY(QString audioFolder MEMBER audioFolder)
  Q_PROPERTY(QString buttonClick MEMBER buttonClick)
  Q_PROPERTY(QString kelmoNew MEMBER kelmoNew)
  Q_PROPERTY(QString wipeStain MEMBER wipeStain)
  Q_PROPERTY(QString wipeStainFinish MEMBER wipeStainFinish)
  Q_PROPERTY(QString tadaA MEMBER tadaA)
  Q_PROPERTY(QString tadaF MEMBER tadaF)
  Q_PROPERTY(QString tadaG MEMBER tadaG)
  Q_PROPERTY(QString softTada MEMBER softTada)
  Q_PROPERTY(QString error MEMBER error)
  Q_PROPERTY(QString snap MEMBER snap)
  Q_PROPERTY(QString rubberImpact MEMBER rubberImpact)
  Q_PROPERTY(QString correctlyFinished MEMBER correctlyFinished)
  Q_PROPERTY(QString correctlyFinishedMild MEMBER correctlyFinishedMild)
  Q_PROPERTY(QString whacACatBgm MEMBER whacACatBgm)
  Q_PROPERTY(QString feverBgm MEMBER feverBgm)
  Q_PROPERTY(QString whooshAir MEMBER whooshAir)
  Q_PROPERTY(QString jingleAchievement MEMBER jingleAchievement)
  Q_PROPERTY(QString errorBuzzer MEMBER errorBuzzer)
  Q_PROPERTY(QString gatherStoredMax MEMBER gatherStoredMax)
  Q_PROPERTY(QString longTada MEMBER longTada)
  Q_PROPERTY(QString dingaling MEMBER dingaling)
  // The normal music pieces, indexed by the music selector's kinds.
  Q_PROPERTY(QStringList normalBgms MEMBER normalBgms)

 public:
  enum class BgmType { Normal = 0, Fever = 1, WhacACat = 2 };
  Q_ENUM(BgmType)

  // The clips by name, in the order of the fields above.
  enum class Clip {
    ButtonClick,
    KelmoNew,
    WipeStain,
    WipeStainFinish,
    TadaA,
    TadaF,
    TadaG,
    SoftTada,
    Error,
    Snap,
    RubberImpact,
    CorrectlyFinished,
    CorrectlyFinishedMild,
    WhacACatBgm,
    FeverBgm,
    WhooshAir,
    JingleAchievement,
    ErrorBuzzer,
    GatherStoredMax,
    LongTada,
    Dingaling,
  };
  static constexpr int kClipCount = static_cast<int>(Clip::Dingaling) + 1;

  // Mixer parameters, in decibels.
  static inline const std::string MasterVolume = "MasterVolume";
  static inline const std::string BgmVolume = "BgmVolume";
  static inline const std::string SfxVolume = "SfxVolume";
  static constexpr bool Verbose = false;

  static inline engine::Published<Sound> Instance;
  // Decides whether button clicks may sound; empty means always. The board installs one that holds
  // clicks back until its save has been loaded once, and lets them through while no board is published.
  static inline std::function<bool()> ButtonClickGate;

  // The folder of the built clips: "share/kelmo/audio" beside the program's "bin" folder.
  static QString DefaultAudioFolder();

  explicit Sound(QObject* parent = nullptr);
  ~Sound() override;

  // Options (the settings popup and the save).
  bool BgmAudioSourceActive() const { return bgmAudioSource.IsEnabled(); }
  void SetBgmAudioSourceActive(bool active);
  bool SfxAudioSourceActive() const { return sfxAudioSource.IsEnabled(); }
  void SetSfxAudioSourceActive(bool active);
  bool GatherStoredMaxSfxEnabled() const { return gatherStoredMaxSfxEnabled; }
  void SetGatherStoredMaxSfxEnabled(bool enabled) { gatherStoredMaxSfxEnabled = enabled; }
  float BgmAudioSourceVolume() const { return bgmAudioSource.Volume(); }
  void SetBgmAudioSourceVolume(float volume) { bgmAudioSource.SetVolume(volume); }
  float SfxAudioSourceVolume() const { return sfxAudioSource.Volume(); }
  void SetSfxAudioSourceVolume(float volume) { sfxAudioSource.SetVolume(volume); }
  float BgmAudioVolume() const { return bgmAudioVolume; }
  void SetBgmAudioVolume(float volume) { bgmAudioVolume = volume; }
  float SfxAudioVolume() const { return sfxAudioVolume; }
  void SetSfxAudioVolume(float volume) { sfxAudioVolume = volume; }

  // Music.
  BgmType CurrentBgmType() const { return bgmType; }
  // Chooses the normal piece; restarts the music when normal music is playing.
  void SetCurrentNormalBgmIdx(int index);
  std::shared_ptr<const engine::AudioClip> CurrentNormalBgm() const;
  // Restarts the normal piece, when the music is on.
  void PlayNormalBgm();
  void PlayFeverBgm();
  void PlayWhacACatBgm();
  void StopCurrentBgm();

  // Mixer levels.
  void EnableBgmVolume(bool enabled);
  void EnableSfxVolume(bool enabled);
  // The background state: game time stops and the whole mix is muted, then both come back.
  void StopTimeAndMuteAudioMixer();
  void ResumeToNormalTimeAndResumeAudioMixer();

  // Effects: each plays its clip once over the rest on the effects source of `Instance`, and only
  // while that source is enabled. Nothing happens without an `Instance`.
  static void PlayButtonClick();
  static void PlayKelmoNew() { PlayEffect(Clip::KelmoNew); }
  static void PlayWipeStain() { PlayEffect(Clip::WipeStain); }
  static void PlayWipeStainFinish() { PlayEffect(Clip::WipeStainFinish); }
  static void PlayTadaA() { PlayEffect(Clip::TadaA); }
  static void PlayTadaF() { PlayEffect(Clip::TadaF); }
  static void PlayTadaG() { PlayEffect(Clip::TadaG); }
  static void PlaySoftTada() { PlayEffect(Clip::SoftTada); }
  static void PlayError() { PlayEffect(Clip::Error); }
  static void PlaySnap() { PlayEffect(Clip::Snap); }
  static void PlayRubberImpact() { PlayEffect(Clip::RubberImpact); }
  static void PlayErrorBuzzer() { PlayEffect(Clip::ErrorBuzzer); }
  static void PlayWhooshAir() { PlayEffect(Clip::WhooshAir); }
  static void PlayCorrectlyFinished() { PlayEffect(Clip::CorrectlyFinished); }
  static void PlayCorrectlyFinishedMild() { PlayEffect(Clip::CorrectlyFinishedMild); }
  static void PlayJingleAchievement() { PlayEffect(Clip::JingleAchievement); }
  static void PlayLongTada() { PlayEffect(Clip::LongTada); }
  static void PlayDingaling() { PlayEffect(Clip::Dingaling); }
  // The storage-full effect: on its own source, whenever its option is on, whatever the effects switch.
  static void PlayGatherStoredMax();
  // Effects a scene names by file (below `audioFolder`), loaded on first use and kept: a one-shot, and
  // one looping effect at a time with a pitch of its own (the lucky-draw reel).
  static void PlayEffectFile(const QString& file);
  static void PlayLoopedEffectFile(const QString& file, float pitch);
  static void SetLoopedEffectPitch(float pitch);
  static void StopLoopedEffect();
  bool LoopedEffectPlaying() const { return loopSfxAudioSource.IsPlaying(); }

  // The loaded clip of a field (none when the field is empty or its file failed to load).
  std::shared_ptr<const engine::AudioClip> GetClip(Clip clip);
  const engine::AudioMixer& Mixer() const { return audioMixer; }

  // Scene fields.
  QString audioFolder;
  QString buttonClick, kelmoNew, wipeStain, wipeStainFinish, tadaA, tadaF, tadaG, softTada, error, snap, rubberImpact,
      correctlyFinished, correctlyFinishedMild;
  QString whacACatBgm, feverBgm;
  QString whooshAir, jingleAchievement, errorBuzzer, gatherStoredMax, longTada, dingaling;
  QStringList normalBgms;

  // The mixer is declared before the sources, which sound through its groups and go first.
  engine::AudioMixer audioMixer;
  engine::AudioSource bgmAudioSource;
  engine::AudioSource sfxAudioSource;
  engine::AudioSource gatherStoredMaxSfxAudioSource;
  engine::AudioSource loopSfxAudioSource;

 protected:
  void Awake() override { EnsureLoaded(); }

 private:
  static void PlayEffect(Clip clip);
  void PlaySpecialBgm(Clip clip, BgmType type);
  // Loads the clips once, on the first use after the scene has set the fields.
  void EnsureLoaded();
  std::shared_ptr<const engine::AudioClip> LoadClip(const QString& field, const QString& file) const;

  float bgmAudioVolume = 1;
  float sfxAudioVolume = 1;
  BgmType bgmType = BgmType::Normal;
  int currentNormalBgmIndex = 0;
  bool gatherStoredMaxSfxEnabled = false;

  bool loaded_ = false;
  std::array<std::shared_ptr<const engine::AudioClip>, kClipCount> clips_;
  std::vector<std::shared_ptr<const engine::AudioClip>> normalBgmClips_;
  std::shared_ptr<const engine::AudioClip> NamedClip(const QString& file);
  std::map<QString, std::shared_ptr<const engine::AudioClip>> namedClips_;
};

}  // namespace shell
