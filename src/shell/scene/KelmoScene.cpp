#include "shell/scene/KelmoScene.h"

#include "engine/Log.h"

namespace shell {

void KelmoScene::Load(const QString& sceneName, engine::LoadSceneMode mode) {
  if (isLoading_) {
    engine::Log::Error(QStringLiteral("KelmoScene.Load(): Still loading scene '") + sceneName +
                       QStringLiteral("'. Overlapped request will be ignored."));
    return;
  }
  engine::Scenes* scenes = engine::Scenes::Current();
  if (!scenes) return;
  isLoading_ = true;
  auto load = scenes->LoadAsync(sceneName, mode, true, 100);
  // The flag outlives the scene that asked, so the handler hangs on the load itself.
  QObject::connect(load.get(), &engine::SceneLoad::completed, [] { isLoading_ = false; });
}

}  // namespace shell
