/*
 * Decides at start-up whether to wait for a button or load "Main" at once, then runs that load
 * frame by frame to feed the progress bar. StartExec and StartLoad both end in the StartLoadAsync
 * routine, which talks to the engine's scenes directly. The ways back to the splash go through
 * KelmoScene instead and share its one-load flag.
 */
#include "shell/scene/Splash.h"

#include "core/storage/KelmoPlayerPrefs.h"
#include "core/util/GlobalRandom.h"
#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "shell/scene/KelmoScene.h"

namespace shell {

namespace {
const QString kMainScene = QStringLiteral("Main");
const QString kTesterScene = QStringLiteral("Kelmo Tester");
const QString kTimeServerIndexKey = QStringLiteral("timeServerListQueryStartIndex");
}  // namespace

void Splash::StartExec() {
  // Tested first, so such a build waits for a button even when the tester scene is loaded.
  if (reportSaveDataBuild) {
    loadingVisible_ = false;
    reportSaveDataButtonVisible_ = true;
    startButtonVisible_ = true;
    emit visibilityChanged();
    return;
  }
  // The automatic tester reloads the board under itself and cannot wait for a hand on the start button.
  const engine::Scenes* scenes = engine::Scenes::Current();
  if (engine::Build::developmentBuild && !(scenes && scenes->GetSceneByName(kTesterScene))) {
    startButtonVisible_ = true;
    emit visibilityChanged();
    return;
  }
  StartRoutine(StartLoadAsync());
}

void Splash::StartLoad() {
  startButtonVisible_ = false;
  emit visibilityChanged();
  StartRoutine(StartLoadAsync());
}

void Splash::SetProgress(double p) {
  if (p == progress_) return;
  progress_ = p;
  emit progressChanged();
}

engine::Routine Splash::StartLoadAsync() {
  // The count is static and outlives this object, so the log switch is set on the first run only.
  if (splashStartCount_ == 0) engine::Log::SetInfoEnabled(engine::Build::editor);
  ++splashStartCount_;

  // Without the stored key no random number is drawn and picture 0 stays.
  if (core::KelmoPlayerPrefs::HasKey(kTimeServerIndexKey) && core::GlobalRandom::Range(0, 2) == 0) {
    loadingPictureIndex_ = 1;
    emit loadingPictureIndexChanged();
  }

  engine::Scenes* scenes = engine::Scenes::Current();
  if (!scenes) co_return;
  const bool testerLoaded = scenes->GetSceneByName(kTesterScene) != nullptr;
  // Additive keeps the tester scene loaded beside the board; Single replaces what is there.
  auto load =
      scenes->LoadAsync(kMainScene, testerLoaded ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single,
                        /*activateOnLoad=*/false, 100);
  // Activation is held back, so this wait ends at 0.9 and not at completion: at 0.85 it reports
  // 0.85 and looks again next frame.
  while (load->GetStatus() == engine::SceneLoad::Status::None && load->Progress() < 0.9) {
    SetProgress(load->Progress());
    co_await engine::NextFrame();
  }
  if (load->GetStatus() == engine::SceneLoad::Status::Failed) {
    engine::Log::Error(QStringLiteral("Critical error while loading Main scene"));
    co_return;
  }
  load->allowSceneActivation = true;
  while (!load->IsDone()) {
    SetProgress(load->Progress());
    co_await engine::NextFrame();
  }
  // Catches a failure that came after the first check, during activation.
  if (load->GetStatus() != engine::SceneLoad::Status::Succeeded) {
    engine::Log::Error(QStringLiteral("Critical error while loading Main scene"));
  }
}

void Splash::LoadSplashScene() {
  // Load would refuse an overlapping request too, but with an error in the log; asking first keeps
  // a repeated click quiet.
  if (!KelmoScene::IsLoading()) KelmoScene::Load(SplashSceneName, engine::LoadSceneMode::Single);
}

void Splash::LoadSplashSceneAdditive() {
  if (!KelmoScene::IsLoading()) KelmoScene::Load(SplashSceneName, engine::LoadSceneMode::Additive);
}

void CompanyLogo::OnStateUpdate(double normalizedTime) {
  // Updates past 0.99 ask again, and KelmoScene's flag keeps a running load from being started
  // twice.
  if (normalizedTime > 0.99) KelmoScene::Load(QStringLiteral("Main"), engine::LoadSceneMode::Single);
}

}  // namespace shell
