#pragma once

#include <QString>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace minigames {

// The loading screen on the way to the contest: the board's contest button saves and loads this scene,
// which loads "Contest" in the background with a progress bar and lets it take over.
class KelmoContestSplash : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)

 public:
  static inline const QString SplashSceneName = QStringLiteral("Contest Splash");
  static int SplashStartCount() { return splashStartCount; }

  using engine::Component::Component;

  double Progress() const { return progress; }

  // Loads this scene (in place of every scene, or beside them) unless a scene load is running.
  static void LoadContestSplashScene();
  static void LoadContestSplashSceneAdditive();

 signals:
  void progressChanged();

 protected:
  void Start() override;

 private:
  engine::Routine LoadContest();
  void SetProgress(double value);

  static inline int splashStartCount = 0;
  double progress = 0;
};

}  // namespace minigames
