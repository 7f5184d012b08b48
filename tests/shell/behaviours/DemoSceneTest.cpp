#include <gtest/gtest.h>
#include <QQuickItem>

#include "DemoFever.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "shell/QmlTypes.h"
#include "support/LogCapture.h"
#include "ui/QmlTypes.h"

namespace {

// The developer scene builds and runs without a QML warning; only its deliberately missing icon is
// reported (this build has no popup atlas).
TEST(DemoSceneTest, RunsCleanlyForTenSeconds) {
  kelmo::test::ExpectLog("Cannot find sprite name 'shop_item_006'. Atlas is null!");
  static bool registered = false;
  if (!registered) {
    registered = true;
    ui::RegisterQmlTypes();
    shell::RegisterQmlTypes();
    engine::Scenes::Register("Behaviours Demo", QUrl("qrc:/kelmo/shell/behaviours/BehavioursDemo.qml"));
  }
  engine::Time::Reset();
  kelmo::test::DemoFever fever;
  shell::FeverStatus::Instance = &fever;
  engine::Game game(engine::Game::Options{{540, 960}, false, true});
  auto load = game.GetScenes().LoadAsync("Behaviours Demo", engine::LoadSceneMode::Single);
  for (int i = 0; i < 600; ++i)
    game.Step(1.0 / 60);
  ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
  EXPECT_TRUE(load->GetScene()->Root()->findChild<QQuickItem*>("screenshotButton"));
  shell::FeverStatus::Instance = nullptr;
}

}  // namespace
