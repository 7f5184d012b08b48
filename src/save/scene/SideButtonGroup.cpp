/*
 * Saves the game before switching scene, and shows or hides platform-specific items on Awake. Both
 * button handlers go through SaveGame and stop on false, so KelmoScene::Load is reached only after
 * a successful save.
 */
#include "save/scene/SideButtonGroup.h"

#include "board/hub/KelmoSpawner.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "platform/device/ApplicationUtil.h"
#include "shell/scene/KelmoScene.h"

namespace save {

namespace {
constexpr const char* kContestSplashScene = "Contest Splash";
constexpr const char* kBoardOnlyScene = "BoardOnly";
}  // namespace

void SideButtonGroup::ShowForPlatform(int platform, const QList<QQuickItem*>& android, const QList<QQuickItem*>& ios) {
  const bool onAndroid = platform == core::runtime_platform::kAndroid;
  const bool onIPhone = platform == core::runtime_platform::kIPhone;
  // A platform that is neither of the two hides both lists. An item in both keeps what the second
  // loop sets, so on Android it ends up hidden.
  for (QQuickItem* item : android)
    if (item) item->setVisible(onAndroid);
  for (QQuickItem* item : ios)
    if (item) item->setVisible(onIPhone);
}

void SideButtonGroup::Awake() {
  ShowForPlatform(platform::ApplicationUtil::platform, androidActiveObjects, iosActiveObjects);
}

bool SideButtonGroup::SaveGame() {
  // A QPointer turns null when its object is destroyed, so an unset or deleted manager falls back
  // to the shared Instance.
  SaveLoadManager* manager = saveLoadManager ? saveLoadManager.data() : SaveLoadManager::Instance.data();
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!manager || !hub) {
    engine::Log::Error(QStringLiteral("The game cannot be saved before leaving the board: no board to save."));
    return false;
  }
  return manager->Save(*hub);
}

void SideButtonGroup::OpenNewContest() {
  if (!SaveGame()) return;
  if (shell::KelmoScene::IsLoading()) return;
  shell::KelmoScene::Load(QString::fromLatin1(kContestSplashScene), engine::LoadSceneMode::Single);
}

void SideButtonGroup::OpenBoard() {
  // Tested before saving, so a click during a load does not save; OpenNewContest saves first.
  if (shell::KelmoScene::IsLoading()) return;
  if (!SaveGame()) return;
  shell::KelmoScene::Load(QString::fromLatin1(kBoardOnlyScene), engine::LoadSceneMode::Single);
}

}  // namespace save
