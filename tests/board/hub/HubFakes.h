/*
 * Stands in for what the main hub talks to, so that tests can drive it without a scene. The fakes
 * answer queries from public fields that a test sets beforehand, and count or record the calls
 * whose effect a test checks afterwards. Those the hub takes as Qt properties also derive from
 * QObject, because tests pass them in as a QObject pointer. The two scope structs put a fake into
 * a global for the length of a test and empty it again when they end. The fakes own none of the
 * objects whose raw pointers they hold.
 */
#pragma once

#include <string>
#include <vector>

#include "board/features/IAutoMerger.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/features/ILootBox.h"
#include "board/features/INetworkTime.h"
#include "board/features/INewKelmoPopup.h"
#include "board/features/IShopProductEntry.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "engine/Component.h"

namespace board::test {

// The main board's hub with its collaborators in reach, so that a test can set the incomes.
class OpenKelmoSpawner : public KelmoSpawner {
 public:
  using KelmoSpawner::items;
  using KelmoSpawner::popups;
  using KelmoSpawner::wallet;
};

// QObject has to be the first base, as moc requires, and the interface comes second.
class FakeNewKelmoPopup : public QObject, public INewKelmoPopup {
  Q_OBJECT

 public:
  // Records the request without touching open or level. A test that wants the popup to count as
  // showing a level must set those two fields itself.
  void Open(int level, bool first, int, progression::CostumeEntry*, progression::LegendKelmoEntry*,
            progression::KelmoBookEntry*) override {
    openedLevel = level;
    openedFirst = first;
  }
  bool IsOpen() const override { return open; }
  int Level() const override { return level; }
  void UpdateMaxAge() override { ++maxAgeUpdates; }
  void UpdateToggleMergeGroup() override { ++toggleUpdates; }
  progression::CostumeEntry* CurrentCostumeEntry() const override { return nullptr; }
  progression::LegendKelmoEntry* CurrentLegendKelmoEntry() const override { return nullptr; }
  void SetToggleCostumeOrLegendKelmoIsOn(bool) override {}

  bool open = false;
  int level = 0;
  int openedLevel = 0;
  bool openedFirst = false;
  int maxAgeUpdates = 0;
  int toggleUpdates = 0;
};

class FakeClock : public QObject, public INetworkTime {
  Q_OBJECT

 public:
  // Stays at the default DateTime until a test sets now, and does not advance by itself.
  core::DateTime EstimatedNetworkTime() const override { return now; }
  core::DateTime now;
};

// Remembers the daily-reward and mutant boards; throws when asked to.
class FakeLeaderboard : public IKelmoLeaderboard {
 public:
  void UpdateLeaderboard_SpawnCount(int64_t) override {}
  void UpdateLeaderboard_MergeCount(int64_t) override {}
  void UpdateLeaderboard_MaxLevel(int64_t) override {}
  void UpdateLeaderboard_WhacACatMinigameHighscore(int64_t) override {}
  void UpdateLeaderboard_WhacACatMinigamePlayCount(int64_t) override {}
  void UpdateLeaderboard_OrderFulfillCount(int64_t) override {}
  void UpdateLeaderboard_StainCleanFinishCount(int64_t) override {}
  void UpdateLeaderboard_RiceRateInMillions(int64_t) override {}
  void UpdateLeaderboard_RiceRateInTrillions(int64_t) override {}
  void UpdateLeaderboard_DailyRewardProgression(int64_t value) override {
    // Thrown before the value is stored, so a failed report leaves no entry in the vector.
    if (fail) throw std::runtime_error("leaderboard service is down");
    dailyRewardProgression.push_back(value);
  }
  void UpdateLeaderboard_MaxKelmoAge(int64_t) override {}
  void UpdateLeaderboard_MahjongMaxStageId(int64_t) override {}
  void UpdateLeaderboard_MahjongTotalClearTime1(int64_t) override {}
  void UpdateLeaderboard_MahjongTotalClearTime2(int64_t) override {}
  void UpdateLeaderboard_MahjongTotalClearTime3(int64_t) override {}
  void UpdateLeaderboard_MahjongTotalClearTime4(int64_t) override {}
  void UpdateLeaderboard_MahjongTotalClearTime5(int64_t) override {}
  void UpdateLeaderboard_MahjongTotalClearTime6(int64_t) override {}
  void UpdateLeaderboard_CompletedMutantResearch(int64_t value) override { completedMutantResearch.push_back(value); }

