// A tap on the production lines: each line's share of the plan, the plan spawned within the board's
// capacity, the toasts, the guide after a full board, and the first appearance of a level. The item
// pool is stood in for by the hub of the fixture, which records the spawn calls the tap makes.
#include <gtest/gtest.h>

#include "LinesFixture.h"
#include "board/lines/SpawnPlanRules.h"
#include "support/LogCapture.h"

namespace board {
namespace {

using test::LinesBoard;
using Levels = std::map<int, int>;

// The escaped backslash is one real character at the start of the toast text, and the tests
// compare the whole text.
constexpr const char* kGatheringRice = "\\밥풀을 모으는 중입니다!";
constexpr const char* kBoardFull = "\\켈모 최대 수량을 초과했습니다!";
constexpr const char* kNoReadyMachine = "\\작동 준비된 자동 합치기 기계가 없습니다.";

// An unknown property name yields an invalid QVariant, which reads as false. A mistyped name would
// therefore let an EXPECT_FALSE pass unnoticed.
bool Guide(const KelmoSpawner& hub, const char* name) {
  return hub.property(name).toBool();
}

TEST(Tap, NewGameOneTapOneItem) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.Frames(1);
  GatherButton& line = board.Line(0);
  EXPECT_EQ(line.GatherStoredText(), "3/3");
  EXPECT_EQ(line.GatherRefillTimeText(), "--:--");
  EXPECT_TRUE(line.GuideArrowEnabled());
  EXPECT_EQ(board.hub.property("spawnCountText").toString(), "0/3");

