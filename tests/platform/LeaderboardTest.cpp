/*
 * Drives leaderboard updates through a registered SocialScoreReporter and checks what reaches the
 * fake games service. A board's update call puts a score in the reporter's queue, a timed pass
 * sends queued scores one a second, and the tests hand back acceptance or refusal through Answer.
 * Boards find the reporter through a static pointer, so the fixture sets it before a score is
 * queued. The remaining checks cover how board ids are spelled for each platform and which kind is
 * chosen for a runtime platform.
 */
#include "PlatformTable.h"
#include "platform/leaderboard/KelmoLeaderboard.h"
#include "platform/leaderboard/SocialScoreReporter.h"

using platform::KelmoLeaderboard;
using platform::KelmoLeaderboardOf;
using platform::LeaderboardBoard;
using platform::LeaderboardKind;
using platform::SocialScoreReporter;
namespace rp = core::runtime_platform;

namespace {

class ReporterTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    SocialScoreReporter::Instance = &reporter;
    reporter.Register();
    Step();
  }
  // Answers every report sent so far.
  void Answer(bool success) {
    // Callbacks run in sending order. Clearing them afterwards keeps a second Answer from calling
    // an old one again, while games.reports stays as the full history.
    for (auto& done : games.reportAnswers)
      done(success);
    games.reportAnswers.clear();
  }
  SocialScoreReporter reporter;
  // The desktop kind uses plain board names, so the expected ids read "MergeCount" with no prefix.
  KelmoLeaderboardOf boards{LeaderboardKind::Desktop};
};

TEST_F(ReporterTest, OnlyTheLatestValueOfABoardGoesOutAndOneReportASecond) {
  boards.UpdateLeaderboard_MergeCount(10);
  boards.UpdateLeaderboard_MergeCount(11);
  boards.UpdateLeaderboard_SpawnCount(4);
  boards.UpdateLeaderboard_MergeCount(12);
  // By 3.05 s one report has gone out. The merges kept their place at the front while 10 became 11
  // and then 12, so only 12 is sent.
  Advance(3.05);
  EXPECT_EQ(games.reports, (std::vector<std::pair<QString, int64_t>>{{"MergeCount", 12}})) << "one a second";
  Advance(1);
  EXPECT_EQ(games.reports.size(), 2u);
  EXPECT_EQ(games.reports[1], std::make_pair(QStringLiteral("SpawnCount"), int64_t{4}));
  Answer(true);
  Advance(10);
  EXPECT_EQ(games.reports.size(), 2u) << "the queue was emptied";

  // Answer(true) recorded 12 as accepted, which is why the same value is now turned away before it
  // reaches the queue.
  boards.UpdateLeaderboard_MergeCount(12);
  EXPECT_TRUE(reporter.QueuedScores().empty()) << "the service has that value already";
}

TEST_F(ReporterTest, AValueQueuedDuringAPassGoesInTheNextOne) {
  boards.UpdateLeaderboard_MergeCount(1);
  boards.UpdateLeaderboard_SpawnCount(1);
  Advance(3.05);  // the pass has sent the merges and waits a second
  boards.UpdateLeaderboard_MergeCount(2);
  boards.UpdateLeaderboard_MaxLevel(5);
  Advance(2.1);  // the spawns went out and the pass ended
  // The pass sent 1 for both first boards. SpawnCount still holds 1 and leaves; MergeCount now
  // holds 2 and stays, as does MaxLevel, which was not sent.
  const std::vector<std::pair<QString, int64_t>> left{{"MergeCount", 2}, {"MaxLevel", 5}};
  EXPECT_EQ(reporter.QueuedScores(), left) << "entries still holding the sent value left, the rest stayed";
  Advance(3 + 2);
  EXPECT_EQ(games.reports.back(), std::make_pair(QStringLiteral("MaxLevel"), int64_t{5}));
  EXPECT_EQ(games.reports[2], std::make_pair(QStringLiteral("MergeCount"), int64_t{2}));
}

TEST_F(ReporterTest, ARefusedReportIsSentAgainOnlyWhenTheBoardIsQueuedAgain) {
  boards.UpdateLeaderboard_OrderFulfillCount(3);
  Advance(3.05);
  Answer(false);
  EXPECT_TRUE(reporter.SuccessfullyReportedScores().isEmpty());
  // Eight seconds is longer than it took to send the first report, so a retry made without a new
  // update would show up here.
  Advance(8);
  EXPECT_EQ(games.reports.size(), 1u);
  boards.UpdateLeaderboard_OrderFulfillCount(3);
  Advance(4);
  EXPECT_EQ(games.reports.size(), 2u);
}

