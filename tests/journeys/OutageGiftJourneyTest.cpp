// A save that still owes the gift for the advertising outage: at start the board books an hour of fever
// rice and an hour of fever-video gems, and four dialogs hand them over, once.
#include <gtest/gtest.h>

#include "board/features/IFeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"
#include "support/PreparedSave.h"

namespace {

using kelmo::test::JourneyTest;
using kelmo::test::PreparedSave;

// A prepared save has no play log yet, so the board cannot tell when the player began and says so.
void ExpectsAnEmptyPlayLog() {
  kelmo::test::ExpectLog(QStringLiteral("First Log Time (Local): *** Log Empty ***"));
}

PreparedSave OwedTheGift(int playTimeSec) {
  PreparedSave save = PreparedSave().Items(5, 2);
  save.record.checkAdOutageCompensation_20190720 = true;
  save.record.playTimeSec = playTimeSec;
  save.record.videoAdRewardGem = 5;
  return save;
}

class OutageGiftJourney : public JourneyTest {
 protected:
  OutageGiftJourney() : JourneyTest(OwedTheGift(7000)) { ExpectsAnEmptyPlayLog(); }

  board::IKelmoSpawner& Hub() { return *board::KelmoSpawner::Instance.Get(); }
  void Answer(const char* button) {
    driver.WaitFor(QString::fromLatin1(button), 120);
    driver.Advance(0.4);
    driver.Tap(QString::fromLatin1(button));
  }
};

TEST_F(OutageGiftJourney, ALongTimePlayerGetsAnHourOfFeverRiceAndVideoGemsThroughFourDialogsOnce) {
  ReachSavedBoard();
  EXPECT_FALSE(Hub().AdOutageGiftPending()) << "the gift is owed once";
  const core::UInt128 gem = Hub().Gem();
  EXPECT_EQ(Hub().PendingFreeGem(), core::UInt128(5 * 3600)) << "booked before the claims";
  const core::UInt128 pendingRice = Hub().PendingRice();
  EXPECT_GT(pendingRice, core::UInt128());

  Answer("dialogButton1");  // the introduction
  Answer("dialogClaimButton");
  driver.Advance(3);
  EXPECT_EQ(Hub().PendingRice(), core::UInt128()) << "the rice has flown to its counter";
  Answer("dialogClaimButton");
  driver.Advance(3);
  EXPECT_EQ(Hub().Gem(), gem + core::UInt128(5 * 3600));
  EXPECT_TRUE(driver.IsTextVisible(
      QString::fromStdString(core::LocalizedTextUtil::Localized("\\언제나 켈모나라를 플레이 해 주셔서 고맙습니다."))));
  Answer("dialogButton1");
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
}

class ShortPlayOutageJourney : public JourneyTest {
 protected:
  ShortPlayOutageJourney() : JourneyTest(OwedTheGift(600)) { ExpectsAnEmptyPlayLog(); }
};

TEST_F(ShortPlayOutageJourney, APlayerWhoCameAfterTheOutageGetsNothingAndTheDebtIsSettled) {
  ReachSavedBoard();
  board::IKelmoSpawner& hub = *board::KelmoSpawner::Instance.Get();
  EXPECT_FALSE(hub.AdOutageGiftPending());
  EXPECT_EQ(hub.PendingFreeGem(), core::UInt128());
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
}

}  // namespace
