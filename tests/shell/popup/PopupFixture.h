/*
 * Runs a game step by step and lets a test look at it and act on it as a player would. SetUp loads
 * the scene that SceneName gives, takes the popups from its popup layer and publishes them through
 * the global instances; TearDown withdraws them before the game is destroyed. The tests then
 * alternate between calls, taps or key presses and Frame or Seconds, since game time moves only
 * when a step is made.
 */
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "MessageRecorder.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "shell/QmlTypes.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/popup/Subcanvas.h"
#include "ui/QmlTypes.h"
#include "ui/ThemeLanguage.h"

namespace shelltest {

// A stepped game showing one of the test scenes, with its popups published as the registry would,
// and a player who taps controls by name and presses the back key through the real window.
class PopupFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // This runs once for each suite built on the fixture, but the registrations last for the whole
    // process, so the flag lets them happen once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ui::RegisterQmlTypes();
    shell::RegisterQmlTypes();
    qmlRegisterType<MessageRecorder>("KelmoTest", 1, 0, "MessageRecorder");
    engine::Scenes::Register("Popup Test", QUrl("qrc:/shelltest/PopupScene.qml"));
    engine::Scenes::Register("Console Test", QUrl("qrc:/shelltest/ConsoleScene.qml"));
  }

  virtual QString SceneName() const { return QStringLiteral("Popup Test"); }

  void SetUp() override {
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    auto load = game->GetScenes().LoadAsync(SceneName(), engine::LoadSceneMode::Single);
    // Loading moves on only as frames are stepped. It gets at most 60 of them, and a load that is
    // not done by then fails the check below.
    for (int i = 0; i < 60 && !load->IsDone(); ++i)
      Frame();
    // A fatal failure in SetUp makes GoogleTest skip the test body, but TearDown still runs.
    ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    root = load->GetScene()->Root();
    // A scene without this layer leaves the four popup pointers null.
    if (auto* layer = Find("popupLayer")) {
      handler = qvariant_cast<shell::BackButtonHandler*>(layer->property("backButtonHandler"));
      dialog = qvariant_cast<shell::ConfirmPopup*>(layer->property("confirmPopup"));
      progress = qvariant_cast<shell::ProgressMessage*>(layer->property("progressMessage"));
      toast = qvariant_cast<shell::ShortMessage*>(layer->property("shortMessage"));
      shell::BackButtonHandler::Instance = handler;
      shell::ConfirmPopup::Instance = dialog;
      shell::ProgressMessage::Instance = progress;
      shell::ShortMessage::Instance = toast;
    }
    // The callbacks capture this and count instead of quitting or playing a sound. They are
    // static, so TearDown has to empty them.
    shell::BackButtonHandler::quitApplication = [this] { ++quits; };
    shell::BackButtonHandler::moveTaskToBack = [this] { ++movesToBack; };
    shell::ShortMessage::playErrorSound = [this] { ++errorSounds; };
    Frame();
  }

  void TearDown() override {
    // The global pointers lead to objects in the scene, so they are cleared before game.reset()
    // destroys it.
    shell::BackButtonHandler::Instance = nullptr;
    shell::ConfirmPopup::Instance = nullptr;
    shell::ProgressMessage::Instance = nullptr;
    shell::ShortMessage::Instance = nullptr;
    shell::BackButtonHandler::quitApplication = {};
    shell::BackButtonHandler::moveTaskToBack = {};
    shell::ShortMessage::playErrorSound = {};
    // Time scale is global as well, so a test that stops time cannot slow down the next one, even
    // if it fails halfway.
    engine::Time::timeScale = 1;
    game.reset();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      game->Step(1.0 / 60);
  }
  // Rounds to the nearest frame: 0.1 gives 6 and 2.2 gives 132.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

  template <typename T = QQuickItem>
  T* Find(const QString& name) const {
    return root ? root->findChild<T*>(name) : nullptr;
  }
  template <typename T>
  T* Component(const QString& name) const {
    return root ? root->findChild<T*>(name) : nullptr;
  }
  // Shown to the player: visible all the way up and not faded out.
  bool Shown(const QString& name) const {
    // A name that is not found counts as not shown, so a misspelt name also satisfies
    // EXPECT_FALSE.
    QQuickItem* item = Find(name);
    if (!item || !item->isVisible()) return false;
    // isVisible already takes the parents into account, but opacity() is the item's own value, so
    // a faded parent is found only by walking up.
    for (QQuickItem* i = item; i; i = i->parentItem()) {
      if (i->opacity() <= 0) return false;
    }
    return true;
  }
  QString TextOf(const QString& name) const {
    QQuickItem* item = Find(name);
    // The marker carries the missing name into the failure message, so it is not mistaken for an
    // empty text.
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
  }

  // A real click at the centre of a control, through the window's hit testing.
  void Tap(const QString& name) {
    QQuickItem* item = Find(name);
    // ASSERT returns only from Tap; the test itself goes on.
    ASSERT_NE(item, nullptr) << name.toStdString();
    game->Window().grabWindow();  // lays out what changed since the last frame
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&game->Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // One step lets the effects of the click show before the next check.
    Frame();
  }
  void PressBack() {
    // Escape plays the part of the back key.
    QTest::keyClick(&game->Window(), Qt::Key_Escape);
    Frame();
  }
  void SetLanguage(int code) { ui::SetThemeLanguage(game->Qml(), code); }

  // Owns the scene and everything the plain pointers below refer to.
  std::unique_ptr<engine::Game> game;
  QQuickItem* root = nullptr;
  shell::BackButtonHandler* handler = nullptr;
  shell::ConfirmPopup* dialog = nullptr;
  shell::ProgressMessage* progress = nullptr;
  shell::ShortMessage* toast = nullptr;
  int quits = 0;
  int movesToBack = 0;
  int errorSounds = 0;
};

}  // namespace shelltest
