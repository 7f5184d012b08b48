/*
 * Runs a real board scene for tests, one fixed frame at a time. SetUp prepares the process-wide
 * state first (QML types, random seed, storage paths, tables), then loads the scene by stepping
 * the game and picks the hub, item surface and pooler out of it. The helpers send mouse events
 * through the game's window and step a frame after each, so input and game time advance together.
 * TearDown clears the shared pointers and tables again, since they outlive a single test.
 */
#include "BoardFixture.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "board/QmlTypes.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/placement/WorldSpace.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/text/TextQmlTypes.h"
#include "core/util/GlobalRandom.h"
#include "engine/Loop.h"
#include "engine/Scenes.h"
#include "online/QmlTypes.h"
#include "shell/QmlTypes.h"
#include "shell/message/ShortMessage.h"
#include "ui/QmlTypes.h"

namespace board::test {

namespace {

void RegisterOnce() {
  // SetUp runs for every test, but type and scene registration belongs to the whole process, so a
  // static flag lets only the first call through.
  static bool done = false;
  if (done) return;
  done = true;
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  core::RegisterDataQmlTypes();
  online::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  board::RegisterQmlTypes();
  engine::Scenes::Register(QStringLiteral("BoardTest"), QUrl(QStringLiteral("qrc:/test/board/BoardScene.qml")));
}

std::shared_ptr<core::DataSet> MakeTables() {
  auto set = std::make_shared<core::DataSet>();
  set->KelmoData.emplace();
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    core::KelmoData row;
    row.id = level;
    // Sprite numbers start at zero and are padded to three digits: level 1 uses kelm_00_000 and
    // level 121 uses kelm_00_120.
    row.sprite = QStringLiteral("Sprites/kelm/kelm_00_%1").arg(level - 1, 3, 10, QLatin1Char('0')).toStdString();
    row.name = "Kelmo " + std::to_string(level);
    row.talk = std::vector<core::QelString>{"Hello " + std::to_string(level), "Snack " + std::to_string(level)};
    set->KelmoData->push_back(row);
  }
  set->MutantKelmoData.emplace();
  for (int id = 1; id <= 2; ++id) {
    core::MutantKelmoData mutant;
    mutant.id = id;
    mutant.sprite = "Sprites/kelm_parts/kelm_mutant_0" + std::to_string(id);
    set->MutantKelmoData->push_back(mutant);
  }
  return set;
}

}  // namespace

void BoardFixture::SetUp() {
  RegisterOnce();
  // A fixed seed, set again before each test, makes random choices repeat from run to run whatever
  // the test order.
  core::GlobalRandom::Seed(20240611);
  ASSERT_TRUE(storage.isValid());
  // Paths point into the fixture's temporary directory before the game exists, so nothing it loads
  // or saves touches real data.
  core::KelmoApplication::SetPaths({.dataFolder = storage.filePath("data"),
                                    .cacheFolder = storage.filePath("cache"),
                                    .preferenceFile = storage.filePath("preferences.json")});
  core::Data::DataSet = MakeTables();
  game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
  auto load = game->GetScenes().LoadAsync(QStringLiteral("BoardTest"), engine::LoadSceneMode::Single);
  // Loading only advances while the game steps. The limit of 600 frames, 10 seconds of game time,
  // turns a stuck load into a failed assertion instead of a hang.
  for (int i = 0; i < 600 && !load->IsDone(); ++i)
    game->Step(kFrame);
  ASSERT_TRUE(load->IsDone());
  root = load->GetScene()->Root();
  ASSERT_TRUE(root);
  // The scene exposes these objects as properties of its root; a missing property or a wrong type
  // casts to null and fails the check below.
  hub = qobject_cast<KelmoSpawner*>(root->property("hub").value<QObject*>());
  surface = qobject_cast<QQuickItem*>(root->property("boardItems").value<QObject*>());
  ASSERT_TRUE(hub && surface);
  pooler = surface->findChild<KelmoPooler*>();
  ASSERT_TRUE(pooler);
  KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
  shell::ShortMessage::Instance = &toast;
  hub->setProperty("newKelmoPopup", QVariant::fromValue<QObject*>(&newKelmoPopup));
  hub->SetMaxSpawnCount(1000);
  Frames(1);
}

void BoardFixture::TearDown() {
  // The shared pointers are cleared before the game is destroyed, while the tables are dropped
  // only after it, so they are still there during the scene's teardown.
  KelmoSpawner::Instance = nullptr;
  shell::ShortMessage::Instance = nullptr;
  KelmoAutoPlacementRect::KelmoLevelSlotDict.clear();
  game.reset();
  core::Data::DataSet.reset();
  core::KelmoApplication::SetPaths({});
}

void BoardFixture::Frames(int count) {
  for (int i = 0; i < count; ++i)
    game->Step(kFrame);
}

Kelmo* BoardFixture::Spawn(int level, QVector3D at, KelmoSpawnType type) {
  return hub->SpawnKelmoAtLocalPos(level, type, at, 0, 1, true, true);
}

QPointF BoardFixture::ScreenPointOf(const Kelmo* kelmo) const {
  const QQuickItem* rt = kelmo->Rt();
  // The centre is taken in the item's own coordinates and then mapped, so its position, scale and
  // rotation are all accounted for.
  return rt->mapToScene(QPointF(rt->width() / 2, rt->height() / 2));
}

QPointF BoardFixture::ScreenPointOf(QVector3D boardPosition) const {
  return WorldSpace::WorldToScreen(WorldSpace::BoardToWorld(boardPosition, surface), surface);
}

std::vector<Kelmo*> BoardFixture::ActiveOfLevel(int level) const {
  const KelmoOrderedSet& set = pooler->GetActiveKelmoEnumeratorByLevel(level);
  // Returns a copy, so a test can keep the list while merges change the pooler's own set.
  return {set.begin(), set.end()};
}

void BoardFixture::Press(QPointF at) {
  QTest::mousePress(&game->Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint(), 16);
  Frames(1);
}

void BoardFixture::MoveTo(QPointF to) {
  QTest::mouseMove(&game->Window(), to.toPoint(), 16);
  Frames(1);
}

void BoardFixture::Release(QPointF at) {
  QTest::mouseRelease(&game->Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint(), 16);
  Frames(1);
}

void BoardFixture::DragAlong(QPointF from, QPointF to, int steps) {
  Press(from);
  // Moves are evenly spaced and the last lands exactly on the target: 4 steps over 100 pixels stop
  // at 25, 50, 75 and 100. With the press and release, a drag takes steps + 2 frames.
  for (int i = 1; i <= steps; ++i)
    MoveTo(from + (to - from) * (static_cast<double>(i) / steps));
  Release(to);
}

}  // namespace board::test