TEST_F(ReporterTest, CheatModeQueuesNothing) {
  board.cheat = true;
  // The flag is static and outlives a test, so it is cleared first to prove that this update sets
  // it.
  SocialScoreReporter::notifyCheatModeOnlyOnce = false;
  boards.UpdateLeaderboard_MaxKelmoAge(100);
  EXPECT_TRUE(reporter.QueuedScores().empty());
  EXPECT_TRUE(SocialScoreReporter::notifyCheatModeOnlyOnce);
}

TEST_F(ReporterTest, InTheEditorScoresAreTakenAsAcceptedWithoutACall) {
  core::KelmoApplication::SetIsEditor(true);
  // No Answer is needed: the reporter itself records 9 as accepted during its pass.
  boards.UpdateLeaderboard_MaxLevel(9);
  Advance(3.05);
  EXPECT_TRUE(games.reports.empty());
  EXPECT_EQ(reporter.SuccessfullyReportedScores().value("MaxLevel"), 9);
}

TEST_F(ReporterTest, WithoutAReporterAScoreIsDropped) {
  SocialScoreReporter::Instance = nullptr;
  boards.UpdateLeaderboard_MergeCount(1);
  EXPECT_TRUE(reporter.QueuedScores().empty());
}

TEST_F(ReporterTest, EachPlatformNamesTheBoardsItsOwnWay) {
  Settings([](platform::PlatformSettings& s) {
    s.applicationIdentifier = "app.kelmo";
    // Android ids come from this settings table, and key 7 is the entry that RiceRateInMillions
    // resolves to.
    s.androidLeaderboardIds[7] = "CgkRiceMillions";
  });
  // The iOS id is the application identifier, a dot and the board's name. One name here is camel
  // case and the next all lower case, so no single casing rule gives both.
  EXPECT_EQ(KelmoLeaderboardOf(LeaderboardKind::Ios).BoardId(LeaderboardBoard::RiceRateInMillions),
            "app.kelmo.riceRateInMillions");
  EXPECT_EQ(KelmoLeaderboardOf(LeaderboardKind::Ios).BoardId(LeaderboardBoard::WhacACatMinigameHighscore),
            "app.kelmo.whacacatminigamehighscore");
  EXPECT_EQ(KelmoLeaderboardOf(LeaderboardKind::Android).BoardId(LeaderboardBoard::RiceRateInMillions),
            "CgkRiceMillions");
  EXPECT_EQ(KelmoLeaderboardOf(LeaderboardKind::Editor).BoardId(LeaderboardBoard::MahjongTotalClearTime6),
            "MahjongTotalClearTime6");

  KelmoLeaderboardOf console(LeaderboardKind::Switch);
  console.UpdateLeaderboard_MergeCount(5);
  EXPECT_TRUE(reporter.QueuedScores().empty()) << "the console reports nothing";
  EXPECT_EQ(platform::LeaderboardTitle("app.kelmo.mergecount"), "\\합친 횟수") << "any scheme names its board";
  EXPECT_EQ(platform::LeaderboardTitle("MahjongTotalClearTime2"), "\\켈모사천성 스테이지 41~70 클리어 시간");
}

TEST(KelmoLeaderboard, TheEditorFirstThenTheRuntimePlatform) {
  EXPECT_EQ(KelmoLeaderboard::Choose(true, rp::kAndroid), LeaderboardKind::Editor);
  EXPECT_EQ(KelmoLeaderboard::Choose(false, rp::kAndroid), LeaderboardKind::Android);
  EXPECT_EQ(KelmoLeaderboard::Choose(false, rp::kIPhone), LeaderboardKind::Ios);
  EXPECT_EQ(KelmoLeaderboard::Choose(false, rp::kConsole), LeaderboardKind::Switch);
  EXPECT_EQ(KelmoLeaderboard::Choose(false, rp::kWindowsDesktop), LeaderboardKind::Desktop);
  // An unknown platform such as 0 is logged and falls back to the Editor kind.
  kelmo::test::ExpectLog("KelmoLeaderboard: Unknown/not supported platform detected: 0");
  EXPECT_EQ(KelmoLeaderboard::Choose(false, 0), LeaderboardKind::Editor);
}

}  // namespace
