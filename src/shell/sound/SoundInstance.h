#pragma once

#include <QObject>

namespace shell {

// The scene's sound as QML reaches it: `SoundInstance.PlayButtonClick()` from any widget. Each call
// goes to `Sound::Instance` and does nothing while no sound is published.
class SoundInstance : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE void PlayButtonClick();
  Q_INVOKABLE void PlayKelmoNew();
  Q_INVOKABLE void PlayWipeStain();
  Q_INVOKABLE void PlayWipeStainFinish();
  Q_INVOKABLE void PlayTadaA();
  Q_INVOKABLE void PlayTadaF();
  Q_INVOKABLE void PlayTadaG();
  Q_INVOKABLE void PlaySoftTada();
  Q_INVOKABLE void PlayError();
  Q_INVOKABLE void PlaySnap();
  Q_INVOKABLE void PlayRubberImpact();
  Q_INVOKABLE void PlayErrorBuzzer();
  Q_INVOKABLE void PlayWhooshAir();
  Q_INVOKABLE void PlayCorrectlyFinished();
  Q_INVOKABLE void PlayCorrectlyFinishedMild();
  Q_INVOKABLE void PlayJingleAchievement();
  Q_INVOKABLE void PlayLongTada();
  Q_INVOKABLE void PlayDingaling();
  Q_INVOKABLE void PlayGatherStoredMax();
};

}  // namespace shell
