// Writing an achievement counter: which group the popup refreshes, which leaderboard hears of it and
// with what value, and what a failing leaderboard costs (nothing). The hub refreshes the income
// group whenever the income per second changes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <QObject>
#include <QStringList>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/IAchievementPopup.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/hub/KelmoSpawner.h"
#include "support/LogCapture.h"

namespace progression {
namespace {

using board::AchievementRecord5;
using core::UInt128;

// Keeps the group keys in the order they arrive, repeats included, so a doubled refresh shows up
// in the comparison as well.
class RecordingPopup : public QObject, public board::IAchievementPopup {
 public:
  void UpdateAchievementTab(const QString& updateGroupKey) override { refreshed << updateGroupKey; }
  void OnNewImage() override {}
  void Close() override {}
  QStringList refreshed;
};

// Writes down each report as "board=value"; throws instead when asked to.
class RecordingLeaderboard : public board::IKelmoLeaderboard {
 public:
  // The short names belong to this test alone; they have to match the board column of kSetters.
  void UpdateLeaderboard_SpawnCount(int64_t v) override { Note("spawn", v); }
  void UpdateLeaderboard_MergeCount(int64_t v) override { Note("merge", v); }
  void UpdateLeaderboard_MaxLevel(int64_t v) override { Note("maxLevel", v); }
  void UpdateLeaderboard_WhacACatMinigameHighscore(int64_t v) override { Note("whacHighscore", v); }
  void UpdateLeaderboard_WhacACatMinigamePlayCount(int64_t v) override { Note("whacPlays", v); }
  void UpdateLeaderboard_OrderFulfillCount(int64_t v) override { Note("orders", v); }
  void UpdateLeaderboard_StainCleanFinishCount(int64_t v) override { Note("stains", v); }
  // No row of kSetters names this board, nor the daily, age, mahjong and mutant ones. They are
  // written down all the same, so a counter sent to one of them by mistake would fail the
  // comparison.
  void UpdateLeaderboard_RiceRateInMillions(int64_t v) override { Note("riceMillions", v); }
  void UpdateLeaderboard_RiceRateInTrillions(int64_t v) override { Note("riceTrillions", v); }
  void UpdateLeaderboard_DailyRewardProgression(int64_t v) override { Note("daily", v); }
  void UpdateLeaderboard_MaxKelmoAge(int64_t v) override { Note("age", v); }
  void UpdateLeaderboard_MahjongMaxStageId(int64_t v) override { Note("mahjong", v); }
  void UpdateLeaderboard_MahjongTotalClearTime1(int64_t v) override { Note("mahjong1", v); }
  void UpdateLeaderboard_MahjongTotalClearTime2(int64_t v) override { Note("mahjong2", v); }
  void UpdateLeaderboard_MahjongTotalClearTime3(int64_t v) override { Note("mahjong3", v); }
  void UpdateLeaderboard_MahjongTotalClearTime4(int64_t v) override { Note("mahjong4", v); }
  void UpdateLeaderboard_MahjongTotalClearTime5(int64_t v) override { Note("mahjong5", v); }
  void UpdateLeaderboard_MahjongTotalClearTime6(int64_t v) override { Note("mahjong6", v); }
  void UpdateLeaderboard_CompletedMutantResearch(int64_t v) override { Note("mutants", v); }

  // Switched on by a test to play a service that is down.
  bool fail = false;
  std::vector<std::string> reports;

 private:
  void Note(const char* board, int64_t value) {
    // Thrown before anything is written down, so a failed report leaves no entry.
    if (fail) throw std::runtime_error("the games service is unreachable");
    reports.push_back(std::string(board) + "=" + std::to_string(value));
  }
};

// Puts both recorders in the places where the counters look for their popup and leaderboard. These
// are process-wide, so they are in force only while a test of this fixture lives.
class CounterWrites : public ::testing::Test {
 protected:
  CounterWrites() {
    // Members are built before the constructor body runs, so popup and boards are both ready here.
    board::IAchievementPopup::Instance = &popup;
    board::KelmoLeaderboard::Instance = boards;
  }
  ~CounterWrites() override {
    // The popup is registered by plain pointer. The destructor body runs before the members go, so
    // the pointer is cleared while the popup is still alive, and later tests find none.
    board::IAchievementPopup::Instance = nullptr;
    board::KelmoLeaderboard::Instance.reset();
  }

