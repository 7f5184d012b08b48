// The production-line buttons as the board scene shows them: found by the names the automatic tester
// uses, tapped through the window, showing stock and countdown. With KELMO_GATHER_SHOTS set to a
// folder, the test also writes a picture of each layout there.
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "LinesFixture.h"
#include "board/QmlTypes.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "shell/QmlTypes.h"
#include "shell/behaviours/BehaviourTypes.h"
#include "ui/QmlTypes.h"

namespace board {
namespace {

// Loads the gather scene into a real game window and connects the recording spawner in it to the
// global instances the buttons use. The tests then change the hub's lines, step frames, tap by
// object name and compare the visible layouts and texts.
class GatherButtonsScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The registrations last for the whole process, so the flag keeps a repeated run of the suite
    // from making them twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ui::RegisterQmlTypes();
    shell::RegisterQmlTypes();
    RegisterQmlTypes();
    qmlRegisterType<test::RecordingKelmoSpawner>("KelmoTest", 1, 0, "RecordingKelmoSpawner");
    engine::Scenes::Register("Gather Test", QUrl("qrc:/linestest/GatherScene.qml"));
  }

  void SetUp() override {
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    auto load = game->GetScenes().LoadAsync("Gather Test", engine::LoadSceneMode::Single);
    // Loading moves on as the game steps, so frames are run until it is done, with 60 as the
    // limit.
    for (int i = 0; i < 60 && !load->IsDone(); ++i)
      Frame();
    ASSERT_EQ(load->GetStatus(), engine::SceneLoad::Status::Succeeded);
    root = load->GetScene()->Root();
    hub = root->findChild<test::RecordingKelmoSpawner*>("hub");
    ASSERT_TRUE(hub);
    // Global pointers into the scene, which has to be loaded before they can be set and which must
    // not be gone while they are in use.
    KelmoSpawner::Instance = hub;
    shell::ShortMessage::Instance = qvariant_cast<shell::ShortMessage*>(Find("popupLayer")->property("shortMessage"));
    hub->SetMaxSpawnCount(core::DataSet::GetShopProductIdInitialValue("maxSpawnCount"));
    hub->SetCoreCount(1);
    hub->SetGatherButtonGatherRefillUsec(0, core::DataSet::GetShopProductIdInitialValue("gatherRefillUsec"));
    hub->SetGatherButtonMaxGatherStored(0, core::DataSet::GetShopProductIdInitialValue("maxGatherStored"));
    // The stock is filled from the maximum set just before, so the line starts full. The hub is
    // marked as loaded only after its starting values are in place.
    hub->SetGatherButtonGatherStored(0, hub->GetGatherButtonMaxGatherStored(0));
    hub->SetSaveFileLoaded(true);
    Frame();
  }

  void TearDown() override {
    // The global pointers are cleared before the game goes, because the objects they point to
    // belong to its scene.
    KelmoSpawner::Instance = nullptr;
    shell::ShortMessage::Instance = nullptr;
    game.reset();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      game->Step(1.0 / 60);
  }
  // Searches the visual tree, which holds the layouts' buttons.
  static QQuickItem* FindIn(QQuickItem* item, const QString& name) {
    // Depth first, with the item itself tested before its children, so the first match in child
    // order wins. Buttons in different layouts share names, which is why TextsOf starts the search
    // at one layout.
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = FindIn(child, name)) return found;
    }
    return nullptr;
  }
  QQuickItem* Find(const QString& name) const { return FindIn(root, name); }
  bool Shown(const QString& name) const {
    QQuickItem* item = Find(name);
    return item && item->isVisible();
  }
  void Tap(const QString& name) {
    QQuickItem* item = Find(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    // Grabbing renders the window, which also carries out pending layout work, so the centre is
    // mapped from an up-to-date position.
    game->Window().grabWindow();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&game->Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Frame();
  }
  // The stock and countdown the first button of a layout shows.
  std::string TextsOf(const QString& layout) const {
    QStringList texts;
    for (const char* name : {"Gather Stored Text", "Gather Refill Time Text"}) {
      const QQuickItem* found = FindIn(Find(layout), name);
      texts << (found ? found->property("text").toString() : QStringLiteral("<none>"));
    }
    return texts.join(" ").toStdString();
  }
  void Shot(const QString& name) {
    const QString folder = qEnvironmentVariable("KELMO_GATHER_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    game->Window().grabWindow().save(folder + "/" + name + ".png");
  }

  // Pictures only for the shots, which need the game's built art.
  test::TablesScope tables{!qEnvironmentVariableIsEmpty("KELMO_GATHER_SHOTS")};
  // Declared after the tables and therefore destroyed before them.
  std::unique_ptr<engine::Game> game;
  // Root and hub belong to the loaded scene and are valid only as long as the game is.
  QQuickItem* root = nullptr;
  test::RecordingKelmoSpawner* hub = nullptr;
};

TEST_F(GatherButtonsScene, ANewGameShowsOneFullLineAndATapTakesOne) {
  const QString single = QStringLiteral("Gather Button Group (Single Core)");
  EXPECT_TRUE(Shown(single));
  EXPECT_FALSE(Shown("Gather Button Group (Triple Core)"));
  EXPECT_FALSE(Shown("Gather Button Group (Deca Core)"));
  // A full line has nothing to refill, so the countdown shows dashes. The tap takes one from the
  // stock and starts it.
  EXPECT_EQ(TextsOf(single), "3/3 --:--");
  EXPECT_TRUE(Shown("Gather Button Guide Arrow"));
  Shot("single-new-game");

  Tap(single);
  ASSERT_EQ(hub->spawned.size(), 1u);
  EXPECT_EQ(TextsOf(single), "2/3 00:19");
  Frame(60 * 5);
  Shot("single-refilling");
}

TEST_F(GatherButtonsScene, TheTripleAndDecaLayoutsShowWithTheirLines) {
  // A second line, index 1, replaces the single layout with the triple one. One tap then takes
  // from both lines, hence two spawns.
  hub->ProcessFirstTimeCoreIndex(3, 1);
  Frame();
  EXPECT_FALSE(Shown("Gather Button Group (Single Core)"));
  EXPECT_TRUE(Shown("Gather Button Group (Triple Core)"));
  Tap("Gather Button Group (Triple Core)");
  EXPECT_EQ(hub->spawned.size(), 2u);
  // Stops the second line for the picture; no check depends on it.
  hub->SetGatherButtonIsPowerDown(1, true);
  Frame(30);
  Shot("triple-two-lines-one-stopped");

  // Indexes 2 and 3 make four lines, more than the triple layout holds, so the deca layout takes
  // over.
  hub->ProcessFirstTimeCoreIndex(3, 2);
  hub->ProcessFirstTimeCoreIndex(3, 3);
  Frame();
  EXPECT_TRUE(Shown("Gather Button Group (Deca Core)"));
  EXPECT_FALSE(Shown("Gather Button Group (Triple Core)"));
  Frame(90);
  Shot("deca-four-lines");
}

}  // namespace
}  // namespace board
