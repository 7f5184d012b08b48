#pragma once

#include <QtCore/QPointer>
#include <QtCore/QSet>

#include "engine/Log.h"
#include "platform/services/IPlatformBackgroundTimeCompensator.h"
#include "shell/sound/Sound.h"

namespace app {

// Holds the game in its background state while any component asks for it (a video ad on screen): the
// first reason stops game time and mutes the mix, the last one gone brings both back. Scenes without
// a board, and so without the background-time compensator, use it; it replays no time.
class AdBackgroundState final : public platform::IPlatformBackgroundTimeCompensator {
 public:
  void BeginBackgroundState(QObject* component) override {
    if (reasons_.contains(component)) {
      engine::Log::Error(QStringLiteral("Duplicated backgrounder added: ") + Name(component));
      return;
    }
    reasons_.insert(component);
    if (reasons_.size() == 1 && shell::Sound::Instance) shell::Sound::Instance->StopTimeAndMuteAudioMixer();
  }
  void EndBackgroundState(QObject* component) override {
    if (!reasons_.remove(component)) {
      engine::Log::Error(QStringLiteral("Nonexistent backgrounder cannot be removed: ") + Name(component));
      return;
    }
    if (reasons_.isEmpty() && shell::Sound::Instance) shell::Sound::Instance->ResumeToNormalTimeAndResumeAudioMixer();
  }

 private:
  static QString Name(QObject* component) { return component ? component->objectName() : QStringLiteral("(null)"); }
  QSet<QObject*> reasons_;
};

}  // namespace app
