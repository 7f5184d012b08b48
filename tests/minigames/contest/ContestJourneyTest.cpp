// The contest as a player meets it: in through the board's button, the greeting, the 3-2-1, level-1
// Kelmo merged by real drags, the orders served on their plate, the end and the result, then play
// again or back to the board, where nothing was credited.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "minigames/contest/ContestKelmoSpawner.h"
#include "minigames/contest/ContestPopup.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"

namespace kelmo::test {
namespace {

using minigames::ContestKelmoSpawner;
using Phase = ContestKelmoSpawner::ContestPhase;

QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

QPointF ScreenCentre(const QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// A saved game with rice and gems, to see whether the contest pays any of them. Its board is empty,
// so that it earns nothing by itself meanwhile.
PreparedSave Board() {
  PreparedSave save;
  save.record.kelmoLevelList.emplace();
  save.record.kelmoAgeList.emplace();
  save.record.maxSpawnCount = core::QelLong(10);
  save.record.riceQelUInt128 = core::QelUInt128(core::UInt128(12345));
  save.record.freeGemQelUInt128 = core::QelUInt128(core::UInt128(40));
  return save;
}

class ContestJourney : public JourneyTest {
 protected:
  ContestJourney() : JourneyTest(Board()) {}

  ContestKelmoSpawner* Contest() const {
    return dynamic_cast<ContestKelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  }
  minigames::ContestPopup* Panel() const {
    QQuickItem* scene = driver.Find(QStringLiteral("contestScene"));
    return scene ? scene->findChild<minigames::ContestPopup*>() : nullptr;
  }
  QStringList SaveFiles() const { return QDir(driver.DataFolder()).entryList(QDir::Files, QDir::Name); }
  struct Wallet {
    core::UInt128 rice, gem;
    bool operator==(const Wallet&) const = default;
  };
  Wallet BoardWallet() const {
    board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    return {hub->Rice(), hub->Gem()};
  }

  // From the board through the splash to the contest's greeting.
  void EnterContest() {
    driver.Tap(QStringLiteral("contestButton"));
    driver.WaitFor(QStringLiteral("contestScene"), 600);
    driver.WaitFor(QStringLiteral("dialogButton1"), 120);
    driver.Advance(0.4);
  }
  // The greeting's button, then the countdown to the run.
  void StartFromGreeting() {
    EXPECT_TRUE(driver.IsTextVisible(Localized("\\천하제일 켈모대회")));
    driver.Tap(QStringLiteral("dialogButton1"));
    ExpectCountdownToRun();
  }
  void ExpectCountdownToRun() {
    for (int n = 3; n >= 1; --n) {
      driver.WaitUntil([&] { return driver.IsTextVisible(Localized("\\천하제일 켈모대회 시작 {0}초전...", {n})); },
                       QStringLiteral("the countdown's %1").arg(n), 90);
      EXPECT_NE(Contest()->Phase(), Phase::InContest);
    }
    driver.WaitUntil([&] { return Contest()->Phase() == Phase::InContest; }, QStringLiteral("the run"), 90);
  }

  std::vector<board::Kelmo*> Items() const {
    std::vector<board::Kelmo*> items;
    for (board::Kelmo* kelmo : Contest()->GetKelmoList()) {
      if (kelmo && !kelmo->toBeDestroyed && kelmo->Rt()) items.push_back(kelmo);
    }
    return items;
  }
  board::Kelmo* OfLevel(int level) const {
    for (board::Kelmo* kelmo : Items()) {
      if (kelmo->Level() == level) return kelmo;
    }
    return nullptr;
  }
  // Drags one Kelmo onto another of its level, lowest level first, making nothing above `topLevel`.
  bool MergeOnePair(int topLevel) {
    for (int level = 1; level < topLevel; ++level) {
      std::vector<board::Kelmo*> pair;
      for (board::Kelmo* kelmo : Items()) {
        if (kelmo->Level() == level) pair.push_back(kelmo);
      }
      if (pair.size() < 2) continue;
      driver.DragAt(ScreenCentre(pair[1]->Rt()), ScreenCentre(pair[0]->Rt()), 0.2);
      return true;
    }
    return false;
  }
  // Plays until `done`, merging whatever can be merged up to `topLevel`.
  void PlayUntil(const std::function<bool()>& done, int topLevel, const QString& what, double mostSec = 40) {
    for (double spent = 0; !done(); spent += 0.25) {
      if (spent > mostSec) FAIL() << "no " << what.toStdString() << " within " << mostSec << " s";
      if (!MergeOnePair(topLevel)) driver.Advance(0.25);
    }
  }
  bool OrderShown() const { return driver.IsShown(QStringLiteral("orderPlate")); }
  // The end banner, then the result with its claim button.
  void WaitForResult() {
    driver.WaitUntil([&] { return driver.IsTextVisible(Localized("\\대회 종료")); }, QStringLiteral("the end"), 60);
    driver.WaitFor(QStringLiteral("dialogClaimButton"), 300);
    driver.Advance(0.4);
    EXPECT_TRUE(driver.IsTextVisible(Localized("\\천하제일 켈모대회 결과")));
  }
};

TEST_F(ContestJourney, MergeToLevelFiveServeTheFirstOrderThenTheTimeRunsOutAndNothingIsCredited) {
  ReachSavedBoard();
  const Wallet before = BoardWallet();
  EnterContest();
  const QStringList files = SaveFiles();
  ASSERT_TRUE(Contest());
  EXPECT_EQ(Panel()->RemainTimeText(), "00:30.000");
  EXPECT_EQ(Panel()->CheckpointText(), "0/4");
  EXPECT_EQ(Panel()->LastKelmoLevelText(), "0");
  EXPECT_EQ(Contest()->SpawnCountText(), "0/5");
  EXPECT_TRUE(driver.IsShown(QStringLiteral("contestDecoGroup")));
  StartFromGreeting();

  // The first Kelmo comes at once; sixteen of them, merged as they come, make one of level 5 just as
  // the 16th posts the order for it.
  PlayUntil([&] { return Contest()->SpawnedSoFar() >= 16; }, 5, QStringLiteral("16th spawn"));
  driver.Advance(0.1);
  ASSERT_TRUE(OrderShown()) << "the 16th spawn posts the order";
  EXPECT_EQ(Contest()->OrderPlateRect()->OrderData()->timeLimitSec.ToInt(), 8);
  PlayUntil([&] { return OfLevel(5) != nullptr; }, 5, QStringLiteral("level 5"), 6);
  EXPECT_EQ(Panel()->LastKelmoLevelText(), "5");

  const double timeBefore = Contest()->RemainTime();
  driver.DragAt(ScreenCentre(OfLevel(5)->Rt()), driver.CentreOf(QStringLiteral("orderPlate")), 0.2);
  driver.Advance(0.1);
  EXPECT_EQ(Panel()->CheckpointText(), "1/4");
  EXPECT_NEAR(Contest()->RemainTime(), timeBefore + 15, 0.5) << "+15 s";
  EXPECT_NEAR(Contest()->SpawnInterval(), 0.85, 1e-6);
  EXPECT_TRUE(Contest()->SpawnCountText().endsWith("/6")) << Contest()->SpawnCountText().toStdString();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\{0}번째 주문 완수!", {1})));

  // Left alone, the board fills up; spawns on a full board count for nothing, so no second order comes
  // and the time runs out.
  driver.WaitUntil([&] { return Contest()->Phase() == Phase::Epilogue; }, QStringLiteral("the time-out"), 60 * 40);
  EXPECT_EQ(Panel()->RemainTimeText(), "00:00.000");
  EXPECT_LT(Contest()->SpawnedSoFar(), 32);
  EXPECT_FALSE(OrderShown());
  WaitForResult();
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("+5"))) << "the highest level reached";

  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.WaitUntil(
      [&] {
        return driver.IsTextVisible(
            Localized("\\대회에 한번 더 참가하시겠습니까? 아니요를 누르면 본래 게임으로 돌아갑니다."));
      },
      QStringLiteral("the play-again question"), 60);
  driver.Advance(0.4);
  EXPECT_EQ(SaveFiles(), files) << "the contest writes no save";
  driver.Tap(QStringLiteral("dialogButton2"));
  ReachSavedBoard();
  EXPECT_TRUE(BoardWallet() == before) << "the +5 reached nothing";
}

TEST_F(ContestJourney, AnOrderThatTimesOutEndsTheRunAndPlayingAgainStartsAfresh) {
  ReachSavedBoard();
  EnterContest();
  StartFromGreeting();
  // Merging no higher than level 4 leaves the order unserved.
  PlayUntil([&] { return OrderShown(); }, 4, QStringLiteral("order"));
  driver.WaitUntil([&] { return Contest()->Phase() == Phase::Epilogue; }, QStringLiteral("the order's time-out"),
                   60 * 10);
  EXPECT_GT(Contest()->RemainTime(), 1) << "time was left";
  EXPECT_EQ(Panel()->CheckpointText(), "0/4");
  WaitForResult();
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("+4")));

  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.WaitFor(QStringLiteral("dialogButton1"), 60);
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogButton1"));
  // A fresh run: the clock, the orders and the board as at the start, and no greeting this time.
  EXPECT_EQ(Panel()->RemainTimeText(), "00:30.000");
  EXPECT_EQ(Panel()->CheckpointText(), "0/4");
  EXPECT_EQ(Panel()->LastKelmoLevelText(), "0");
  EXPECT_EQ(Contest()->SpawnCountText(), "0/5");
  EXPECT_TRUE(Items().empty());
  EXPECT_NEAR(Contest()->SpawnInterval(), 1, 1e-9);
  ExpectCountdownToRun();
  driver.Advance(1.5);
  EXPECT_EQ(Contest()->SpawnedSoFar(), 2);

  // The banner's way out leaves mid-run for the board.
  driver.Tap(QStringLiteral("modalBannerCancelButton"));
  ReachSavedBoard();
  EXPECT_FALSE(driver.Find(QStringLiteral("contestScene")));
}

TEST_F(ContestJourney, AFailedSaveOnTheWayInKeepsThePlayerOnTheBoard) {
  ExpectLog(QStringLiteral("Writing to disk failed!!!"));
  ExpectLog(QStringLiteral("Cannot write"));
  ReachSavedBoard();
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));
  driver.Tap(QStringLiteral("contestButton"));
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene"))) << "the board stays";
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
  EXPECT_FALSE(driver.Find(QStringLiteral("contestSplashScene")));
  EXPECT_FALSE(driver.Find(QStringLiteral("contestScene")));
}

}  // namespace
}  // namespace kelmo::test