  RecordingPopup popup;
  std::shared_ptr<RecordingLeaderboard> boards = std::make_shared<RecordingLeaderboard>();
};

// One counter, reached through pointers to its setter and getter so that a single loop can drive
// them all.
struct SetterCase {
  const char* name;
  void (AchievementRecord5::*set)(UInt128);
  UInt128 (AchievementRecord5::*get)() const;
  const char* group;  // "" for none
  const char* board;  // "" for none
};

// Three patterns occur: a group and a board, a group without a board (both loot boxes and the
// redeemed income), and neither (the perfect plays and the fever counters). The redeemed income
// refreshes "riceRate", a key that differs from the name of its counter. A new setter needs a row
// here to be covered.
const SetterCase kSetters[] = {
    {"MaxKelmoLevel", &AchievementRecord5::SetMaxKelmoLevel, &AchievementRecord5::MaxKelmoLevel, "maxKelmoLevel",
     "maxLevel"},
    {"KelmoMergeCount", &AchievementRecord5::SetKelmoMergeCount, &AchievementRecord5::KelmoMergeCount,
     "kelmoMergeCount", "merge"},
    {"KelmoGatherCount", &AchievementRecord5::SetKelmoGatherCount, &AchievementRecord5::KelmoGatherCount,
     "kelmoGatherCount", "spawn"},
    {"LootBoxOpenCount", &AchievementRecord5::SetLootBoxOpenCount, &AchievementRecord5::LootBoxOpenCount,
     "lootBoxOpenCount", ""},
    {"LootBox2OpenCount", &AchievementRecord5::SetLootBox2OpenCount, &AchievementRecord5::LootBox2OpenCount,
     "lootBox2OpenCount", ""},
    {"WhacACatMinigamePlayCount", &AchievementRecord5::SetWhacACatMinigamePlayCount,
     &AchievementRecord5::WhacACatMinigamePlayCount, "whacACatMinigamePlayCount", "whacPlays"},
    {"WhacACatMinigameHighscore", &AchievementRecord5::SetWhacACatMinigameHighscore,
     &AchievementRecord5::WhacACatMinigameHighscore, "whacACatMinigameHighscore", "whacHighscore"},
    {"WhacACatMinigamePerfectPlayCount", &AchievementRecord5::SetWhacACatMinigamePerfectPlayCount,
     &AchievementRecord5::WhacACatMinigamePerfectPlayCount, "", ""},
    {"OrderFulfillCount", &AchievementRecord5::SetOrderFulfillCount, &AchievementRecord5::OrderFulfillCount,
     "orderFulfillCount", "orders"},
    {"StainCleanFinishCount", &AchievementRecord5::SetStainCleanFinishCount, &AchievementRecord5::StainCleanFinishCount,
     "stainCleanFinishCount", "stains"},
    {"RedeemedRiceRate", &AchievementRecord5::SetRedeemedRiceRate, &AchievementRecord5::RedeemedRiceRate, "riceRate",
     ""},
    {"KelmoQuizPerfectPlayCount", &AchievementRecord5::SetKelmoQuizPerfectPlayCount,
     &AchievementRecord5::KelmoQuizPerfectPlayCount, "", ""},
    {"FeverRiceIncome", &AchievementRecord5::SetFeverRiceIncome, &AchievementRecord5::FeverRiceIncome, "", ""},
    {"FeverTouchCount", &AchievementRecord5::SetFeverTouchCount, &AchievementRecord5::FeverTouchCount, "", ""},
    {"FeverAutomaticTouchCount", &AchievementRecord5::SetFeverAutomaticTouchCount,
     &AchievementRecord5::FeverAutomaticTouchCount, "", ""},
};

TEST_F(CounterWrites, EachSetterRefreshesItsGroupAndOnlyTheGatheredRecordReports) {
  for (const SetterCase& c : kSetters) {
    // Both kinds of record must refresh the popup, but only the one built with true may report.
    for (bool gatheredRecord : {true, false}) {
      // The recorders outlive the loop, so what the previous setter left has to go first.
      popup.refreshed.clear();
      boards->reports.clear();
      AchievementRecord5 record(gatheredRecord);
      (record.*c.set)(UInt128(42));
      EXPECT_EQ((record.*c.get)(), UInt128(42)) << c.name;
      // The dereference looks at the first character: "" gives an empty list, not a list holding
      // one empty key.
      const QStringList groups = *c.group ? QStringList{QString::fromLatin1(c.group)} : QStringList{};
      EXPECT_EQ(popup.refreshed, groups) << c.name << " gathered=" << gatheredRecord;
      // For KelmoMergeCount this is "merge=42" on the gathered record and nothing on the redeemed
      // one. The whole list is compared, so a second report would fail too.
      const std::vector<std::string> reports = gatheredRecord && *c.board
                                                   ? std::vector<std::string>{std::string(c.board) + "=42"}
                                                   : std::vector<std::string>{};
      EXPECT_EQ(boards->reports, reports) << c.name << " gathered=" << gatheredRecord;
    }
  }
}

TEST_F(CounterWrites, AValuePastTheSigned64BitRangeIsStoredWholeAndReportedClamped) {
  AchievementRecord5 gathered(true);
  // The arguments are the low half and then the high half.
  const UInt128 huge(5, 1);  // 2^64 + 5
  gathered.SetMaxKelmoLevel(huge);
  EXPECT_EQ(gathered.MaxKelmoLevel(), huge);
  // The report stops at 2^63 - 1. Cutting the value down to its low 64 bits would have reported 5.
  EXPECT_EQ(boards->reports, (std::vector<std::string>{"maxLevel=9223372036854775807"}));
  // The largest value that still fits goes through unchanged.
  gathered.SetKelmoMergeCount(UInt128(static_cast<uint64_t>(INT64_MAX)));
  // The first report is still in the list, so only the newest is looked at.
  EXPECT_EQ(boards->reports.back(), "merge=9223372036854775807");
}

TEST_F(CounterWrites, AFailingLeaderboardIsLoggedAndCostsNothing) {
  kelmo::test::ExpectLog(QStringLiteral("the games service is unreachable"));
  boards->fail = true;
  AchievementRecord5 gathered(true);
  // The setter catches the exception itself and logs it, so a caller in the middle of a game step
  // never sees it.
  EXPECT_NO_THROW(gathered.SetOrderFulfillCount(UInt128(7)));
  EXPECT_EQ(gathered.OrderFulfillCount(), UInt128(7));
  // The popup hears of the new value even though the report failed.
  EXPECT_EQ(popup.refreshed, QStringList{QStringLiteral("orderFulfillCount")});
}

// A plain test without the fixture, so both instances are empty while the counter is written.
TEST(CounterWritesAlone, WithoutPopupOrLeaderboardTheyOnlyStore) {
  AchievementRecord5 gathered(true);
  gathered.SetStainCleanFinishCount(UInt128(3));
  EXPECT_EQ(gathered.StainCleanFinishCount(), UInt128(3));
  // The gathered income is no stored counter: it is asked of the board, and without one it reads
  // as zero.
  EXPECT_EQ(gathered.GatheredRiceRate(), UInt128(0)) << "no board, no income";
}

TEST_F(CounterWrites, TheHubRefreshesTheIncomeGroupWhenTheIncomeChanges) {
  board::KelmoSpawner hub;
  // 16 / 5 is 3.2, and the remainder is dropped.
  hub.UpgradeKelmo(5);  // a bonus of 2^4 / 5 = 3 a second
  EXPECT_EQ(hub.RiceGatheringAmountPerSec(), UInt128(3));
  EXPECT_EQ(popup.refreshed, QStringList{QStringLiteral("riceRate")});
  // The multiplier is set but the income stays at 3; the refresh follows a change of the result,
  // not the call.
  hub.SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong(1));  // the same income again
  EXPECT_EQ(popup.refreshed.size(), 1);
  hub.SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong(2));
  // Doubling takes the income from 3 to 6, which is a change and so brings the second refresh.
  EXPECT_EQ(hub.RiceGatheringAmountPerSec(), UInt128(6));
  EXPECT_EQ(popup.refreshed.size(), 2);
}

}  // namespace
}  // namespace progression
