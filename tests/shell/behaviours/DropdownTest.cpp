#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "engine/Game.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "shell/QmlTypes.h"
#include "shell/atlas/BackKeyStack.h"
#include "shell/behaviours/SkipRenderGraphic.h"
#include "support/LogCapture.h"
#include "ui/QmlTypes.h"

using namespace shell;

namespace {

class DropdownTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ui::RegisterQmlTypes();
    shell::RegisterQmlTypes();
    engine::Scenes::Register("Dropdown Fixture", QUrl("qrc:/test/DropdownFixture.qml"));
  }
  void SetUp() override {
    engine::Time::Reset();
    BackKeyStack::push = [this](std::function<void()> action) {
      stack.push_back({++nextEntry, std::move(action)});
      return nextEntry;
    };
    BackKeyStack::remove = [this](uint64_t entry) {
      std::erase_if(stack, [entry](const auto& e) { return e.first == entry; });
    };
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    auto load = game->GetScenes().LoadAsync("Dropdown Fixture", engine::LoadSceneMode::Single);
    for (int i = 0; i < 60 && !load->IsDone(); ++i)
      Step();
    ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    root = load->GetScene()->Root();
    dropdown = root->property("dropdown").value<QObject*>();
    blocker = root->findChild<SkipRenderGraphic*>("Language Dropdown Blocker");
    ASSERT_TRUE(dropdown && blocker);
    // The settings popup itself is on the stack beneath the list.
    stack.push_back({++nextEntry, [this] { ++settingsBackActions; }});
  }
  void TearDown() override {
    game.reset();
    BackKeyStack::push = nullptr;
    BackKeyStack::remove = nullptr;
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
  bool ListOpen() const { return root->findChild<QQuickItem*>("languageList") != nullptr; }
  void BackKey() { stack.back().second(); }
  void Tap(QPointF p) {
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, p.toPoint());
    Step();
    Step();
  }

  std::unique_ptr<engine::Game> game;
  QQuickItem* root = nullptr;
  QObject* dropdown = nullptr;
  SkipRenderGraphic* blocker = nullptr;
  std::vector<std::pair<uint64_t, std::function<void()>>> stack;
  uint64_t nextEntry = 0;
  int settingsBackActions = 0;
};

TEST_F(DropdownTest, OpenListCatchesTouchesBehindItAndJoinsTheBackKeyStack) {
  EXPECT_FALSE(blocker->RaycastTarget());
  OpenList();
  ASSERT_TRUE(ListOpen());
  EXPECT_TRUE(blocker->RaycastTarget());
  EXPECT_EQ(stack.size(), 2u);
}

TEST_F(DropdownTest, BackKeyClosesTheListAndTheNextOneReachesTheSettings) {
  OpenList();
  BackKey();
  Step();
  EXPECT_FALSE(ListOpen());
  EXPECT_FALSE(blocker->RaycastTarget());
  ASSERT_EQ(stack.size(), 1u);
  BackKey();
  EXPECT_EQ(settingsBackActions, 1);
}

TEST_F(DropdownTest, TouchOutsideTheListClosesItWithoutReachingTheSettings) {
  OpenList();
  Tap({30, 900});
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(root->property("settingsTaps").toInt(), 0);
  EXPECT_EQ(stack.size(), 1u);
  Tap({30, 900});
  EXPECT_EQ(root->property("settingsTaps").toInt(), 1) << "the blocker lets touches through once the list is gone";
}

TEST_F(DropdownTest, ChoosingALanguageClosesTheListAndTakesItsBackKeyEntry) {
  OpenList();
  Tap({200, 350});
  EXPECT_EQ(dropdown->property("language").toString(), "Korean");
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(stack.size(), 1u);
}

}  // namespace
