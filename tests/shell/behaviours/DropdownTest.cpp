/*
 * Loads a QML scene holding a language dropdown and drives it with key and mouse events, checking
 * that an open list blocks touches behind it and owns one entry on the back-key stack. Each test
 * gets a new game and scene, with one entry for the settings pushed beforehand, so depth 1 means
 * the list is closed and depth 2 that it is open. Results are read back through QML properties and
 * object names, which must match the fixture scene.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "engine/Game.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "shell/QmlTypes.h"
#include "shell/behaviours/SkipRenderGraphic.h"
#include "shell/popup/BackButtonHandler.h"
#include "support/LogCapture.h"
#include "ui/QmlTypes.h"

using namespace shell;

namespace {

class DropdownTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Suite setup runs again when the tests are repeated in one process; the static flag keeps
    // registration to the first run.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ui::RegisterQmlTypes();
    shell::RegisterQmlTypes();
    engine::Scenes::Register("Dropdown Fixture", QUrl("qrc:/test/DropdownFixture.qml"));
  }
  void SetUp() override {
    engine::Time::Reset();
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    auto load = game->GetScenes().LoadAsync("Dropdown Fixture", engine::LoadSceneMode::Single);
    // At most 60 frames, one second of game time, so a load that never finishes fails the
    // assertion below instead of hanging.
    for (int i = 0; i < 60 && !load->IsDone(); ++i)
      Step();
    ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    root = load->GetScene()->Root();
    dropdown = root->property("dropdown").value<QObject*>();
    blocker = root->findChild<SkipRenderGraphic*>("Language Dropdown Blocker");
    handler = qvariant_cast<BackButtonHandler*>(root->property("backButtonHandler"));
    ASSERT_TRUE(dropdown && blocker && handler);
    BackButtonHandler::Instance = handler;
    // The settings popup itself is on the stack beneath the list.
    handler->PushAction([this] { ++settingsBackActions; });
  }
  void TearDown() override {
    // The handler comes from the loaded scene, so the static pointer to it is dropped before the
    // game is destroyed.
    BackButtonHandler::Instance = nullptr;
    game.reset();
  }
  void Step() {
    game->Step(1.0 / 60);
    // The list's loader lets go of its item through a deferred delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void OpenList() {
    dropdown->setProperty("open", true);
    Step();
  }
  // Tests whether the item exists, not whether it is visible, so it turns false only after Step
  // has flushed the deferred delete.
  bool ListOpen() const { return root->findChild<QQuickItem*>("languageList") != nullptr; }
  void BackKey() {
    QTest::keyClick(&game->Window(), Qt::Key_Escape);
    Step();
    Step();
  }
  void Tap(QPointF p) {
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, p.toPoint());
    Step();
    Step();
  }

  std::unique_ptr<engine::Game> game;
  QQuickItem* root = nullptr;
  QObject* dropdown = nullptr;
  SkipRenderGraphic* blocker = nullptr;
  BackButtonHandler* handler = nullptr;
  int settingsBackActions = 0;
};

TEST_F(DropdownTest, OpenListCatchesTouchesBehindItAndJoinsTheBackKeyStack) {
  EXPECT_FALSE(blocker->RaycastTarget());
  OpenList();
  ASSERT_TRUE(ListOpen());
  EXPECT_TRUE(blocker->RaycastTarget());
  EXPECT_EQ(handler->Depth(), 2);
}

TEST_F(DropdownTest, BackKeyClosesTheListAndTheNextOneReachesTheSettings) {
  OpenList();
  BackKey();
  EXPECT_FALSE(ListOpen());
  EXPECT_FALSE(blocker->RaycastTarget());
  EXPECT_EQ(settingsBackActions, 0);
  ASSERT_EQ(handler->Depth(), 1);
  BackKey();
  EXPECT_EQ(settingsBackActions, 1);
}

TEST_F(DropdownTest, TouchOutsideTheListClosesItWithoutReachingTheSettings) {
  OpenList();
  Tap({30, 900});
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(root->property("settingsTaps").toInt(), 0);
  EXPECT_EQ(handler->Depth(), 1);
  Tap({30, 900});
  EXPECT_EQ(root->property("settingsTaps").toInt(), 1) << "the blocker lets touches through once the list is gone";
}

TEST_F(DropdownTest, ChoosingALanguageClosesTheListAndTakesItsBackKeyEntry) {
  OpenList();
  // The point depends on the fixture's layout: it has to fall on the Korean row of the open list.
  Tap({200, 350});
  EXPECT_EQ(dropdown->property("language").toString(), "Korean");
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(handler->Depth(), 1);
}

TEST_F(DropdownTest, ClosingTheListTakesOffItsOwnEntryEvenWhenAnotherLiesAbove) {
  OpenList();
  int aboveActions = 0;
  // The stack is now settings, list, above. Closing the list takes out the middle entry, so the
  // depth goes from 3 to 2 and the token still finds its own entry.
  const BackButtonHandler::Token above = handler->PushAction([&] { ++aboveActions; });
  Tap({30, 900});
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(handler->Depth(), 2);
  EXPECT_TRUE(handler->Contains(above));
  BackKey();
  EXPECT_EQ(aboveActions, 1);
  EXPECT_EQ(settingsBackActions, 0);
}

}  // namespace