  EXPECT_TRUE(board.Tap());
  ASSERT_EQ(board.hub.spawned.size(), 1u);
  EXPECT_EQ(board.hub.spawned[0].level, 1);
  EXPECT_EQ(board.hub.spawned[0].type, KelmoSpawnType::CreateNew);
  EXPECT_EQ(board.hub.spawned[0].batchTotalCount, 1);
  EXPECT_EQ(board.hub.property("spawnCountText").toString(), "1/3");
  EXPECT_EQ(board.popup.opened, std::vector<int>{1});
  EXPECT_EQ(board.hub.LastKelmoLevel(), 1);
  EXPECT_EQ(line.GatherStoredText(), "2/3");
  board.Frames(1);
  // A full line shows no time; taking an item starts the 20 s refill. One frame later a little
  // under 20 s is left, and the text rounds down to whole seconds.
  EXPECT_EQ(line.GatherRefillTimeText(), "00:19");
  EXPECT_TRUE(board.toasts.toasts.empty());
}

// Leaves the candidate untouched, so only the yes or no of the answer means anything to the
// caller.
bool APairOnTheBoard(int, bool, bool, MergeCandidate*) {
  return true;
}

// Installs the merge machines' query for one test.
struct PairsOnTheBoard {
  // The finder is a static pointer that outlives the test, so the destructor has to clear it or
  // later tests would see a pair as well. It resets to null and not to the previous value, so two
  // of these must not be nested.
  PairsOnTheBoard() { IAutoMerger::mergeCandidateFinder = &APairOnTheBoard; }
  ~PairsOnTheBoard() { IAutoMerger::mergeCandidateFinder = nullptr; }
};

TEST(Tap, EmptyLineSaysItIsGatheringAndAFullBoardShowsTheGuide3sLater) {
  test::TablesScope tables;
  PairsOnTheBoard pairs;  // three level-1 items make a pair, so the capacity arrow stays off
  LinesBoard board;
  board.NewGame();
  // Three taps empty the stock of 3 and fill the board's capacity of 3 together. The fourth tap
  // reports the empty line, which shows that the stock is looked at before the room.
  for (int i = 0; i < 3; ++i)
    board.Tap();
  EXPECT_EQ(board.Line(0).GatherStored(), 0);
  EXPECT_FALSE(board.Tap());
  EXPECT_EQ(board.ToastTexts(), QStringList{kGatheringRice});
  EXPECT_FALSE(board.toasts.toasts[0].warning);

  // Twenty seconds of refill handed over in one call give exactly one item, so the next tap gets
  // past the empty-line refusal and meets the full board.
  board.hub.UpdateAllGatherRefillUsec(20'000'000);
  ASSERT_EQ(board.Line(0).GatherStored(), 1);
  EXPECT_FALSE(board.Tap());
  EXPECT_EQ(board.ToastTexts().last(), kBoardFull);
  EXPECT_TRUE(board.toasts.toasts.back().warning);
  EXPECT_EQ(board.Line(0).GatherStored(), 1);  // nothing taken
  EXPECT_EQ(board.hub.spawned.size(), 3u);

  // The delay of 3 s is 180 frames. Checking at 179 and at 181 leaves a frame on either side, so
  // the test does not depend on rounding in the summed frame times.
  board.Frames(179);
  EXPECT_FALSE(Guide(board.hub, "kelmoMergeGuideEnabled"));
  board.Frames(2);
  EXPECT_TRUE(Guide(board.hub, "kelmoMergeGuideEnabled"));
  EXPECT_FALSE(Guide(board.hub, "maxSpawnCountGuideArrowEnabled"));
}

TEST(Tap, TheGuideAfterAFullBoardPointsAtTheCapacityWhileItIsBelowTheLevelsReached) {
  struct Case {
    int lastLevel;
    int64_t capacity;
    bool arrow;
    bool mergeGuide;
  };
  // With level 5 reached, a capacity of 3 is too small and gets the arrow, while 6 is enough and
  // leads to the merge guide. Level 9 still gets the arrow at capacity 4, but level 10 gets
  // neither guide at the same capacity.
  const Case cases[] = {{5, 3, true, false}, {5, 6, false, true}, {9, 4, true, false}, {10, 4, false, false}};
  for (const Case& c : cases) {
    // Each case builds a new board, since a guide already shown or still waiting would carry over
    // into the next one.
    test::TablesScope tables;
    PairsOnTheBoard pairs;
    LinesBoard board;
    board.NewGame();
    board.hub.SetLastKelmoLevel(c.lastLevel);
    board.hub.SetMaxSpawnCount(c.capacity);
    // Setting the count equal to the capacity makes the board full without spawning anything, so
    // the stock is still there and the tap is refused for lack of room.
    board.hub.SetSpawnCount(static_cast<int>(c.capacity));
    board.Tap();
    board.Frames(181);
    EXPECT_EQ(Guide(board.hub, "maxSpawnCountGuideArrowEnabled"), c.arrow) << c.lastLevel << "/" << c.capacity;
    EXPECT_EQ(Guide(board.hub, "kelmoMergeGuideEnabled"), c.mergeGuide) << c.lastLevel << "/" << c.capacity;
  }
}

TEST(Tap, QuietTapsShowNothing) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.hub.SetGatherButtonGatherStored(0, 0);
  // Covers the empty line, which would bring up the gathering toast on an ordinary tap.
  EXPECT_FALSE(board.hub.GatherButtonGroup()->SpawnNewKelmoSilent());
  // The stock is put back so that the second refusal can only come from the full board.
  board.hub.SetGatherButtonGatherStored(0, 3);
  board.hub.SetSpawnCount(3);
  EXPECT_FALSE(board.hub.GatherButtonGroup()->SpawnNewKelmoSilent());
  EXPECT_TRUE(board.toasts.toasts.empty());
  // Longer than the 3 s delay, so a guide that had been scheduled quietly would be showing by now.
  board.Frames(200);
  EXPECT_FALSE(Guide(board.hub, "kelmoMergeGuideEnabled"));
}

TEST(Tap, AnotherLevelsLineNamesItsItem) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.hub.SetGatherButtonSpawnKelmoLevel(0, 4);
  board.hub.SetGatherButtonGatherStored(0, 0);
  board.Tap();
  ASSERT_EQ(board.toasts.toasts.size(), 1u);
  // Level 1 has a wording of its own, as in kGatheringRice; other levels put the item's name into
  // the sentence.
  EXPECT_EQ(board.toasts.toasts[0].text, "\\Kelmo 4을 모으는 중입니다!");
}

