/*
 * Checks what a loaded scene publishes through the singletons and the platform service table, and
 * that a later scene replaces it. The fixture registers two test scenes once, and Load steps a
 * real Game until the wanted one is ready. The last test loads no scene: it links a registry of
 * its own to the settings popup and watches the notch offsets.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/registry/ConfigPopupSceneLink.h"
#include "app/registry/SingletonManager.h"
#include "core/tables/Data.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/message/SimpleConfirmPopup.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/sound/Sound.h"
#include "support/LogCapture.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the registrations are shared, while each test gets a fresh
  // Game from the fixture.
  static void SetUpTestSuite() {
    app::RegisterEverything();
    engine::Scenes::Register("Full Registry", QUrl("qrc:/registry-test/FullRegistry.qml"));
    engine::Scenes::Register("Console Registry", QUrl("qrc:/registry-test/ConsoleRegistry.qml"));
  }
  // Loading moves on only as frames are stepped, and at most ten are allowed. A failed ASSERT in
  // here ends this helper but not the test that called it.
  void Load(const QString& name) {
    auto load = game.GetScenes().LoadAsync(name, engine::LoadSceneMode::Single);
    for (int i = 0; i < 10 && !load->IsDone(); ++i)
      game.Step(1.0 / 60);
    ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    // One more frame after the load has finished, before the tests look at the managers.
    game.Step(1.0 / 60);
  }
  engine::Game game{engine::Game::Options{{540, 960}, false, true}};
};

TEST_F(RegistryTest, PublishesTheScenesManagersAndFillsTheServiceTable) {
  Load("Full Registry");
  ASSERT_NE(app::SingletonManager::Instance, nullptr);
  EXPECT_NE(core::Data::Instance.Get(), nullptr);
  EXPECT_NE(shell::Sound::Instance.Get(), nullptr);
  EXPECT_NE(shell::BackButtonHandler::Instance.Get(), nullptr);
  EXPECT_NE(dynamic_cast<shell::ConfirmPopup*>(shell::ConfirmPopup::Instance.Get()), nullptr);
  ASSERT_NE(platform::PlatformInterface::Instance, nullptr);
  const platform::PlatformInterface& table = *platform::PlatformInterface::Instance;
  // Compares addresses: the table must hold the very objects that the singletons publish, not
  // others of the same type.
  EXPECT_EQ(table.confirmPopup.get(), shell::ConfirmPopup::Instance.Get());
  EXPECT_EQ(table.progressMessage.get(), shell::ProgressMessage::Instance.Get());
  EXPECT_EQ(table.shortMessage.get(), shell::ShortMessage::Instance.Get());
  EXPECT_TRUE(table.textHelper && table.logEntryType && table.logger);
  EXPECT_TRUE(table.notification && table.text && table.config && table.board && table.backgroundTimeCompensator);
  EXPECT_EQ(table.logEntryType->GameCloudSaveBegin(), 4009);
  // An unknown key comes back unchanged.
  EXPECT_EQ(table.textHelper->GetText("not_a_platform_text"), "not_a_platform_text");
}

// Loads the full scene first, so that an absent manager shows it was cleared and not merely never
// set.
TEST_F(RegistryTest, ASceneWithoutAManagerPublishesItAsAbsentAndConsoleStandInsTakeTheDialogsPlace) {
  Load("Full Registry");
  Load("Console Registry");
  EXPECT_EQ(core::Data::Instance.Get(), nullptr) << "not the previous scene's";
  EXPECT_EQ(shell::Sound::Instance.Get(), nullptr);
  EXPECT_EQ(shell::BackButtonHandler::Instance.Get(), nullptr);
  EXPECT_EQ(platform::PlatformInterface::Instance, nullptr);
  EXPECT_NE(dynamic_cast<shell::SimpleConfirmPopup*>(shell::ConfirmPopup::Instance.Get()), nullptr);
  EXPECT_NE(shell::ProgressMessage::Instance.Get(), nullptr);
  EXPECT_NE(shell::ShortMessage::Instance.Get(), nullptr);
}

// A rectangle that only remembers its edges.
class RecordedRect : public platform::IUiRect {
 public:
  QPointF OffsetMin() const override { return offsetMin; }
  void SetOffsetMin(QPointF offset) override { offsetMin = offset; }
  QPointF OffsetMax() const override { return offsetMax; }
  void SetOffsetMax(QPointF offset) override { offsetMax = offset; }
  QPointF AnchoredPosition() const override { return {}; }
  void SetAnchoredPosition(QPointF) override {}
  QPointF offsetMin, offsetMax;
};

TEST_F(RegistryTest, TheNotchOptionsMoveEveryOffsetGroupOfTheRegistryAndOnlyTheirOwnEdge) {
  app::SingletonManager registry;
  RecordedRect topRect, otherTopRect, bottomRect;
  platform::TopNotchOffsetGroup top, otherTop;
  platform::BottomNotchOffsetGroup bottom;
  top.rt = &topRect;
  otherTop.rt = &otherTopRect;
  bottom.rt = &bottomRect;
  // The null entry checks that an empty slot in the list is skipped; two real groups show that the
  // option reaches more than the first.
  registry.topNotchOffsetGroupList = {&top, &otherTop, nullptr};
  registry.bottomNotchOffsetGroupList = {&bottom};
  shell::ConfigPopup config;
  config.SetScene(std::make_shared<app::ConfigPopupSceneLink<app::SingletonManager>>(&registry));

  config.SetIsNotchOn(true);
  EXPECT_EQ(topRect.offsetMax.y(), top.notchMargin);
  EXPECT_EQ(otherTopRect.offsetMax.y(), otherTop.notchMargin);
  // The top option is already on, so a zero here shows that it leaves the bottom edge alone.
  EXPECT_EQ(bottomRect.offsetMin.y(), 0) << "the bottom has its own option";
  config.SetIsBottomNotchOn(true);
  EXPECT_EQ(bottomRect.offsetMin.y(), bottom.notchMargin);
  config.SetIsNotchOn(false);
  EXPECT_EQ(topRect.offsetMax.y(), top.notNotchMargin);
  // Turning the top option off moves the top edge to its other margin, while the bottom keeps the
  // value set two steps earlier.
  EXPECT_EQ(bottomRect.offsetMin.y(), bottom.notchMargin);
}

}  // namespace
