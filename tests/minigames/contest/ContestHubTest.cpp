// The contest's hub on a bare board: what a full board, merges and items coming back from a plate do
// to the capacity and the count of timed spawns.
#include <memory>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTemporaryDir>

#include "automation/QmlTypes.h"
#include "board/QmlTypes.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/text/TextQmlTypes.h"
#include "core/util/GlobalRandom.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "minigames/QmlTypes.h"
#include "minigames/contest/ContestKelmoSpawner.h"
#include "online/QmlTypes.h"
#include "shell/QmlTypes.h"
#include "support/PreparedSave.h"
#include "ui/QmlTypes.h"

namespace minigames {
namespace {

using Phase = ContestKelmoSpawner::ContestPhase;

// Runs the contest's spawner in a small test scene and steps the game by hand, so simulated time
// passes only when a test asks for it. The fixture registers the QML types, writes a save into a
// temporary folder, installs made-up tables, loads the scene and waits out the countdown. Each
// test then starts just inside a run and compares the capacity text, the count of timed spawns and
// the phase after a chosen number of seconds.
void RegisterOnce() {
  static bool done = false;
  // SetUp runs for each test, while the registrations last for the whole process, so later calls
  // leave here.
  if (done) return;
  done = true;
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  core::RegisterDataQmlTypes();
  online::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  board::RegisterQmlTypes();
  automation::RegisterQmlTypes();
  minigames::RegisterQmlTypes();
  engine::Scenes::Register(QStringLiteral("ContestHubTest"),
                           QUrl(QStringLiteral("qrc:/test/contest/ContestHubScene.qml")));
}

// Builds one row per level. Ids start at 1 but sprite numbers at 0, padded to three digits: level
// 1 gets kelm_00_000 and level 12 gets kelm_00_011.
std::shared_ptr<core::DataSet> MakeTables() {
  auto set = std::make_shared<core::DataSet>();
  set->KelmoData.emplace();
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    core::KelmoData row;
    row.id = level;
    row.sprite = QStringLiteral("Sprites/kelm/kelm_00_%1").arg(level - 1, 3, 10, QLatin1Char('0')).toStdString();
    row.name = "Kelmo " + std::to_string(level);
    row.talk = std::vector<core::QelString>{"Hi " + std::to_string(level), "Yum " + std::to_string(level)};
    set->KelmoData->push_back(row);
  }
  return set;
}

class ContestHub : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    RegisterOnce();
    // A fixed seed gives each test the same random sequence from run to run.
    core::GlobalRandom::Seed(20240611);
    ASSERT_TRUE(storage.isValid());
    // The paths come before the save is written and the game is built, so that both use the
    // temporary folder.
    core::KelmoApplication::SetPaths({.dataFolder = storage.filePath("data"),
                                      .cacheFolder = storage.filePath("cache"),
                                      .preferenceFile = storage.filePath("preferences.json")});
    kelmo::test::PreparedSave().WriteInto(storage.filePath("data"));
    core::Data::DataSet = MakeTables();
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    auto load = game->GetScenes().LoadAsync(QStringLiteral("ContestHubTest"), engine::LoadSceneMode::Single);
    // Loading is given frames to finish in, at most 600 or ten simulated seconds, so a load that
    // gets stuck fails the assertion below instead of hanging.
    for (int i = 0; i < 600 && !load->IsDone(); ++i)
      game->Step(kFrame);
    ASSERT_TRUE(load->IsDone());
    root = load->GetScene()->Root();
    hub = qobject_cast<ContestKelmoSpawner*>(root->property("hub").value<QObject*>());
    ASSERT_TRUE(hub);
    board::KelmoSpawner::PublishFirstPresent(nullptr, hub, nullptr);
    // Without a greeting dialog the countdown starts at once; after it the run.
    Seconds(3.2);
    ASSERT_EQ(hub->Phase(), Phase::InContest);
  }
  void TearDown() override {
    // The shared instance is cleared before the game goes, so it does not outlive the hub it
    // points to; the tables are dropped only after the game is gone.
    board::KelmoSpawner::Instance = nullptr;
    game.reset();
    core::Data::DataSet.reset();
    core::KelmoApplication::SetPaths({});
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a product landing just under an integer
    // does not lose one: 3.2 s is 192 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
      game->Step(kFrame);
  }
  // A copy of the list, so a test can keep its pointers while spawning and despawning change the
  // hub's own list.
  std::vector<board::Kelmo*> Items() const { return {hub->GetKelmoList().begin(), hub->GetKelmoList().end()}; }

  // Declared before the game and therefore destroyed after it.
  QTemporaryDir storage;
  std::unique_ptr<engine::Game> game;
  QQuickItem* root = nullptr;
  ContestKelmoSpawner* hub = nullptr;
};

