// The hub's production lines: the three groups, the per-line accessors, the layout switch and the
// first unlock of a line.
#include <gtest/gtest.h>

#include "LinesFixture.h"
#include "support/LogCapture.h"

namespace board {
namespace {

using test::LinesBoard;

// Until SetCoreCount runs, the hub has no shown group: getters answer 0 or false and setters do
// nothing. The replayed 1,000 s would be fifty default periods of 20 s, yet the single line stays
// empty.
TEST(LinesHub, NothingIsShownBeforeTheSaveChoosesAGroup) {
  LinesBoard board;
  EXPECT_EQ(board.hub.GatherButtonGroup(), nullptr);
  EXPECT_EQ(board.hub.GetGatherButtonMaxGatherStored(0), 0);
  EXPECT_FALSE(board.hub.IsGatherButtonAtLeastCoreCount(1));
  board.hub.SetGatherButtonIsPowerDown(0, true);  // ignored
  board.hub.UpdateAllGatherRefillUsec(1'000'000'000);
  EXPECT_EQ(board.single.Item(0)->GatherStored(), 0);
}

TEST(LinesHub, TheCountChoosesTheGroupAndOnlyItIsActive) {
  LinesBoard board;
  // Counts 0 and 1 show the single group, 2 and 3 the triple, 4 to 10 the deca, so both ends of
  // each range are tried. The same board is used throughout, so each change of group must also
  // switch the previous one off.
  const std::pair<int, GatherButtonGroup*> cases[] = {
      {0, &board.single}, {1, &board.single}, {2, &board.triple},
      {3, &board.triple}, {4, &board.deca},   {10, &board.deca},
  };
  for (const auto& [count, group] : cases) {
    board.hub.SetCoreCount(count);
    EXPECT_EQ(board.hub.GatherButtonGroup(), group) << count;
    EXPECT_EQ(board.single.Active(), group == &board.single) << count;
    EXPECT_EQ(board.triple.Active(), group == &board.triple) << count;
    EXPECT_EQ(board.deca.Active(), group == &board.deca) << count;
  }
}

TEST(LinesHub, SettersWriteEveryGroupWithTheLineAndGettersReadTheShownOne) {
  LinesBoard board;
  board.hub.SetCoreCount(3);
  board.hub.SetGatherButtonMaxGatherStored(0, 7);
  board.hub.SetGatherButtonSpawnKelmoLevel(2, 4);
  board.hub.SetGatherButtonGatherRefillRemainUsec(9, 55);
  EXPECT_EQ(board.single.Item(0)->MaxGatherStored(), 7);
  EXPECT_EQ(board.triple.Item(0)->MaxGatherStored(), 7);
  EXPECT_EQ(board.deca.Item(0)->MaxGatherStored(), 7);
  EXPECT_EQ(board.triple.Item(2)->SpawnKelmoLevel(), 4);
  EXPECT_EQ(board.deca.Item(2)->SpawnKelmoLevel(), 4);
  EXPECT_EQ(board.deca.Item(9)->GatherRefillRemainUsec(), 55);
  EXPECT_EQ(board.hub.GetGatherButtonSpawnKelmoLevel(2), 4);
  EXPECT_EQ(board.hub.GetGatherButtonGatherRefillRemainUsec(9), 0);  // the triple group has no line 10

  // The stop flag goes to the shown group alone.
  board.hub.SetGatherButtonIsPowerDown(1, true);
  EXPECT_TRUE(board.triple.Item(1)->IsPowerDown());
  EXPECT_FALSE(board.deca.Item(1)->IsPowerDown());
  EXPECT_TRUE(board.hub.GetGatherButtonIsPowerDown(1));
  board.hub.SetGatherButtonIsPowerDown(5, true);  // past the shown group: ignored
  EXPECT_FALSE(board.deca.Item(5)->IsPowerDown());
}

// The argument counts lines from one, so 1 means index 0. A spawn count of zero is enough to make
// that line incomplete. Zero is no line at all, and 4 lies past the three buttons of the shown
// group.
TEST(LinesHub, ALineIsCompleteWithCapacityPeriodCountAndLevel) {
  LinesBoard board;
  board.hub.SetCoreCount(3);
  EXPECT_TRUE(board.hub.IsGatherButtonAtLeastCoreCount(1));  // the defaults of a line
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 0);
  EXPECT_FALSE(board.hub.IsGatherButtonAtLeastCoreCount(1));
  EXPECT_FALSE(board.hub.IsGatherButtonAtLeastCoreCount(0));
  EXPECT_FALSE(board.hub.IsGatherButtonAtLeastCoreCount(4));
}

TEST(LinesHub, TheCustomCountOverridesTheLinesOwn) {
  LinesBoard board;
  board.hub.SetCoreCount(1);
  board.hub.SetGatherButtonSpawnAtOnceCount(0, 3);
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(0), 3);
  // The hub takes the stored 600 as it is, although the line's own count is 3. The range check
  // belongs to CustomSpawnAtOnceButton::ParseCustomCount, so code that writes this dictionary
  // directly bypasses it.
  board.hub.CustomSpawnAtOnceDict()[core::QelInt(0)] = core::QelLong(600);
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(0), 600);
  EXPECT_EQ(board.hub.GetEffectiveSpawnAtOnceCount(1), 0);
}