  bool fail = false;
  std::vector<int64_t> dailyRewardProgression;
  std::vector<int64_t> completedMutantResearch;
};

// Installs a leaderboard for one test and removes it afterwards.
struct LeaderboardScope {
  // Shared with the global Instance, so a test can read the recorded values here while the hub
  // reports through the global.
  std::shared_ptr<FakeLeaderboard> board = std::make_shared<FakeLeaderboard>();
  LeaderboardScope() { KelmoLeaderboard::Instance = board; }
  // Empties the global instead of restoring an earlier board, so two of these scopes must not be
  // nested.
  ~LeaderboardScope() { KelmoLeaderboard::Instance.reset(); }
};

class FakeLootBox : public ILootBox {
 public:
  core::QelLong CooltimeRemainMsec() const override { return remainMsec; }
  void SetCooltimeRemainMsec(core::QelLong msec) override { remainMsec = msec; }
  core::QelLong CooltimeTotalMsec() const override { return totalMsec; }
  void SetCooltimeTotalMsec(core::QelLong msec) override { totalMsec = msec; }
  core::QelLong RewardGem() const override { return rewardGem; }
  void SetRewardGem(core::QelLong gem) override { rewardGem = gem; }
  // Any remainder at or below zero counts as ready, because elapsed time can be subtracted past
  // zero: 1000 ms less 2500 ms leaves -1500.
  bool ReadyToOpen() const override { return remainMsec.ToLong() <= 0; }
  void Open() override { ++opened; }
  QPointF SceneCentre() const override { return {}; }
  core::QelLong remainMsec = 0;
  core::QelLong totalMsec = 30000;
  core::QelLong rewardGem = 1;
  int opened = 0;
};

class FakeAutoMerger : public IAutoMerger {
 public:
  bool IsReadyToExecuteMerger() const override { return true; }
  void PlayFlashEyelights() override {}
  void DecreaseStack() override {}
  void RefillCooltime() override {}
  void InvalidateLastKelmoPoolerStateCounterDict() override {}
  // Counted in microseconds, whereas the loot boxes above count in milliseconds.
  core::QelLong CooltimeRemainUsec() const override { return remainUsec; }
  void SetCooltimeRemainUsec(core::QelLong usec) override { remainUsec = usec; }
  core::QelLong remainUsec = 0;
};

class FakeSpecialFeaturesGroup : public QObject, public ISpecialFeaturesGroup {
  Q_OBJECT

 public:
  int FastAutoMergerGatherCount() const override { return 0; }
  int GetAutoMergerCount() const override { return static_cast<int>(machines.size()); }
  std::vector<IAutoMerger*> AutoMergerList() const override { return machines; }
  std::vector<ILootBox*> LootBoxList() const override { return boxes; }
  std::vector<ILootBox*> LootBox2List() const override { return boxes2; }
  // Forgets the pointers and deletes nothing; the machines and boxes belong to the test that
  // listed them.
  void DestroyAllFeatures() override {
    machines.clear();
    boxes.clear();
    boxes2.clear();
  }

  std::vector<IAutoMerger*> machines;
  std::vector<ILootBox*> boxes;
  std::vector<ILootBox*> boxes2;
};

class FakeShopRow : public QObject, public IShopProductEntry {
  Q_OBJECT

 public:
  // Counting the calls is enough to show whether the hub told this row about a change.
  void RefreshCooltime() override { ++refreshes; }
  int refreshes = 0;
};

// Answers the merge-candidate query for one test.
struct MergeCandidateScope {
  // The finder is a plain static pointer and may be null, which the hub treats as a board without
  // a pair. Ending the scope sets null again and not the earlier finder.
  explicit MergeCandidateScope(IAutoMerger::MergeCandidateFinder finder) { IAutoMerger::mergeCandidateFinder = finder; }
  ~MergeCandidateScope() { IAutoMerger::mergeCandidateFinder = nullptr; }
};

}  // namespace board::test
