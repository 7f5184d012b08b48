// The shared types of the board: spawn reasons, plans, line records, pool indexes, achievement
// records, and what the board reads of the features that are not on it.
#include <gtest/gtest.h>

#include "HubFakes.h"
#include "board/achievements/AchievementRecord5.h"
#include "board/features/IAutoMerger.h"
#include "board/features/IFeverManager.h"
#include "board/features/MergeCandidate.h"
#include "board/lines/KelmoCoreData.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/pool/KelmoPoolIndex.h"
#include "board/spawn/KelmoSpawnPlanEntry.h"
#include "board/spawn/KelmoSpawnType.h"
#include "support/LogCapture.h"

namespace board {
namespace {

TEST(BoardTypes, SpawnReasonsThatCount) {
  using T = KelmoSpawnType;
  // The flags are the expected answers of CountsAsCreated, RaisesSpawnCount and RaisesGatherCount,
  // which vary separately: Load raises the spawn count without creating anything, and FromStashed
  // counts as created and spawned but not as gathered. Moving to a plate, from a chain or into the
  // pot raises nothing.
  struct Case {
    T type;
    bool created, spawnCount, gatherCount;
  };
  const Case cases[] = {
      {T::Load, false, true, false},
      {T::CreateNew, true, true, true},
      {T::MergeNew, true, true, true},
      {T::AutoMergeNew, true, true, true},
      {T::FastAutoMergeNew, true, true, true},
      {T::OrderPlateMove, false, false, false},
      {T::TransportFromChain, false, false, false},
      {T::ManualSplit, true, true, true},
      {T::AutoSplit, true, true, true},
      {T::FromStashed, true, true, false},
      {T::IntoPot, false, false, false},
      {T::CreateNewMutant, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountsAsCreated(c.type), c.created) << static_cast<int>(c.type);
    EXPECT_EQ(RaisesSpawnCount(c.type), c.spawnCount) << static_cast<int>(c.type);
    EXPECT_EQ(RaisesGatherCount(c.type), c.gatherCount) << static_cast<int>(c.type);
  }
  // Pins the number behind the name, so renumbering the reasons fails here.
  EXPECT_EQ(static_cast<int>(T::CreateNewMutant), 11);
}

TEST(BoardTypes, APlanHasOneEntryPerLevel) {
  // The braces value-initialise the plan, so its entries start with a count of 0 and their flags
  // off.
  KelmoSpawnPlan plan{};
  EXPECT_EQ(plan.size(), 121u);
  EXPECT_EQ(plan[120].Count, 0);
  EXPECT_FALSE(plan[0].FastAutoMerger);
}

TEST(BoardTypes, ALineRecordStartsLockedAndRunning) {
  KelmoCoreData core;
  EXPECT_EQ(core.ToString(), "[Kelmo Core Data] Gather:0/0 Refill:0/0us SpawnAtOnce:0 SpawnLevel:0 IsPowerDown:False");
  core.gatherStored = 3;
  core.maxGatherStored = 3;
  core.gatherRefillUsec = 20'000'000;
  core.spawnAtOnceCount = 1;
  core.spawnKelmoLevel = 1;
  core.isPowerDown = true;
  // The refill pair still begins with 0 because only its second number, 20,000,000 microseconds or
  // 20 s, was set.
  EXPECT_EQ(core.ToString(),
            "[Kelmo Core Data] Gather:3/3 Refill:0/20000000us SpawnAtOnce:1 SpawnLevel:1 IsPowerDown:True");
  // Seven fields for the seven values in the text: adding a field fails here, which is the moment
  // to extend ToString as well.
  EXPECT_EQ(core::FieldCount<KelmoCoreData>, 7u);
}

TEST(BoardTypes, PoolIndexes) {
  struct Case {
    int level, index;
  };
  // Levels 1 to 121 map to level - 1, and -1 to -11 follow on at 120 - level, so -11 gives 131.
  // Zero and levels past either end give -1.
  const Case cases[] = {{1, 0}, {121, 120}, {-1, 121}, {-11, 131}, {0, -1}, {122, -1}, {-12, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArrayIndex(c.level), c.index) << c.level;
    // The way back is checked for real indexes only: -1 stands for 0, 122 and -12 alike, so it
    // cannot name one level.
    if (c.index >= 0) {
      EXPECT_EQ(ArrayIndexReverse(c.index), c.level) << c.index;
    }
  }
}

TEST(BoardTypes, OrderedSetKeepsActivationOrder) {
  KelmoOrderedSet set;
  // These addresses are made up and must never be dereferenced; the set is used here with pointers
  // purely as keys.
  auto* a = reinterpret_cast<Kelmo*>(0x10);
  auto* b = reinterpret_cast<Kelmo*>(0x20);
  auto* c = reinterpret_cast<Kelmo*>(0x30);
  EXPECT_TRUE(set.Add(b));
  EXPECT_TRUE(set.Add(a));
  EXPECT_TRUE(set.Add(c));
  // A second Add of the same pointer is refused. Since a was added between b and c, removing it
  // also shows that the others keep their order.
  EXPECT_FALSE(set.Add(a));
  EXPECT_TRUE(set.Remove(a));
  EXPECT_FALSE(set.Remove(a));
  EXPECT_EQ(std::vector<Kelmo*>(set.begin(), set.end()), (std::vector<Kelmo*>{b, c}));
  EXPECT_EQ(set.First(), b);
  EXPECT_FALSE(set.Contains(a));
  EXPECT_EQ(set.Count(), 2u);
}

TEST(BoardTypes, AchievementRecordStartsAtMaskedZeros) {
  AchievementRecord5 gathered(true);
  EXPECT_TRUE(gathered.leaderboard);
  EXPECT_EQ(gathered.MaxKelmoLevel(), core::UInt128(0u));
  // The stored value is compared with a masked 0, not with a plain one, because the field holds
  // the masked form.
  EXPECT_EQ(gathered.kelmoGatherCount.value, core::QelUInt128(0).value);
  EXPECT_EQ(core::FieldCount<AchievementRecord5>, 15u);

  // The largest value has to survive the masking and come back unchanged.
  gathered.SetKelmoMergeCount(core::UInt128::MaxValue());
  EXPECT_EQ(gathered.KelmoMergeCount(), core::UInt128::MaxValue());
  EXPECT_EQ(gathered.GatheredRiceRate(), core::UInt128(0u));  // no hub published here
}

// A controller that only reports the phase it is given; the field is public so that a test can
// change it after publishing.
class PhaseFever : public QObject, public IFeverManager {
 public:
  explicit PhaseFever(FeverPhase p) : phase(p) {}
  FeverPhase Phase() const override { return phase; }
  int FeverDurationMsec() const override { return 10'000; }
  void AbortFever() override {}
  void GatherRiceWithAnimAllOnFever(bool) override {}
  void DisabledUIStateForFever() override {}
  FeverPhase phase;
};

TEST(BoardTypes, FeverReadsAsNoFeverWithoutItsController) {
  EXPECT_EQ(IFeverManager::CurrentPhase(), FeverPhase::NoFever);
  {
    // The controller dies at the end of this block without Instance being reset by hand, so the
    // pointer must clear itself for the read after the block to give NoFever.
    PhaseFever fever(FeverPhase::Prologue);
    shell::FeverStatus::Instance = &fever;
    EXPECT_EQ(IFeverManager::CurrentPhase(), FeverPhase::Prologue);
    EXPECT_FALSE(fever.IsNoFeverOrPending());
    fever.phase = FeverPhase::Pending;
    // Pending counts together with no fever, while Prologue above does not.
    EXPECT_TRUE(fever.IsNoFeverOrPending());
    EXPECT_TRUE(fever.IsPending());
  }
  EXPECT_EQ(IFeverManager::CurrentPhase(), FeverPhase::NoFever);
}

TEST(BoardTypes, FeverUnlockAndTapFollowTheHub) {
  test::OpenKelmoSpawner hub;
  KelmoSpawner::PublishFirstPresent(&hub, nullptr, nullptr);
  // Level 10 is the threshold, so 9 is the last level at which fever stays locked.
  hub.SetLastKelmoLevel(9);
  EXPECT_FALSE(IFeverManager::IsFeverUnlocked());
  hub.SetLastKelmoLevel(10);
  EXPECT_TRUE(IFeverManager::IsFeverUnlocked());
  hub.wallet.kelmoRiceGatheringAmountPerSec = 4;
  // A touch gives three times the rate per second, 4 * 3 = 12, and the product stops at the
  // maximum instead of wrapping round.
  EXPECT_EQ(IFeverManager::GatherPerTouch(), core::UInt128(12u));
  hub.wallet.kelmoRiceGatheringAmountPerSec = core::UInt128::MaxValue();
  EXPECT_EQ(IFeverManager::GatherPerTouch(), core::UInt128::MaxValue());
  // The hub is a local object, so it is withdrawn before it goes out of scope; later tests would
  // otherwise find a dangling pointer.
  KelmoSpawner::PublishFirstPresent(nullptr, nullptr, nullptr);
}

TEST(BoardTypes, NoMergeCandidatesWithoutTheMachinesRules) {
  MergeCandidate candidate;
  // Old values are put in first to show that a failed search also clears the caller's candidate,
  // not merely returns false.
  candidate.Level = 4;
  candidate.GatherCount = 2;
  EXPECT_FALSE(IAutoMerger::GetMergeCandidateKelmoGroup(2, true, true, &candidate));
  EXPECT_EQ(candidate.Level, 0);
  EXPECT_TRUE(candidate.IsNone());
}

TEST(BoardTypes, AWiredPartThatIsNotWhatTheFieldTakesIsReported) {
  KelmoSpawner hub;
  QObject notAPopup;
  // The expected log entry is announced before the assignment that triggers it.
  kelmo::test::ExpectLog("newKelmoPopup");
  // The part is passed as a bare QObject, so its type can only be checked at run time; a wrong one
  // is logged and the field reads as null.
  hub.setProperty("newKelmoPopup", QVariant::fromValue<QObject*>(&notAPopup));
  EXPECT_EQ(hub.NewKelmoPopup(), nullptr);

  auto popup = std::make_unique<test::FakeNewKelmoPopup>();
  hub.setProperty("newKelmoPopup", QVariant::fromValue<QObject*>(popup.get()));
  EXPECT_EQ(hub.NewKelmoPopup(), popup.get());
  // The hub does not own the popup and must notice its deletion, reading null afterwards rather
  // than a stale pointer.
  popup.reset();
  EXPECT_EQ(hub.NewKelmoPopup(), nullptr);
}

}  // namespace
}  // namespace board
