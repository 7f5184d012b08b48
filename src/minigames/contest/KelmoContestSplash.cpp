/*
 * Moves from the splash to the contest scene: Start launches a routine that loads the scene
 * without activating it, feeds the progress property each frame, then permits activation and waits
 * for the result. A static counter shared by all splash instances marks the first run.
 */
#include "minigames/contest/KelmoContestSplash.h"

#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "shell/scene/KelmoScene.h"

namespace minigames {

namespace {
const QString kContestScene = QStringLiteral("Contest");
const QString kTesterScene = QStringLiteral("Kelmo Tester");
}  // namespace

void KelmoContestSplash::LoadContestSplashScene() {
  if (!shell::KelmoScene::IsLoading()) shell::KelmoScene::Load(SplashSceneName, engine::LoadSceneMode::Single);
}

void KelmoContestSplash::LoadContestSplashSceneAdditive() {
  if (!shell::KelmoScene::IsLoading()) shell::KelmoScene::Load(SplashSceneName, engine::LoadSceneMode::Additive);
}

void KelmoContestSplash::Start() {
  StartRoutine(LoadContest());
}

void KelmoContestSplash::SetProgress(double value) {
  if (value == progress) return;
  progress = value;
  emit progressChanged();
}

engine::Routine KelmoContestSplash::LoadContest() {
  // The first contest of the run decides the log output, as the start-up splash does for the board.
  if (splashStartCount == 0) engine::Log::SetInfoEnabled(engine::Build::editor);
  ++splashStartCount;

  engine::Scenes* scenes = engine::Scenes::Current();
  if (!scenes) co_return;
  const bool testerLoaded = scenes->GetSceneByName(kTesterScene) != nullptr;
  auto load =
      scenes->LoadAsync(kContestScene, testerLoaded ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single,
                        /*activateOnLoad=*/false);
  // A status other than None also ends the wait, so an early failure cannot leave the routine
  // looping below 0.9.
  while (load->GetStatus() == engine::SceneLoad::Status::None && load->Progress() < 0.9) {
    SetProgress(load->Progress());
    co_await engine::NextFrame();
  }
  SetProgress(1);
  load->allowSceneActivation = true;
  co_await engine::Until([load] { return load->IsDone(); });
  if (load->GetStatus() != engine::SceneLoad::Status::Succeeded) {
    engine::Log::Error(QStringLiteral("The contest scene could not be loaded."));
    co_return;
  }
  // Only the additive load leaves the splash beside the new scene; a single load replaces it.
  // Unloading after the success check keeps the splash in place when the load fails.
  if (testerLoaded) scenes->Unload(SplashSceneName);
}

}  // namespace minigames