TEST_F(ContestHub, AFullBoardStopsTheTimedSpawnsWithoutCountingThemAndMergesMakeRoomAgain) {
  // Drops turn window points into board points through the scene's board camera.
  EXPECT_EQ(hub->MainCamera(), root);
  // SetUp has already played about 0.2 s of the run, so seven spawns fall due by now, at 0 to 6 s;
  // the last two meet a full board.
  Seconds(6);
  EXPECT_EQ(Items().size(), 5u);
  EXPECT_EQ(hub->SpawnCountText(), "5/5");
  EXPECT_EQ(hub->SpawnedSoFar(), 5) << "spawns on a full board count for nothing";

  // A merge needs no room and frees one place; the next timed spawn takes it.
  std::vector<board::Kelmo*> items = Items();
  const QVector3D at = items[0]->GetLocalPosition();
  hub->DespawnKelmo(items[0], false, false);
  hub->DespawnKelmo(items[1], false, false);
  // Five items less the two merged plus the one result leave four.
  ASSERT_TRUE(hub->SpawnKelmoAtLocalPos(2, board::KelmoSpawnType::MergeNew, at, 0, 1, false, false));
  EXPECT_EQ(hub->SpawnCountText(), "4/5");
  EXPECT_EQ(hub->SpawnedSoFar(), 5) << "a merge result is no timed spawn";
  EXPECT_EQ(hub->LastKelmoLevel(), 2);
  Seconds(1.1);
  EXPECT_EQ(hub->SpawnCountText(), "5/5");
  EXPECT_EQ(hub->SpawnedSoFar(), 6);
}

TEST_F(ContestHub, AnItemBackFromAPlateIsCountedOnceAndComesBackEvenOntoAFullBoard) {
  Seconds(6);
  ASSERT_EQ(hub->SpawnCountText(), "5/5");
  // On its plate the item left the board but kept counting.
  board::Kelmo* served = Items()[0];
  // With true as the second argument the item keeps its place in the count, unlike the merge's
  // despawns, which pass false and free theirs.
  hub->DespawnKelmo(served, true, false);
  EXPECT_EQ(hub->SpawnCountText(), "5/5");
  EXPECT_FALSE(hub->SpawnKelmo(1, board::KelmoSpawnType::CreateNew, 0, 1, false)) << "no room for a new one";
  ASSERT_TRUE(hub->SpawnKelmo(1, board::KelmoSpawnType::OrderPlateMove, 0, 1, false));
  EXPECT_EQ(hub->SpawnCountText(), "5/5");
  EXPECT_EQ(Items().size(), 5u);
}

TEST_F(ContestHub, TheSixteenthTimedSpawnPostsTheOrderAndATimedOutOrderEndsTheRun) {
  // Room for everything, so that every timed spawn counts.
  hub->SetMaxSpawnCount(100);
  // With the 0.2 s from SetUp the run is at about 14.7 s, after the spawns at 0 to 14 s and before
  // the sixteenth at 15 s.
  Seconds(14.5);
  EXPECT_EQ(hub->SpawnedSoFar(), 15);
  EXPECT_FALSE(hub->OrderPlateRect()->Running());
  Seconds(1);
  EXPECT_EQ(hub->SpawnedSoFar(), 16);
  ASSERT_TRUE(hub->OrderPlateRect()->Running());
  const auto order = hub->OrderPlateRect()->OrderData();
  ASSERT_TRUE(order && order->level && order->level->size() == 1u);
  EXPECT_EQ((*order->level)[0].ToInt(), 5);
  EXPECT_EQ(order->timeLimitSec.ToInt(), 8);
  Seconds(8.5);
  EXPECT_EQ(hub->Phase(), Phase::Epilogue) << "the order's time-out ends the run";
  // Proves that the order and not the clock ended the run: even if the clock ran on throughout, 30
  // - 15.7 - 8.5 leaves about 5.8 s.
  EXPECT_GT(hub->RemainTime(), 4);
  const int spawned = hub->SpawnedSoFar();
  // Long enough for two more spawns at one per second, had the spawning gone on.
  Seconds(2);
  EXPECT_EQ(hub->SpawnedSoFar(), spawned) << "nothing spawns once the run is over";
}

}  // namespace
}  // namespace minigames
