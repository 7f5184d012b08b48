/*
 * Plays fever mode in the running game and checks its banners, music, taps, reward dialog and
 * save. Each journey loads a prepared save and reaches the board first, since the board hub and
 * the fever manager are looked up there. It then starts a fever, by a reward video or directly,
 * and follows the phases from Prologue through InFever and Epilogue back to NoFever, with Pending
 * in front when the board is busy. The saves earn 1,000 rice a second, which makes a tap worth
 * 3,000 and the expected sums exact. Other starting states come from fixtures that pass another
 * save to the same base.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <algorithm>

#include "automation/fever/FeverManager.h"
#include "automation/fever/FeverVideo.h"
#include "board/item/Kelmo.h"
#include "core/text/FontManager.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "journeys/BoardJourney.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "platform/device/Vibration.h"
#include "save/codec/SaveCodec.h"
#include "shell/sound/Sound.h"
#include "support/LogCapture.h"

namespace {

using board::FeverPhase;
using core::UInt128;

// Items of levels 10, 9, 8, 7, 6 and 4 earn 512 + 256 + 128 + 64 + 32 + 8 = 1,000 rice a second, and
// level 10 has opened fever mode.
kelmo::test::PreparedSave ThousandASecond() {
  kelmo::test::PreparedSave save;
  // An item of level n earns 2^(n-1) a second, and level 5 is left out because 1,000 is a sum of
  // powers of two without 16. No two items share a level, so none can merge and change the income.
  for (int level : {10, 9, 8, 7, 6, 4})
    save.Items(level, 1, 100);
  save.record.maxSpawnCount = core::QelLong(10);
  return save;
}

class FeverJourney : public kelmo::test::BoardJourney {
 protected:
  explicit FeverJourney(const kelmo::test::PreparedSave& save = ThousandASecond()) : BoardJourney(save) {}

  // The interface does not offer the counters and event settings the tests need, hence the cast.
  // It throws because a function that returns a reference cannot use the ASSERT macros.
  static automation::FeverManager& Fever() {
    auto* fever = dynamic_cast<automation::FeverManager*>(board::IFeverManager::Current());
    if (!fever) throw std::runtime_error("no fever manager on the board");
    return *fever;
  }
  static FeverPhase Phase() { return board::IFeverManager::CurrentPhase(); }

  void WaitForPhase(FeverPhase phase, const char* what) {
    // The limit counts frames: 1,800 of them are 30 s of game time at 1/60 s a frame.
    driver.WaitUntil([phase] { return Phase() == phase; }, what, 60 * 30);
  }
  // The fever video, watched to its end and closed.
  void WatchFeverVideo() {
    // The ad service and its video are looked up again in every frame, since either may still be
    // missing when the wait begins.
    driver.WaitUntil(
        [] {
          auto* init = platform::PlatformAdMobAdsInit::Instance.data();
          return init && init->RewardBasedVideo() && init->RewardBasedVideo()->IsLoaded();
        },
        "a video to load", 60 * 30);
    automation::FeverVideo::Show();
    driver.Advance(0.1);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("localAdOverlay")));
    driver.Advance(5.2);
    driver.Tap(QStringLiteral("adCloseButton"));
  }
  // Empty both when there is no banner and when it is hidden, so a comparison with a text also
  // proves that the banner is on screen.
  QString BannerTitle() const {
    QQuickItem* title = driver.Find(QStringLiteral("modalBannerTitle"));
    return title && driver.IsShown(title) ? title->property("text").toString() : QString();
  }
  QString DialogMessage() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return driver.IsShown(QStringLiteral("dialog")) && message ? message->property("text").toString() : QString();
  }
  // Unlike the banner and message readers, this one also reads a hidden button. Callers make sure
  // that the dialog is shown first.
  QString ClaimText() const {
    QQuickItem* claim = driver.Find(QStringLiteral("dialogClaimButton"));
    return claim ? claim->property("text").toString() : QString();
  }
  // The expected label goes through the game's own number text, so the checks hold however large
  // amounts are shortened.
  static QString Offer(uint64_t amount) {
    return QStringLiteral("+") + QString::fromStdString(core::LocalizedTextUtil::Postfixed(UInt128(amount)));
  }
  // Seconds of game time until `done`, stepping frame by frame.
  double SecondsUntil(const std::function<bool()>& done) {
    // Game time, not wall time, so a slow machine does not change the result. It is exact to one
    // frame.
    const double start = engine::Time::time;
    driver.WaitUntil(done, "the next step", 60 * 30);
    return engine::Time::time - start;
  }
};

TEST_F(FeverJourney, AVideoFeverCountsDownPaysTenTapsTwiceAndASecondVideoPaysTheRecord) {
  ReachSavedBoard();
  // The sums below rest on this income: a tap pays three seconds of it, 3,000, and ten taps pay
  // 30,000.
  ASSERT_EQ(Hub().RiceGatheringAmountPerSec(), UInt128(1'000u));
  int vibrations = 0;
  platform::Vibration::Instance->vibrateOnFeverPrologue = true;
  platform::Vibration::Instance->standardVibration = [&vibrations] { ++vibrations; };

  WatchFeverVideo();
  WaitForPhase(FeverPhase::Prologue, "the countdown");
  EXPECT_EQ(vibrations, 1);
  EXPECT_EQ(BannerTitle(), Localized("\\피버 시작 3초전..."));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("feverCountdown")));
  // Each number of the countdown stands for one second; the tolerance of 0.05 s is three frames.
  EXPECT_NEAR(SecondsUntil([&] { return BannerTitle() == Localized("\\피버 시작 2초전..."); }), 1.0, 0.05);
  EXPECT_NEAR(SecondsUntil([&] { return BannerTitle() == Localized("\\피버 시작 1초전..."); }), 1.0, 0.05);
  WaitForPhase(FeverPhase::InFever, "the tapping");
  EXPECT_TRUE(driver.IsShown(QStringLiteral("feverGroup"))) << "the border and confetti are up";
  EXPECT_EQ(shell::Sound::Instance->CurrentBgmType(), shell::Sound::BgmType::Fever);
  EXPECT_EQ(BannerTitle(), Localized("\\피버 타임!!!"));

  // Ten presses on the board, each a press and a release of the pointer: one tap each.
  const QPointF boardCentre = driver.CentreOf(QStringLiteral("Near BG Image"));
  const UInt128 riceBefore = Hub().Rice();
  // The offsets run from (-30, -50) to (33, 49), so the presses fall on different places around
  // the centre.
  for (int i = 0; i < 10; ++i)
    driver.TapAt(boardCentre + QPointF(i * 7 - 30, i * 11 - 50));
  const UInt128 gained = Hub().Rice() - riceBefore;
  EXPECT_EQ(Fever().TouchCount(), 10);
  EXPECT_EQ(Fever().FeverRiceIncome(), UInt128(30'000u));
  EXPECT_GE(gained, UInt128(30'000u));
  // The 3,000 above the taps' pay equal three seconds of normal income, which goes on during the
  // presses.
  EXPECT_LE(gained, UInt128(33'000u)) << "beyond the taps only the normal income of a moment";
  EXPECT_EQ(ItemsOnBoard().size(), 6u) << "no tap merged or moved an item away";

  WaitForPhase(FeverPhase::Epilogue, "the end banner");
  EXPECT_EQ(BannerTitle(), Localized("\\피버 타임 종료"));
  EXPECT_EQ(shell::Sound::Instance->CurrentBgmType(), shell::Sound::BgmType::Fever);
  // The end banner stays for 3 s and the dialog follows; phase, music and border are back to
  // normal by then.
  EXPECT_NEAR(SecondsUntil([&] { return driver.IsShown(QStringLiteral("dialog")); }), 3.0, 0.05);
  EXPECT_EQ(Phase(), FeverPhase::NoFever);
  EXPECT_EQ(shell::Sound::Instance->CurrentBgmType(), shell::Sound::BgmType::Normal);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("feverGroup")));
  driver.Advance(0.4);
  // The taps have already put 30,000 into the rice counter. The dialog offers the same sum once
  // more, so the fever pays twice in all.
  EXPECT_EQ(ClaimText(), Offer(30'000));
  EXPECT_TRUE(DialogMessage().contains(Localized("\\에너지 보상 최고 기록 갱신!")));
  EXPECT_FALSE(DialogMessage().contains(Localized("\\최고 기록된 에너지 보상을 받았습니다.")));
  EXPECT_EQ(Hub().PendingRice(), UInt128(30'000u)) << "the offer waits as pending rice until claimed";
  EXPECT_EQ(Hub().AchievementGathered()->FeverRiceIncome(), UInt128(30'000u));

  const UInt128 riceAtClaim = Hub().Rice();
  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.WaitUntil([&] { return Hub().PendingRice() == UInt128(0u); }, "the rice to fly to its counter");
  // At least, not exactly: normal income keeps coming in while the claimed rice flies to the
  // counter.
  EXPECT_GE(Hub().Rice() - riceAtClaim, UInt128(30'000u));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));

  // A second video, and no taps at all: the guarantee pays the record.
  WatchFeverVideo();
  WaitForPhase(FeverPhase::InFever, "the second tapping");
  driver.WaitUntil([&] { return driver.IsShown(QStringLiteral("dialog")); }, "the second reward", 60 * 20);
  driver.Advance(0.4);
  // Without taps the fever itself earns nothing, so the 30,000 offered can only be the record.
  // Matching the record is not beating it, hence the other message.
  EXPECT_EQ(Fever().TouchCount(), 0);
  EXPECT_EQ(ClaimText(), Offer(30'000));
  EXPECT_TRUE(DialogMessage().contains(Localized("\\최고 기록된 에너지 보상을 받았습니다.")));
  EXPECT_FALSE(DialogMessage().contains(Localized("\\에너지 보상 최고 기록 갱신!")));
  EXPECT_FALSE(Fever().GuaranteeMaxFeverRiceIncome()) << "the guarantee is spent";

  // Quit with the dialog still open: the offer and the record are in the save.
  driver.Game().GetLoop().Quit();
  // QDir::Time sorts the newest file first, so front() is the save written on quitting.
  QFileInfoList saves = QDir(driver.DataFolder()).entryInfoList({QStringLiteral("save*")}, QDir::Files, QDir::Time);
  ASSERT_FALSE(saves.isEmpty());
  QFile newest(saves.front().filePath());
  ASSERT_TRUE(newest.open(QIODevice::ReadOnly));
  const QByteArray bytes = newest.readAll();
  const save::KelmoSaveData2 saved = save::DeserializeKelmoSaveData2(
      std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
  // The second dialog was never claimed, so its 30,000 are still pending in the file.
  EXPECT_EQ(UInt128(saved.pendingRiceQelUInt128), UInt128(30'000u));
  ASSERT_TRUE(saved.achievementGathered5);
  EXPECT_EQ(saved.achievementGathered5->FeverRiceIncome(), UInt128(30'000u));
  // The ten taps belong to the first fever; the second, with none, has not replaced them.
  EXPECT_EQ(saved.achievementGathered5->FeverTouchCount(), UInt128(10u));
}

// Not a test: pictures of every phase, for a person to look at. Run with
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb kelmo_automation_fever_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*Pictures*'   (FEVER_PICTURES names the folder, default /tmp/fever)
TEST_F(FeverJourney, DISABLED_PicturesOfEveryPhase) {
  ReachSavedBoard();
  const QString folder = qEnvironmentVariableIsSet("FEVER_PICTURES") ? qEnvironmentVariable("FEVER_PICTURES")
                                                                     : QStringLiteral("/tmp/fever");
  for (auto [code, name] :
       {std::pair{core::KelmoLanguageCode::En, "en"}, std::pair{core::KelmoLanguageCode::Ja, "ja"}}) {
    core::Data::Instance->SetCurrentLanguageCode(code);
    // The fonts are told after the language has changed, and the frames that follow give the texts
    // time to switch before the first picture.
    if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
    driver.Advance(0.2);
    const QString prefix = folder + "/" + name + "_";
    // A fever that waits behind the item popup shows the popper.
    Hub().OpenNewKelmoPopup(10, false, 0, nullptr, nullptr, nullptr);
    // Raised while the popup is open, so the fever stays pending for the first picture and starts
    // only after the popup is closed.
    Fever().RaiseImmediateFeverByRewardVideo();
    driver.Advance(0.6);
    driver.Screenshot(prefix + "1_pending.png");
    CloseItemPopup();
    WaitForPhase(FeverPhase::Prologue, "the countdown");
    driver.Advance(0.3);
    driver.Screenshot(prefix + "2_countdown.png");
    WaitForPhase(FeverPhase::InFever, "the tapping");
    driver.Advance(0.4);
    driver.Screenshot(prefix + "3_fever_banner.png");
    driver.Advance(0.6);
    const QPointF centre = driver.CentreOf(QStringLiteral("Near BG Image"));
    // The column repeats after 5 taps and the row after 3, so a point would come up again only
    // after 15: the 14 taps hit 14 different points of the grid.
    for (int i = 0; i < 14; ++i)
      driver.TapAt(centre + QPointF((i % 5) * 40 - 80, (i % 3) * 60 - 60));
    driver.Screenshot(prefix + "4_tapping.png");
    driver.Advance(3);
    driver.Screenshot(prefix + "5_tapping_later.png");
    WaitForPhase(FeverPhase::Epilogue, "the end banner");
    driver.Advance(0.5);
    driver.Screenshot(prefix + "6_end.png");
    driver.WaitUntil([&] { return driver.IsShown(QStringLiteral("dialog")); }, "the reward", 600);
    driver.Advance(0.6);
    driver.Screenshot(prefix + "7_reward.png");
    // The claim closes the dialog, which would otherwise keep the next language's round from a
    // free board.
    driver.Tap(QStringLiteral("dialogClaimButton"));
    driver.Advance(2);
  }
}

TEST_F(FeverJourney, AFeverWaitsForAFreeBoardAndACancelledOneKeepsItsGuarantee) {
  ReachSavedBoard();
  // A dialog open when the video pays keeps the fever waiting, with the popper up.
  Hub().OpenNewKelmoPopup(10, false, 0, nullptr, nullptr, nullptr);
  driver.Advance(0.5);
  Fever().RaiseImmediateFeverByRewardVideo();
  driver.Advance(2);
  EXPECT_EQ(Phase(), FeverPhase::Pending);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("feverAlert")));
  CloseItemPopup();
  // A waiting fever begins within half a second of the board becoming free; one frame is allowed
  // on top.
  EXPECT_LE(SecondsUntil([] { return Phase() == FeverPhase::Prologue; }), 0.5 + 1.0 / 60);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("feverAlert")));
  EXPECT_FALSE(driver.IsShown(kSingleLine)) << "the lines' buttons step aside for the fever";

  driver.Advance(0.5);
  driver.Tap(QStringLiteral("modalBannerCancelButton"));
  driver.Advance(0.2);
  EXPECT_EQ(Phase(), FeverPhase::NoFever);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\피버 타임을 취소했습니다.")));
  // Holds when the banner is hidden and also when it is still up without a text.
  EXPECT_FALSE(driver.IsShown(QStringLiteral("modalBanner")) && !BannerTitle().isEmpty());
  EXPECT_TRUE(driver.IsShown(kSingleLine));
  EXPECT_TRUE(Fever().GuaranteeMaxFeverRiceIncome()) << "the video's promise is kept for the next fever";
  // Longer than the 3 s of the end banner, after which a fever that pays opens its dialog.
  driver.Advance(4);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog"))) << "a cancelled fever pays nothing";
  EXPECT_EQ(Hub().PendingRice(), UInt128(0u));
  // The board answers touches again.
  const size_t items = ItemsOnBoard().size();
  driver.Tap(kSingleLine);
  driver.Advance(1);
  EXPECT_GT(ItemsOnBoard().size(), items);
}

TEST_F(FeverJourney, APressIsOneTapFromAFingerAsFromAMouse) {
  ReachSavedBoard();
  Fever().StartFeverAndStop();
  WaitForPhase(FeverPhase::InFever, "the tapping");
  const QPoint at = driver.CentreOf(QStringLiteral("Near BG Image")).toPoint();
  // Static, so the touch device is created once even if the test is repeated in the same process.
  static QPointingDevice* screen = QTest::createTouchDevice();
  // The sequence returned by touchEvent sends its points when it is destroyed, at the end of the
  // statement. Each statement is therefore one touch event, and the two presses further down
  // arrive together.
  QTest::touchEvent(&driver.Window(), screen).press(0, at);
  driver.Frame();
  QTest::touchEvent(&driver.Window(), screen).release(0, at);
  driver.Frame();
  EXPECT_EQ(Fever().TouchCount(), 1) << "a finger";
  driver.TapAt(at);
  EXPECT_EQ(Fever().TouchCount(), 2) << "a mouse";
  QTest::touchEvent(&driver.Window(), screen).press(0, at).press(1, at + QPoint(60, 0));
  driver.Frame();
  QTest::touchEvent(&driver.Window(), screen).release(0, at).release(1, at + QPoint(60, 0));
  driver.Frame();
  EXPECT_EQ(Fever().TouchCount(), 4) << "two fingers at once";
  // Every press pays the full 3,000, from a finger or a mouse: four make 12,000.
  EXPECT_EQ(Fever().FeverRiceIncome(), UInt128(4 * 3'000u));
}

TEST_F(FeverJourney, WithATapperItemOnTheBoardTheRewardClaimsItself) {
  ReachSavedBoard();
  // Only the flag is set; no tapper item is spawned.
  Hub().SetAutoFeverTouchKelmoSpawned(true);
  Fever().StartFeverAndStop();
  WaitForPhase(FeverPhase::InFever, "the tapping");
  driver.TapAt(driver.CentreOf(QStringLiteral("Near BG Image")));
  driver.WaitUntil([&] { return driver.IsShown(QStringLiteral("dialog")); }, "the reward", 60 * 20);
  // One tap of 3,000 makes the reward, so there is something to claim.
  ASSERT_EQ(Hub().PendingRice(), UInt128(3'000u));
  // 4.5 s and then 5.5 s in total lie on either side of the 5 s after which the dialog claims
  // itself.
  driver.Advance(4.5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dialog")));
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog"))) << "claimed after 5 s with nobody at the screen";
  driver.WaitUntil([&] { return Hub().PendingRice() == UInt128(0u); }, "the rice to fly to its counter");
}

// A trusted clock that stands on one moment.
class StoppedClock : public QObject, public board::INetworkTime {
 public:
  core::DateTime EstimatedNetworkTime() const override { return now; }
  // A plain field that the test moves by hand; time does not pass otherwise, so the event window
  // cannot run out during the fever.
  core::DateTime now = core::DateTime::FromUnixMilliseconds(1'800'000'000'000);
};

TEST_F(FeverJourney, DuringAnEventTheCountdownSaysSoAndTheRewardIsMultiplied) {
  ReachSavedBoard();
  StoppedClock clock;
  Fever().networkTime.Set(&clock, "networkTime");
  Fever().SetEventFeverRiceRateRatio(2);
  Fever().SetEventFeverRiceRateRatioBegin(clock.now);
  // The window starts at the clock's present moment and lasts 60 s. The start belongs to it and
  // the end does not: the last check stands exactly on the end and finds a ratio of 1.
  Fever().SetEventFeverRiceRateRatioEnd(clock.now + core::TimeSpan::FromSeconds(60));
  Fever().StartFeverAndStop();
  WaitForPhase(FeverPhase::Prologue, "the countdown");
  EXPECT_EQ(BannerTitle(), Localized("\\피버 시작 3초전...") + "\n" + Localized("\\EVENT x{0}", {2}));
  WaitForPhase(FeverPhase::InFever, "the tapping");
  const QPointF centre = driver.CentreOf(QStringLiteral("Near BG Image"));
  for (int i = 0; i < 10; ++i)
    driver.TapAt(centre);
  EXPECT_GT(Fever().EventFlash(), 0) << "event taps shine gold too";
  // The event doubles the dialog's offer only. The taps and the income counted from them stay at
  // 30,000, and the offer becomes 30,000 x 2 = 60,000.
  EXPECT_EQ(Fever().FeverRiceIncome(), UInt128(30'000u)) << "the taps themselves are not multiplied";
  driver.WaitUntil([&] { return driver.IsShown(QStringLiteral("dialog")); }, "the reward", 60 * 20);
  driver.Advance(0.4);
  EXPECT_EQ(ClaimText(), Offer(60'000));

  // After the window the ratio is 1 again.
  clock.now = clock.now + core::TimeSpan::FromSeconds(60);
  EXPECT_EQ(Fever().EventFeverRiceRateRatio(), 1);
  // The clock is a local and is destroyed before the fixture takes the game down, so the manager
  // has to let go of it here.
  Fever().networkTime.Set(nullptr);
}

// A player with the fast-forward costume and a recorded fever of 30,000 rice from 10 taps.
kelmo::test::PreparedSave WithFastforward() {
  kelmo::test::PreparedSave save = ThousandASecond();
  // emplace() puts an empty list into the optional field and returns it, so the costume becomes
  // its only entry.
  save.record.purchasedCostumeList.emplace().push_back(core::QelInt(automation::FeverManager::kFastforwardCostumeId));
  // Ten taps of 3,000 at this save's income, so the record agrees with what such a fever would
  // really earn.
  save.record.achievementGathered5->SetFeverRiceIncome(30'000);
  save.record.achievementGathered5->SetFeverTouchCount(10);
  return save;
}

class FastforwardJourney : public FeverJourney {
 protected:
  FastforwardJourney() : FeverJourney(WithFastforward()) {}
};

TEST_F(FastforwardJourney, AfterAVideoTheCostumeSkipsToTheRecordPaidTwiceAndOnlyThen) {
  ReachSavedBoard();
  // The fever has to come from a video: the one started directly at the end shows no fast-forward
  // button.
  Fever().RaiseImmediateFeverByRewardVideo();
  WaitForPhase(FeverPhase::Prologue, "the countdown");
  driver.Advance(0.3);
  const UInt128 riceBefore = Hub().Rice();
  driver.Tap(QStringLiteral("modalBannerFastforwardButton"));
  driver.Advance(0.5);
  EXPECT_EQ(Phase(), FeverPhase::NoFever);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\최고기록 기준으로 에너지를 받습니다.")));
  ASSERT_TRUE(driver.IsShown(QStringLiteral("dialog")));
  EXPECT_EQ(ClaimText(), Offer(60'000)) << "the record's taps and its reward, both at once";
  // Normal income for the 0.5 s is about 500. The skipped taps' 30,000 would have broken this
  // limit, so they are paid through the dialog alone.
  EXPECT_LE(Hub().Rice() - riceBefore, UInt128(1'000u)) << "no tap rice was credited";
  // Being paid by the record does not raise it: neither 60,000 rice nor 20 taps are written back.
  EXPECT_EQ(Hub().AchievementGathered()->FeverRiceIncome(), UInt128(30'000u));
  EXPECT_EQ(Hub().AchievementGathered()->FeverTouchCount(), UInt128(10u));
  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.WaitUntil([&] { return Hub().PendingRice() == UInt128(0u); }, "the rice to fly to its counter");

  // A fever of the lottery offers no fast-forward.
  Fever().StartFeverAndStop();
  WaitForPhase(FeverPhase::Prologue, "the second countdown");
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("modalBannerCancelButton")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("modalBannerFastforwardButton")));
}

// The level-4 item wears its costume (the first costume of level 4 in the tables).
constexpr int kDressedCostumeId = 2;
// Has to be one of the levels in ThousandASecond(), or there would be no item to wear the costume.
constexpr int kDressedLevel = 4;
// How high a topping hops in a fever, in board units.
constexpr double kToppingHop = 15;

kelmo::test::PreparedSave WithDressedItem() {
  kelmo::test::PreparedSave save = ThousandASecond();
  // Owning a costume and wearing it are two lists, and the item needs its costume in both.
  save.record.purchasedCostumeList.emplace().push_back(core::QelInt(kDressedCostumeId));
  save.record.enabledCostumeList.emplace().push_back(core::QelInt(kDressedCostumeId));
  return save;
}

class DressedFeverJourney : public FeverJourney {
 protected:
  DressedFeverJourney() : FeverJourney(WithDressedItem()) {}

  // The lift of an item's topping above its place in the picture, in board units.
  double ToppingLift(int level) {
    board::Kelmo* kelmo = Hub().GetKelmoListByLevel(level).First();
    if (!kelmo) throw std::runtime_error("no item of that level");
    // The property is read by name. An unknown name or an unset property gives null here and ends
    // in the exception below.
    auto* topping = kelmo->property("toppingImageTransform").value<QQuickItem*>();
    if (!topping) throw std::runtime_error("the item has no topping");
    // Qt's y axis points down, so a topping that rises has a negative y, and the sign is turned to
    // make a lift positive.
    return -topping->y();
  }
};

TEST_F(DressedFeverJourney, TheToppingOfADressedItemHopsWhileTheTappingRunsAndSettlesAfter) {
  ReachSavedBoard();
  ASSERT_FALSE(Hub().GetKelmoListByLevel(kDressedLevel).First()->ToppingUrl().isEmpty()) << "the costume is on";
  EXPECT_EQ(ToppingLift(kDressedLevel), 0);
  Fever().StartFeverAndStop();
  WaitForPhase(FeverPhase::Prologue, "the countdown");
  driver.Advance(0.5);
  EXPECT_EQ(ToppingLift(kDressedLevel), 0) << "the countdown is no time to hop";
  WaitForPhase(FeverPhase::InFever, "the tapping");
  // Both start beyond any possible lift, so the first frame replaces them.
  double lowest = 1e9;
  double highest = -1e9;
  // Thirty frames are half a second, enough for the topping to cover more than half of its hop.
  for (int frame = 0; frame < 30; ++frame) {
    driver.Frame();
    const double lift = ToppingLift(kDressedLevel);
    lowest = std::min(lowest, lift);
    highest = std::max(highest, lift);
    EXPECT_EQ(ToppingLift(10), 0) << "an item without a costume has nothing to hop";
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, kToppingHop);
  // The lift stays between 0 and 15, so a swing above 7.5 shows a real movement and not a topping
  // that merely sits higher.
  EXPECT_GT(highest - lowest, kToppingHop / 2) << "it goes up and comes down";

  WaitForPhase(FeverPhase::Epilogue, "the end banner");
  // One frame after the phase changes is enough for the topping to be back at exactly 0.
  driver.Frame();
  EXPECT_EQ(ToppingLift(kDressedLevel), 0) << "the end of the tapping puts it back";
}

}  // namespace