TEST(Tap, UnlockingLine2OneTapTakesFromBothAndAStoppedLineGivesNothing) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  // Reaching core index 3 for the first time opens the second line, which makes level 2 and starts
  // with a full stock.
  board.hub.ProcessFirstTimeCoreIndex(3, 1);
  EXPECT_EQ(board.Line(0).GatherStoredText(), "3/3");
  EXPECT_EQ(board.Line(1).GatherStoredText(), "3/3");

  EXPECT_TRUE(board.Tap());
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 1}, {2, 1}}));
  EXPECT_EQ(board.hub.spawned[0].level, 2);  // highest first
  EXPECT_EQ(board.Line(0).GatherStoredText(), "2/3");
  EXPECT_EQ(board.Line(1).GatherStoredText(), "2/3");

  // A stopped line is left out of taps but goes on refilling: its stock climbs from 2 back to 3
  // during the wait and the next tap leaves it there.
  board.hub.SetGatherButtonIsPowerDown(1, true);
  board.Frames(30 * 60 + 5);  // 30 s: line 2 refills while stopped
  EXPECT_EQ(board.Line(1).GatherStored(), 3);
  // The hub's record grows with every tap and SpawnedByLevel sums all of it, so it is cleared to
  // look at one tap alone.
  board.hub.spawned.clear();
  EXPECT_TRUE(board.Tap());
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 1}}));
  EXPECT_EQ(board.Line(1).GatherStored(), 3);

  // Every line empty or stopped: nothing.
  board.hub.SetGatherButtonGatherStored(0, 0);
  board.hub.spawned.clear();
  EXPECT_FALSE(board.Tap());
  EXPECT_TRUE(board.hub.spawned.empty());
}

TEST(Tap, ManyItemsAreCappedPerLineAndTheRestStaysInStock) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  // Room, stock and the count per tap are all raised above 512, so the cap per line is the only
  // limit that can take effect.
  board.hub.SetMaxSpawnCount(1000);
  board.hub.SetGatherButtonMaxGatherStored(0, 600);
  board.hub.SetGatherButtonGatherStored(0, 600);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 600);
  // Has to be off beforehand: in the fast-only mode a tap without a ready machine is refused, and
  // nothing would spawn.
  ASSERT_FALSE(board.hub.FastAutoMergerOnlyMode());

  kelmo::test::ExpectLog("Normal spawn count capped from 600 to 512.");
  EXPECT_TRUE(board.Tap());
  EXPECT_EQ(board.hub.property("spawnCountText").toString(), "512/1,000");
  // Only what spawns is paid for: 600 - 512 = 88 stay in stock.
  EXPECT_EQ(board.Line(0).GatherStored(), 88);
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 512}}));
  int puffs = 0;
  for (const auto& call : board.hub.spawned)
    puffs += ShowsSpawnPuff(call.batchCurrentIndex, call.batchTotalCount) ? 1 : 0;
  // The batch index runs from 0 to 511 and every 16th item shows a puff, so 512 / 16 = 32.
  EXPECT_EQ(puffs, 32);
  // Taps that big go through the fast automatic merge machines from now on.
  EXPECT_TRUE(board.hub.FastAutoMergerOnlyMode());
}

TEST(Tap, LinesSizedToTheWholeRoomSpawnOnlyTheRoomHighestFirst) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.hub.ProcessFirstTimeCoreIndex(5, 1);
  board.hub.SetMaxSpawnCount(5);
  // Leaves room for 5 - 2 = 3 items. Each line is cut to that room on its own, without regard to
  // the other, so the joint plan holds three items of level 2 and three of level 1.
  board.hub.SetSpawnCount(2);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 5);
  board.hub.SetGatherButtonSpawnAtOnceCount(1, 5);
  board.hub.SetGatherButtonGatherStored(0, 5);
  board.hub.SetGatherButtonMaxGatherStored(0, 5);

  EXPECT_TRUE(board.Tap());
  // Spawning starts with level 2, which uses up all three places before level 1 gets a turn.
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{2, 3}}));
  EXPECT_EQ(board.hub.SpawnCount(), 5);
  // Each line paid for its share of 3; the lower line's items are lost.
  EXPECT_EQ(board.Line(0).GatherStored(), 2);
  EXPECT_EQ(board.Line(1).GatherStored(), 2);
}