TEST(LinesHub, OnlyTheShownGroupRefillsOverTime) {
  LinesBoard board;
  board.hub.SetCoreCount(1);
  for (GatherButtonGroup* group : {&board.single, &board.triple})
    group->Item(0)->SetGatherStored(0);
  // Each frame counts as 333,333 whole microseconds, so 60 frames give 19,999,980, just short of
  // the 20 s period. The 61st stocks one item and leaves about 19.67 s, shown as 00:19.
  board.Frames(61, 1.0 / 3);  // a little over 20 s
  EXPECT_EQ(board.single.Item(0)->GatherStored(), 1);
  EXPECT_EQ(board.triple.Item(0)->GatherStored(), 0);
  EXPECT_EQ(board.single.Item(0)->GatherRefillTimeText(), "00:19");

  // Replayed time reaches the shown group's lines that make something.
  board.hub.UpdateAllGatherRefillUsec(40'000'000);
  // The 40 s cover the 19.67 s left and one more period of 20 s, which adds two items to the one
  // in stock and reaches the capacity of 3.
  EXPECT_EQ(board.single.Item(0)->GatherStored(), 3);
  EXPECT_EQ(board.single.Item(0)->GatherRefillTimeText(), "--:--");
}

TEST(LinesHub, AStoppedLineKeepsRefilling) {
  LinesBoard board;
  board.hub.SetCoreCount(1);
  board.hub.SetGatherButtonGatherStored(0, 0);
  board.hub.SetGatherButtonIsPowerDown(0, true);
  // This is exactly one default period, so a stop flag that held the clock would leave the stock
  // at 0.
  board.hub.UpdateAllGatherRefillUsec(20'000'000);
  EXPECT_EQ(board.hub.GetGatherButtonGatherStored(0), 1);
}

TEST(LinesHub, ShowsStockCountdownAndLock) {
  LinesBoard board;
  GatherButton& line = *board.single.Item(0);
  EXPECT_EQ(line.GatherStoredText(), "0/3");
  // The stock is set while the capacity is still 3 and is not cut to it, so the two setters can be
  // called in this order.
  line.SetGatherStored(1234);
  line.SetMaxGatherStored(5000);
  EXPECT_EQ(line.GatherStoredText(), "1,234/5,000");
  EXPECT_NEAR(line.GatherStoredRatio(), 1234.0 / 5000, 1e-6);
  line.SetNanoMode(true);
  EXPECT_EQ(line.GatherStoredText(), "1,234");

  // A locked line keeps its gauge and still writes its stock.
  line.SetNanoMode(false);
  line.SetMaxGatherStored(0);
  EXPECT_TRUE(line.Locked());
  EXPECT_EQ(line.GatherStoredText(), "1,234/0");
  // A capacity of 0 gives no ratio to work out, so the gauge stays at its last value.
  EXPECT_NEAR(line.GatherStoredRatio(), 1234.0 / 5000, 1e-6);
}

