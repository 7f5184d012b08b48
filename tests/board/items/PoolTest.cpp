/*
 * Checks how items are stored by level, reused and limited in number. Two tests cover the pure
 * mapping between levels, array slots and template names. The others spawn and despawn on a live
 * board and compare pointers, since getting the same object back proves reuse. Some go through the
 * hub, which also keeps the spawn count and the list in spawn order, and some call the pooler
 * directly.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/pool/KelmoPrefab.h"
#include "support/LogCapture.h"

namespace board::test {
namespace {

TEST(KelmoPoolIndex, MapsEveryLevelToItsOwnSlotAndBack) {
  struct Case {
    int level;
    int index;
  };
  // Levels 1 to 121 fill slots 0 to 120 and levels -1 to -11 follow in slots 121 to 131. Level 0
  // and anything beyond either end give -1.
  for (const Case& c :
       {Case{1, 0}, Case{121, 120}, Case{-1, 121}, Case{-11, 131}, Case{0, -1}, Case{122, -1}, Case{-12, -1}}) {
    EXPECT_EQ(KelmoPooler::ArrayIndex(c.level), c.index) << c.level;
  }
  EXPECT_EQ(KelmoPooler::ArrayIndexReverse(131), -11);
  for (int index = 0; index < KelmoPooler::kArrayCount; ++index)
    EXPECT_EQ(KelmoPooler::ArrayIndex(KelmoPooler::ArrayIndexReverse(index)), index);
}

TEST(KelmoPoolIndex, TemplateNamesAndTheLevelsTheyStandFor) {
  // The number in a name is the level minus 1 with at least two digits: 10 becomes 09, 121 becomes
  // 120 and -1 becomes -02.
  EXPECT_EQ(KelmoPooler::GetKelmoPrefabName(10, false), "kelm_09");
  EXPECT_EQ(KelmoPooler::GetKelmoPrefabName(1, false), "kelm_00");
  EXPECT_EQ(KelmoPooler::GetKelmoPrefabName(121, false), "kelm_120");
  EXPECT_EQ(KelmoPooler::GetKelmoPrefabName(-1, false), "kelm_-02");
  EXPECT_EQ(KelmoPooler::GetKelmoPrefabName(-11, true), "kelm_-12") << "a legend always gets its full template";
  // The lightweight template has one name for ordinary levels, so a level can't be read back from
  // it. The round trip below therefore asks for full names.
  EXPECT_EQ(KelmoPooler::GetKelmoPrefabName(5, true), "kelm_lightweight");
  for (int index = 0; index < KelmoPooler::kArrayCount; ++index) {
    const int level = KelmoPooler::ArrayIndexReverse(index);
    EXPECT_EQ(KelmoPrefab::LevelOfName(KelmoPooler::GetKelmoPrefabName(level, false)), level);
  }
  // Near misses: too few digits, numbers that would mean levels 122, 0 and -12, a needless leading
  // zero, another prefix and no number at all.
  for (const char* bad : {"kelm_0", "kelm_121", "kelm_-01", "kelm_-13", "kelm_007", "kelmo_00", "kelm_"})
    EXPECT_FALSE(KelmoPrefab::LevelOfName(QString::fromLatin1(bad))) << bad;
}

using PoolTest = BoardFixture;

TEST_F(PoolTest, DespawnedItemsWaitOnTheirLevelsStackAndComeBack) {
  const int64_t counter = Pool().StateCounter();
  Kelmo* a = Spawn(3, {0, 0, 0});
  Kelmo* b = Spawn(3, {50, 0, 0});
  Kelmo* c = Spawn(4, {-50, 0, 0});
  EXPECT_EQ(Pool().GetActiveKelmoOrderedEnumerator().Count(), 3u);
  EXPECT_EQ(Pool().GetActiveKelmoEnumeratorByLevel(3).Count(), 2u);
  EXPECT_EQ(Hub().SpawnCount(), 3);
  EXPECT_EQ(Hub().GetKelmoList().First(), a) << "spawn order";

  Hub().DespawnKelmo(a, false, false);
  EXPECT_FALSE(a->Activated());
  EXPECT_EQ(Pool().InactiveCount(3), 1u);
  EXPECT_EQ(Pool().GetActiveKelmoEnumeratorByLevel(3).First(), b);
  EXPECT_EQ(Hub().SpawnCount(), 2);
  // Three spawns and one despawn, each of which moves the counter by one.
  EXPECT_EQ(Pool().StateCounter(), counter + 4);

  // Marks the pooled item with an age, so that the 0 read after the next spawn proves a reset and
  // not just an untouched field.
  a->SetAge(50);
  Kelmo* again = Spawn(3, {10, 20, 0});
  EXPECT_EQ(again, a) << "taken from the stack, not made anew";
  EXPECT_TRUE(again->Activated());
  EXPECT_EQ(again->Age(), 0);
  EXPECT_FALSE(again->toBeDestroyed);
  EXPECT_EQ(Hub().GetKelmoList().Count(), 3u);
  EXPECT_EQ(Pool().InactiveCount(3), 0u);
  EXPECT_TRUE(c->Activated());

  kelmo::test::ExpectLog("duplicated despawn on the same kelmo");
  Pool().Despawn(b);
  Pool().Despawn(b);
  EXPECT_EQ(Pool().InactiveCount(3), 1u) << "one item is never pooled twice";
}

TEST_F(PoolTest, BusyBoardsAndBigBatchesMakeLightweightItems) {
  Kelmo* full = Spawn(2, {});
  EXPECT_FALSE(full->IsLightweight());
  // The second argument is the size of the batch the item belongs to. Auto turns lightweight at
  // 16, while 15 still gives a full item.
  EXPECT_TRUE(Pool().Spawn(2, 16, KelmoPooler::SpawnPrefabType::Auto)->IsLightweight()) << "batch of 16";
  EXPECT_FALSE(Pool().Spawn(2, 15, KelmoPooler::SpawnPrefabType::Auto)->IsLightweight());
  Hub().SetSpawnCount(16);
  Kelmo* light = Pool().Spawn(2, 1, KelmoPooler::SpawnPrefabType::Auto);
  EXPECT_TRUE(light->IsLightweight());
  EXPECT_EQ(light->Level(), 2);
  EXPECT_EQ(light->Rt()->objectName(), "kelm_01");

  // The count of 16 decides only what is newly made: a full item waiting on the stack is handed
  // out again even on a busy board.
  Pool().Despawn(full);
  EXPECT_EQ(Pool().Spawn(2, 1, KelmoPooler::SpawnPrefabType::Auto), full) << "a pooled full item still serves";

  Pool().Despawn(light);
  // The one item waiting is lightweight, so a forced full spawn has to pass it over, make a new
  // one and leave the other on the stack for later.
  Kelmo* forcedFull = Pool().Spawn(2, 1, KelmoPooler::SpawnPrefabType::ForceNormalPrefab);
  EXPECT_NE(forcedFull, light);
  EXPECT_FALSE(forcedFull->IsLightweight());
  EXPECT_EQ(Pool().InactiveCount(2), 1u) << "the lightweight one went back onto its stack";
  EXPECT_TRUE(Pool().Spawn(-3, 1, KelmoPooler::SpawnPrefabType::ForceLightweightPrefab)->Level() == -3);
}

TEST_F(PoolTest, FlushingMakesEveryNextItemNewAndOutOfRangeLevelsAreClamped) {
  Kelmo* a = Spawn(5, {});
  // A QPointer turns null when its object is destroyed, which lets the test see the deletion. The
  // plain pointer a must not be used after the flush.
  QPointer<QQuickItem> object = a->Rt();
  Hub().DespawnKelmo(a, false, false);
  Hub().FlushInactiveKelmoPool();
  // The objects are gone after a frame has run, so the check waits for one.
  Frames(1);
  EXPECT_TRUE(object.isNull());
  EXPECT_EQ(Pool().InactiveCount(5), 0u);
  EXPECT_NE(Spawn(5, {}), nullptr);

  kelmo::test::ExpectLog("Kelmo level out of range! 0");
  kelmo::test::ExpectLog("Kelmo level out of range! 130");
  EXPECT_EQ(Pool().Spawn(0, 1, KelmoPooler::SpawnPrefabType::Auto)->Level(), 1);
  EXPECT_EQ(Pool().Spawn(130, 1, KelmoPooler::SpawnPrefabType::Auto)->Level(), 121);
}

TEST_F(PoolTest, ReturnAllEmptiesTheBoardAndSlotsGoToTheHighestLevelsFirst) {
  for (int level : {1, 1, 4, 9, 9, 2})
    Spawn(level, {});
  LevelSlotDict dealt{{50, 7}};
  Hub().UpdateKelmoLevelSlotDict(3, dealt);
  // Four levels share three slots. Levels 9, 4 and 2 take 0, 1 and 2, and level 1 joins the last
  // slot. Duplicates of a level count once, and the entry for level 50 that was there before is
  // kept.
  EXPECT_EQ(dealt, (LevelSlotDict{{9, 0}, {4, 1}, {2, 2}, {1, 2}, {50, 7}}));

  Hub().ReturnAllToPool();
  EXPECT_TRUE(Hub().GetKelmoList().empty());
  EXPECT_EQ(Pool().InactiveCount(1), 2u);
  for (int level = 1; level <= 121; ++level)
    EXPECT_TRUE(Hub().GetKelmoListByLevel(level).empty());
}

TEST_F(PoolTest, MergesAndRestoresSpawnOnAFullBoardNewArrivalsDoNot) {
  Hub().SetMaxSpawnCount(2);
  Spawn(1, {});
  Spawn(1, {});
  // The limit of 2 is already reached. These four spawn types ignore it and bring the count to 6,
  // while the two refused types below return null and leave it there.
  EXPECT_NE(Spawn(2, {}, KelmoSpawnType::MergeNew), nullptr) << "a merge's result is never lost";
  EXPECT_NE(Spawn(2, {}, KelmoSpawnType::Load), nullptr);
  EXPECT_NE(Spawn(2, {}, KelmoSpawnType::AutoMergeNew), nullptr);
  EXPECT_NE(Spawn(2, {}, KelmoSpawnType::CreateNewMutant), nullptr);
  EXPECT_EQ(Hub().SpawnCount(), 6);
  kelmo::test::ExpectLog("precondition false. Cannot spawn a new kelmo.");
  EXPECT_EQ(Spawn(1, {}, KelmoSpawnType::CreateNew), nullptr);
  EXPECT_EQ(Spawn(1, {}, KelmoSpawnType::ManualSplit), nullptr);
  EXPECT_EQ(Hub().SpawnCount(), 6);
}

}  // namespace
}  // namespace board::test
