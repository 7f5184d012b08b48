/*
 * Builds a real scene with a board and its bar for each test, steps it by hand and takes it down
 * again. SetUp registers the types, points storage at a temporary folder, loads the tables and
 * only then starts the game, whose scene supplies the hub and the bar. The helpers then act on
 * these two, and time moves only when Frames steps the game. TearDown clears the static state,
 * which would otherwise reach the next test.
 */
#include "BarFixture.h"

#include <QQmlEngine>

#include "automation/QmlTypes.h"
#include "board/QmlTypes.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/pool/KelmoPooler.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/text/TextQmlTypes.h"
#include "core/util/GlobalRandom.h"
#include "engine/Scenes.h"
#include "online/QmlTypes.h"
#include "shell/QmlTypes.h"
#include "ui/QmlTypes.h"

namespace automation::test {

namespace {

void RegisterOnce() {
  // SetUp runs before each test, but type and scene registration holds for the whole process, so
  // it is done a single time.
  static bool done = false;
  if (done) return;
  done = true;
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  core::RegisterDataQmlTypes();
  online::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  board::RegisterQmlTypes();
  automation::RegisterQmlTypes();
  qmlRegisterType<TestLootBox>("Kelmo", 1, 0, "TestLootBox");
  engine::Scenes::Register(QStringLiteral("BarTest"), QUrl(QStringLiteral("qrc:/test/automation/BarScene.qml")));
}

}  // namespace

void BarFixture::SetUp() {
  RegisterOnce();
  // A fixed seed gives each test the same random sequence, whichever tests ran before it.
  core::GlobalRandom::Seed(20261229);
  ASSERT_TRUE(storage.isValid());
  core::KelmoApplication::SetPaths({.dataFolder = storage.filePath("data"),
                                    .cacheFolder = storage.filePath("cache"),
                                    .preferenceFile = storage.filePath("preferences.json")});
  // The conditional assignment comes after a reset so that a data set left by an earlier test is
  // not kept.
  core::Data::ResetSharedDataSetForTests();
  core::Data::AssignSharedDataSetConditional();
  game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
  auto load = game->GetScenes().LoadAsync(QStringLiteral("BarTest"), engine::LoadSceneMode::Single);
  // The load advances only as frames are stepped. The limit of 600 frames, 10 s of game time,
  // turns a load that never finishes into a failed assertion instead of a hang.
  for (int i = 0; i < 600 && !load->IsDone(); ++i)
    game->Step(kFrame);
  ASSERT_TRUE(load->IsDone());
  root = load->GetScene()->Root();
  ASSERT_TRUE(root);
  hub = qobject_cast<board::KelmoSpawner*>(root->property("hub").value<QObject*>());
  barItem = qobject_cast<QQuickItem*>(root->property("bar").value<QObject*>());
  ASSERT_TRUE(hub && barItem);
  bar = qobject_cast<SpecialFeaturesGroup*>(barItem->property("group").value<QObject*>());
  ASSERT_TRUE(bar);
  board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
  hub->SetMaxSpawnCount(1000);
  hub->SetAutoMergerMoveSpeed(1000);
  // Items stand still unless a machine walks them, so that positions are the test's own.
  hub->SetDisableUpdateRoam(true);
  Frames(1);
}

void BarFixture::TearDown() {
  // The static pointer and the slot dictionary are cleared while the scene still exists, because
  // resetting the game destroys the hub they belong with.
  board::KelmoSpawner::Instance = nullptr;
  board::KelmoAutoPlacementRect::KelmoLevelSlotDict.clear();
  game.reset();
  core::Data::ResetSharedDataSetForTests();
  core::KelmoApplication::SetPaths({});
}

void BarFixture::Frames(int count, double frameSec) {
  for (int i = 0; i < count; ++i)
    game->Step(frameSec);
}

board::Kelmo* BarFixture::Spawn(int level, QVector3D at) {
  board::Kelmo* kelmo = hub->SpawnKelmoAtLocalPos(level, board::KelmoSpawnType::Load, at, 0, 1, true, true);
  // Items that have just come are never taken before their merge cooldown is over.
  if (kelmo) kelmo->SetAutoMergeCooltime(0);
  if (kelmo) hub->CheckNewLevelKelmo(level, false);
  return kelmo;
}

std::vector<board::Kelmo*> BarFixture::ActiveOfLevel(int level) const {
  const board::KelmoOrderedSet& set = hub->GetKelmoListByLevel(level);
  return {set.begin(), set.end()};
}

bool BarFixture::UntilMerging(const AutoMerger* machine, double seconds) {
  // The time limit is counted at 60 frames a second, so 2 s allows at most 120 frames. A machine
  // that is already merging returns true without a step.
  for (int frame = 0; frame < seconds * 60 && !machine->Merging(); ++frame)
    Frames(1);
  return machine->Merging();
}

std::vector<AutoMerger*> BarFixture::Machines(std::vector<int64_t> remainMsec, int64_t totalMsec, int capacity,
                                              std::vector<int> charges) {
  std::vector<core::QelLong> remain(remainMsec.begin(), remainMsec.end());
  std::vector<core::QelInt> stacks(charges.begin(), charges.end());
  // The bar adds new machines behind those it has, so the old count marks where the new ones
  // start: with three present and one added, only the fourth is returned.
  const size_t before = bar->AutoMergers().size();
  bar->CreateAutoMergerList(remain, std::vector<bool>(remain.size(), true), totalMsec, capacity, stacks);
  std::vector<AutoMerger*> all = bar->AutoMergers();
  return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

}  // namespace automation::test