TEST(LinesHub, ReachingTheCapacityPlaysTheFullSoundOnceAndShowsDashes) {
  LinesBoard board;
  GatherButton& line = *board.single.Item(0);
  line.SetGatherStored(2);
  line.SetGatherRefillRemainUsec(100);
  // Of the 100 microseconds 50 are left, so the countdown already reads 00:00 with 2 of 3 in
  // stock. The dashes depend on the stock being full, not on the time running out.
  line.UpdateGatherRefillUsec(50);
  EXPECT_EQ(line.GatherRefillTimeText(), "00:00");
  line.UpdateGatherRefillUsec(50);
  EXPECT_EQ(line.GatherStored(), 3);
  EXPECT_EQ(line.GatherRefillTimeText(), "--:--");
  const double fillWhenFull = line.RefillFillAmount();
  line.UpdateGatherRefillUsec(5'000'000);  // full: the clock stands still
  EXPECT_EQ(line.GatherRefillTimeText(), "--:--");
  EXPECT_EQ(line.RefillFillAmount(), fillWhenFull);
}

TEST(LinesHub, AnInvalidPeriodIsLoggedAndStocksNothing) {
  LinesBoard board;
  GatherButton& line = *board.single.Item(0);
  line.SetGatherStored(0);
  line.SetGatherRefillUsec(0);
  kelmo::test::ExpectLog("UpdateGatherRefillUsec critical logic error: GatherRefillUsec=0");
  line.UpdateGatherRefillUsec(16'666);
  EXPECT_EQ(line.GatherStored(), 0);
  // The timer is put back to the default period, and the tick is not taken off it: the value is
  // 20,000,000, not 19,983,334.
  EXPECT_EQ(line.GatherRefillRemainUsec(), 20'000'000);
}

TEST(LinesHub, ChangesBlinkOnlyOnceTheSaveIsApplied) {
  LinesBoard board;
  GatherButton& line = *board.single.Item(0);
  shell::OutlineBlinker capacityBlink, refillBlink;
  line.maxGatherStoredBlinker = &capacityBlink;
  line.gatherRefillBlinker = &refillBlink;
  line.SetMaxGatherStored(4);
  line.SetGatherRefillUsec(1000);
  EXPECT_EQ(capacityBlink.BlinkRemainTime(), 0);
  // Before this the same setters change their values without a blink, so filling in a save does
  // not make the board flash. Afterwards each setter starts only its own blinker.
  board.hub.SetSaveFileLoaded(true);
  line.SetMaxGatherStored(5);
  EXPECT_GT(capacityBlink.BlinkRemainTime(), 0);
  EXPECT_EQ(refillBlink.BlinkRemainTime(), 0);
  line.SetGatherRefillUsec(900);
  EXPECT_GT(refillBlink.BlinkRemainTime(), 0);
}

// Only the upper end is limited: 500 becomes 121, while -3 is kept as given. Code that reads the
// level must therefore expect values below 1, and CanSpawn is what turns such a line away.
TEST(LinesHub, LevelsFromASaveAreKeptToTheLastLevel) {
  LinesBoard board;
  board.hub.SetCoreCount(1);
  board.hub.SetGatherButtonSpawnKelmoLevel(0, 500);
  EXPECT_EQ(board.hub.GetGatherButtonSpawnKelmoLevel(0), 121);
  board.hub.SetGatherButtonSpawnKelmoLevel(0, -3);
  EXPECT_EQ(board.hub.GetGatherButtonSpawnKelmoLevel(0), -3);
  EXPECT_FALSE(board.single.Item(0)->CanSpawn());
}

TEST(LinesHub, ButtonsOutOfRangeAndPicturesOutOfRangeAreLogged) {
  LinesBoard board;
  // Indexes start at 0, so 3 is one past the last button. The caller gets null along with the log
  // and has to check for it.
  kelmo::test::ExpectLog("Out of range: Gather button with index 3 (total length: 3");
  EXPECT_EQ(board.triple.Item(3), nullptr);
  kelmo::test::ExpectLog("GetWholeKelmoImage: level out of range 0");
  EXPECT_FALSE(KelmoSpawner::GetWholeKelmoImage(0));  // no tables: no picture
}

TEST(LinesHub, UnlockingLine2MovesToTheTripleGroupWithLine1AsItStands) {
  // Declared before the board because NewGame reads the starting values from these tables; being
  // first, they also outlive it.
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.hub.SetGatherButtonGatherStored(0, 1);
  board.Line(0).SetGatherRefillRemainUsec(12'345);  // only the single group's timer ran
  board.hub.SetGatherButtonIsPowerDown(0, true);

  // The first argument is the new line's capacity, which it also starts filled to, and the second
  // is its index. Period, count and level come from the tables, here the values ending in 2.
  board.hub.ProcessFirstTimeCoreIndex(3, 1);
  ASSERT_EQ(board.hub.GatherButtonGroup(), &board.triple);
  EXPECT_FALSE(board.single.Active());
  EXPECT_TRUE(board.triple.Active());
  EXPECT_FALSE(board.deca.Active());
  EXPECT_EQ(board.triple.CanSpawnGatherButtonCount(), 2);
  EXPECT_FALSE(board.triple.Item(2)->Active());

  GatherButton& first = board.Line(0);
  EXPECT_EQ(first.GatherStored(), 1);
  EXPECT_EQ(first.GatherRefillRemainUsec(), 12'345);
  EXPECT_TRUE(first.IsPowerDown());

  GatherButton& second = board.Line(1);
  EXPECT_EQ(second.GatherStoredText(), "3/3");
  EXPECT_EQ(second.GatherRefillRemainUsec(), 0);
  EXPECT_EQ(second.GatherRefillUsec(), 30'000'000);
  EXPECT_EQ(second.SpawnAtOnceCount(), 1);
  EXPECT_EQ(second.SpawnKelmoLevel(), 2);
  EXPECT_TRUE(board.hub.IsGatherButtonAtLeastCoreCount(2));
}

TEST(LinesHub, UnlockingLines3And4AndBeyondTakeTheThirdLinesStartingValues) {
  test::TablesScope tables;
  LinesBoard board;
  board.NewGame();
  board.hub.ProcessFirstTimeCoreIndex(3, 1);
  board.hub.ProcessFirstTimeCoreIndex(4, 2);
  EXPECT_TRUE(board.triple.Item(2)->Active());
  EXPECT_EQ(board.triple.CanSpawnGatherButtonCount(), 3);
  EXPECT_EQ(board.Line(2).SpawnKelmoLevel(), 3);
  // The 4 is the argument, not the table's starting capacity of 3 for this line.
  EXPECT_EQ(board.Line(2).MaxGatherStored(), 4);
  // Written to the triple group's button alone, so finding 1 after the move to the deca group
  // shows that the stock was copied.
  board.Line(2).SetGatherStored(1);

  board.hub.ProcessFirstTimeCoreIndex(5, 3);
  ASSERT_EQ(board.hub.GatherButtonGroup(), &board.deca);
  EXPECT_TRUE(board.deca.Active());
  EXPECT_FALSE(board.triple.Active());
  EXPECT_EQ(board.Line(2).GatherStored(), 1);
  EXPECT_EQ(board.Line(3).GatherStoredText(), "5/5");
  EXPECT_EQ(board.Line(3).GatherRefillUsec(), 40'000'000);
  EXPECT_EQ(board.Line(3).SpawnAtOnceCount(), 2);
  // NewGame gave these lines a capacity of 0, and an unlock touches only the line it names.
  for (int line = 4; line < 10; ++line) {
    EXPECT_TRUE(board.Line(line).Locked()) << line;
    EXPECT_FALSE(board.Line(line).CanSpawn()) << line;
  }
  EXPECT_EQ(board.deca.CanSpawnGatherButtonCount(), 4);

  // Lines need not be unlocked in order: index 7 opens while 4 to 6 stay locked. The count is of
  // lines that can spawn, here 0, 1, 2, 3 and 7, so it is no index of the last one.
  board.hub.ProcessFirstTimeCoreIndex(6, 7);
  EXPECT_EQ(board.Line(7).GatherStoredText(), "6/6");
  EXPECT_EQ(board.Line(7).SpawnKelmoLevel(), 3);
  EXPECT_EQ(board.deca.CanSpawnGatherButtonCount(), 5);

  kelmo::test::ExpectLog("Invalid core index: 0");
  board.hub.ProcessFirstTimeCoreIndex(6, 0);
  EXPECT_EQ(board.Line(0).MaxGatherStored(), 3);
}

}  // namespace
}  // namespace board
