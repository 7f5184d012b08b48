#pragma once

#include <QString>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace shell {

// The start-up scene's loader: shows a loading picture and a progress bar while it loads "Main".
// Every way back to the board passes through here, so the board is rebuilt and the save re-read.
class Splash : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
  // 0: the scene's own picture; 1: the alternate picture.
  Q_PROPERTY(int loadingPictureIndex READ LoadingPictureIndex NOTIFY loadingPictureIndexChanged)
  Q_PROPERTY(bool loadingVisible READ LoadingVisible NOTIFY visibilityChanged)
  Q_PROPERTY(bool startButtonVisible READ StartButtonVisible NOTIFY visibilityChanged)
  Q_PROPERTY(bool reportSaveDataButtonVisible READ ReportSaveDataButtonVisible NOTIFY visibilityChanged)
  Q_PROPERTY(bool reportSaveDataBuild MEMBER reportSaveDataBuild)

 public:
  static inline const QString SplashSceneName = QStringLiteral("Splash");
  static int SplashStartCount() { return splashStartCount_; }

  double Progress() const { return progress_; }
  int LoadingPictureIndex() const { return loadingPictureIndex_; }
  bool LoadingVisible() const { return loadingVisible_; }
  bool StartButtonVisible() const { return startButtonVisible_; }
  bool ReportSaveDataButtonVisible() const { return reportSaveDataButtonVisible_; }
  bool reportSaveDataBuild = false;

  // The start button: hides itself and starts the load.
  Q_INVOKABLE void StartLoad();
  void StartExec();

  // Loads "Splash" (single or additive) unless a scene load is running.
  static void LoadSplashScene();
  static void LoadSplashSceneAdditive();

 signals:
  void progressChanged();
  void loadingPictureIndexChanged();
  void visibilityChanged();

 protected:
  void Start() override { StartExec(); }

 private:
  engine::Routine StartLoadAsync();
  void SetProgress(double p);

  static inline int splashStartCount_ = 0;
  double progress_ = 0;
  int loadingPictureIndex_ = 0;
  bool loadingVisible_ = true;
  bool startButtonVisible_ = false;
  bool reportSaveDataButtonVisible_ = false;
};

// A button that returns to the board through the splash.
class GoToSplashButton : public engine::Component {
  Q_OBJECT
 public:
  Q_INVOKABLE void OnClick() { Splash::LoadSplashScene(); }
};

// Watches the company logo's animation and loads the board when it has nearly played out.
class CompanyLogo : public engine::Component {
  Q_OBJECT
 public:
  Q_INVOKABLE void OnStateUpdate(double normalizedTime);
};

}  // namespace shell