TEST(Tap, AReadyMachinePreMergesALinesShare) {
  test::TablesScope tables;
  LinesBoard board;
  test::FeaturesBar bar;
  // One charge only, so the first tap can be pre-merged and later ones find no ready machine.
  test::ChargedMerger machine(1);
  bar.gatherCount = 2;
  bar.machines = {&machine};
  board.hub.setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
  board.NewGame();
  board.hub.SetMaxSpawnCount(100);
  board.hub.SetGatherButtonMaxGatherStored(0, 5);
  board.hub.SetGatherButtonGatherStored(0, 5);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 5);

  EXPECT_TRUE(board.Tap());
  // Five items in pairs make two of level 2 and leave one of level 1. The leftover item also
  // carries the fast-merge type, and the line pays all 5.
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 1}, {2, 2}}));
  for (const auto& call : board.hub.spawned)
    EXPECT_EQ(call.type, KelmoSpawnType::FastAutoMergeNew);
  EXPECT_EQ(board.Line(0).GatherStored(), 0);
  EXPECT_EQ(machine.charges, 0);
  EXPECT_EQ(machine.flashes, 1);
  EXPECT_EQ(machine.refills, 1);
  // The batch's last member is new, and so is its highest level: the popup ends on the highest.
  EXPECT_EQ(board.popup.opened, (std::vector<int>{1, 2}));
  EXPECT_EQ(board.hub.LastKelmoLevel(), 2);

  // Without a ready machine a tap is unmerged, or refused in the fast-only mode.
  board.hub.SetGatherButtonGatherStored(0, 5);
  // The machine's only charge is spent, so in this mode the tap is refused, and the refusal costs
  // no stock.
  board.hub.SetFastAutoMergerOnlyMode(true);
  board.hub.spawned.clear();
  EXPECT_FALSE(board.Tap());
  EXPECT_EQ(board.ToastTexts(), QStringList{kNoReadyMachine});
  EXPECT_TRUE(board.toasts.toasts[0].warning);
  EXPECT_EQ(board.Line(0).GatherStored(), 5);
  board.hub.SetFastAutoMergerOnlyMode(false);
  // The same stock and the same empty machine, but with the mode off the five items spawn one by
  // one as ordinary new ones.
  EXPECT_TRUE(board.Tap());
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 5}}));
  EXPECT_EQ(board.hub.spawned[0].type, KelmoSpawnType::CreateNew);
}

TEST(Tap, OneFastMergedLineMakesTheWholeTapFastMerged) {
  test::TablesScope tables;
  LinesBoard board;
  test::FeaturesBar bar;
  test::ChargedMerger machine(1);
  bar.gatherCount = 2;
  bar.machines = {&machine};
  board.hub.setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
  board.NewGame();
  board.hub.ProcessFirstTimeCoreIndex(3, 1);
  board.hub.SetMaxSpawnCount(100);

  EXPECT_TRUE(board.Tap());  // line 1 takes the only charge; line 2 goes unmerged
  // Each line gives a single item, too few for a pair, so the levels look just as in an unmerged
  // tap. Only the spawn type below shows that a machine took part, and it covers the second line's
  // item too.
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 1}, {2, 1}}));
  for (const auto& call : board.hub.spawned)
    EXPECT_EQ(call.type, KelmoSpawnType::FastAutoMergeNew);
}

TEST(Tap, AFastMergedShareIsCappedAt512Items) {
  test::TablesScope tables;
  LinesBoard board;
  test::FeaturesBar bar;
  test::ChargedMerger machine(1);
  bar.gatherCount = 2;
  bar.machines = {&machine};
  board.hub.setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
  board.NewGame();
  // Far more room than the tap needs, so the cut can only come from the cap of 512 items per
  // share.
  board.hub.SetMaxSpawnCount(20'971'520);
  board.hub.SetGatherButtonMaxGatherStored(0, 2000);
  board.hub.SetGatherButtonGatherStored(0, 2000);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 2000);

  // Two messages belong to one cut: the first counts items of the merged level, the second the
  // stock charged for them, 512 * 2 = 1024.
  kelmo::test::ExpectLog("Level 2 kelmo spawn count 1000 --> 512");
  kelmo::test::ExpectLog("Fast auto merge spawn count capped from 2000 to 1024.");
  EXPECT_TRUE(board.Tap());
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{2, 512}}));
  // 2000 - 1024 = 976. Charging the full 2000 would throw away the items that never spawned.
  EXPECT_EQ(board.Line(0).GatherStored(), 976);
}

