// The search for a group that may merge, which the capacity arrow asks on a full first board.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/features/IAutoMerger.h"
#include "board/features/MergeCandidate.h"

namespace board::test {
namespace {

using MergeCandidateTest = BoardFixture;

// The level of the group the search finds, 0 for none.
int FoundLevel(int gatherCount, bool allowNewLevel, bool ignoreCooltime) {
  MergeCandidate candidate;
  if (!IAutoMerger::GetMergeCandidateKelmoGroup(gatherCount, allowNewLevel, ignoreCooltime, &candidate)) {
    EXPECT_TRUE(candidate.IsNone());
    return 0;
  }
  EXPECT_EQ(candidate.GatherCount, gatherCount);
  return candidate.Level;
}

TEST_F(MergeCandidateTest, TheLowestLevelWithItemsThatMayMergeWins) {
  Kelmo* threes[] = {Spawn(3, {-150, 60, 0}), Spawn(3, {-50, 60, 0})};
  Kelmo* one = Spawn(1, {50, 0, 0});
  ASSERT_EQ(Hub().LastKelmoLevel(), 3);
  EXPECT_EQ(FoundLevel(2, true, true), 3) << "a lone level 1 is no pair";
  Kelmo* other = Spawn(1, {150, 0, 0});
  EXPECT_EQ(FoundLevel(2, true, true), 1);

  // Each of these takes a level-1 item out of the search, leaving the pair of 3s.
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> reset;
  };
  const Case cases[] = {
      {"walked by a machine", [&] { one->toBeAutoMerged = true; }, [&] { one->toBeAutoMerged = false; }},
      {"protected from the machines", [&] { Hub().SetSkipAutoMerger(1, true); },
       [&] { Hub().SetSkipAutoMerger(1, false); }},
      {"a mutant", [&] { ASSERT_TRUE(one->ChangeToMutantRandomly()); }, [&] { one->RevertMutant(); }},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(FoundLevel(2, true, true), 3) << c.what;
    c.reset();
    EXPECT_EQ(FoundLevel(2, true, true), 1) << "no longer " << c.what;
  }

  // A merge cooldown counts only when it is not ignored.
  for (Kelmo* kelmo : {threes[0], threes[1], one})
    kelmo->SetAutoMergeCooltime(0);
  other->SetAutoMergeCooltime(5);
  EXPECT_EQ(FoundLevel(2, true, true), 1);
  EXPECT_EQ(FoundLevel(2, true, false), 3);
  other->SetAutoMergeCooltime(0);

  // Without new levels the merged item may not pass the highest level: the 3s may not merge.
  Hub().DespawnKelmo(one, false, false);
  EXPECT_EQ(FoundLevel(2, true, true), 3);
  EXPECT_EQ(FoundLevel(2, false, true), 0);
}

TEST_F(MergeCandidateTest, TheTopLevelNeverMergesAndAFoundGroupMeetsInItsMiddleWhereTheGuidePoints) {
  Spawn(121, {-100, 0, 0}, KelmoSpawnType::Load);
  Spawn(121, {100, 0, 0}, KelmoSpawnType::Load);
  EXPECT_EQ(FoundLevel(2, true, true), 0);
  EXPECT_TRUE(Hub().MergeGuidePair().isEmpty()) << "the merge guide has no pair to point at";

  Kelmo* a = Spawn(5, {-120, 40, 0});
  Kelmo* b = Spawn(5, {80, -20, 0});
  Spawn(5, {0, 0, 0});
  MergeCandidate candidate;
  ASSERT_TRUE(IAutoMerger::GetMergeCandidateKelmoGroup(2, true, true, &candidate));
  EXPECT_EQ(candidate.Level, 5);
  EXPECT_EQ(candidate.KelmoListCount, 3);
  EXPECT_EQ(*candidate.MergeKelmoBegin(), a) << "the earliest two, in the order they came";
  EXPECT_EQ(candidate.MergeKelmoBegin()[1], b);
  const QVector3D middle = (a->GetLocalPosition() + b->GetLocalPosition()) / 2;
  EXPECT_NEAR(candidate.LocalPositionMiddle.x(), middle.x(), 0.01);
  EXPECT_NEAR(candidate.LocalPositionMiddle.y(), middle.y(), 0.01);
  EXPECT_EQ(Hub().MergeGuidePair(), (QList<QQuickItem*>{a->Rt(), b->Rt()})) << "the guide points at the same pair";
}

}  // namespace
}  // namespace board::test