TEST(Tap, LowLevelRemovalReplacesThePlanAndKeepsTheStockCharged) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.hub.SetLowLevelKelmoRemoval(true);
  board.hub.SetMaxSpawnCount(100);
  board.hub.SetGatherButtonSpawnKelmoLevel(0, 3);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 3);
  board.hub.boardWorth = core::UInt128(5);  // a level 3 and a level 1: 3 short of a pair of level 3

  EXPECT_TRUE(board.Tap());
  // The line's share of three level-3 items only sets the top level, worth 4. The board's 5 is
  // filled up to the next multiple, 8, with 1 + 2, so one item each of levels 1 and 2 replaces the
  // share.
  EXPECT_EQ(board.hub.SpawnedByLevel(), (Levels{{1, 1}, {2, 1}}));
  // The line still pays its original 3 items, though only two smaller ones appear.
  EXPECT_EQ(board.Line(0).GatherStored(), 0);
}

TEST(Tap, ANewLevelOpensItsPopupOnceAndOnlyWhenCreated) {
  LinesBoard board;
  // A loaded item raises the highest level seen without opening the popup, so a restored game does
  // not announce old levels.
  board.hub.CheckNewLevelKelmo(4, false);  // loaded
  EXPECT_EQ(board.hub.LastKelmoLevel(), 4);
  EXPECT_TRUE(board.popup.opened.empty());
  // Level 3 is below the mark of 4 and stays silent. The first level 5 raises the mark, so the
  // second one is no longer new.
  board.hub.CheckNewLevelKelmo(3, true);
  board.hub.CheckNewLevelKelmo(5, true);
  board.hub.CheckNewLevelKelmo(5, true);
  EXPECT_EQ(board.popup.opened, std::vector<int>{5});
  EXPECT_EQ(board.hub.LastKelmoLevel(), 5);

  // Legends: the first sighting opens the popup when created, and is remembered either way.
  board.hub.CheckNewLevelKelmo(-2, true);
  // Negative numbers are legends and are kept in a set of their own, so they do not move the
  // highest level. -2 opens its popup only once, -3 arrives by loading and is just remembered, and
  // 0 counts as neither kind.
  board.hub.CheckNewLevelKelmo(-2, true);
  board.hub.CheckNewLevelKelmo(-3, false);
  board.hub.CheckNewLevelKelmo(0, true);
  EXPECT_EQ(board.popup.opened, (std::vector<int>{5, -2}));
  EXPECT_EQ(board.hub.AtLeastOnceSpawnedLegendKelmoSet(), (QelIntSet{core::QelInt(-3), core::QelInt(-2)}));
  EXPECT_EQ(board.hub.LastKelmoLevel(), 5);
}

TEST(Tap, RestoringAndReplacingSpawnsAreNotRefusedOnAFullBoard) {
  struct Case {
    KelmoSpawnType type;
    bool checks;
  };
  // The first five types may spawn on a full board, the other seven have to find room. A type
  // added later needs a row here, because nothing ties the table to the enum.
  const Case cases[] = {
      {KelmoSpawnType::Load, false},
      {KelmoSpawnType::MergeNew, false},
      {KelmoSpawnType::AutoMergeNew, false},
      {KelmoSpawnType::CreateNewMutant, false},
      {KelmoSpawnType::OrderPlateMove, false},
      {KelmoSpawnType::CreateNew, true},
      {KelmoSpawnType::FastAutoMergeNew, true},
      {KelmoSpawnType::ManualSplit, true},
      {KelmoSpawnType::AutoSplit, true},
      {KelmoSpawnType::FromStashed, true},
      {KelmoSpawnType::TransportFromChain, true},
      {KelmoSpawnType::IntoPot, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChecksBoardCapacity(c.type), c.checks) << static_cast<int>(c.type);
}

TEST(Tap, MergeSwitchKeysOutsideTheLevelsAreIgnored) {
  LinesBoard board;
  // Levels run from 1 to 121, so 0, 122 and -1 are dropped on loading and 5 survives.
  board.hub.LoadSkipAutoMergerDict({{0, true}, {5, true}, {122, true}, {-1, true}});
  EXPECT_EQ(board.hub.GetSkipAutoMergerDict(), (LevelFlagDict{{5, true}}));
}

}  // namespace
}  // namespace board
