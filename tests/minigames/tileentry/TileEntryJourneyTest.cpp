// The tile game's way in from the board in the real game, on a trusted clock of the test's own: the
// button at level 24 with its arrow and badge, the daily free coins (granted, already taken, offline),
// the refusal while stains remain, a failed save that keeps the board; then, in the scene, the stage
// popup of a player at stage 100 with its record lines, and a gift of coins beyond the coin row that
// survives the visit, less the coin spent on the next stage.
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QThread>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/stain/StainSpawner.h"
#include "core/text/ColourMarkup.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "minigames/tileentry/MahjongCoinGroup.h"
#include "minigames/tileentry/MahjongPopupUtil.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::PreparedSave;

const QStringList kNoon{"--clock", "2030-05-01T12:00:00Z"};
const QStringList kOffline{"--source", "0=short", "--source", "4=short", "--source", "5=short", "--source", "6=short"};

core::DateTime At(int year, int month, int day, int hour, int minute) {
  return *core::DateTime::FromCivil(year, month, day, hour, minute);
}

QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

class TileEntryJourney : public kelmo::test::JourneyTest {
 protected:
  TileEntryJourney(const PreparedSave& save, const QStringList& services)
      : JourneyTest(save, JourneyOptions(), services) {
    // The fixture's clock stands still while the game runs on, so the board's clock, asking again,
    // finds the answers drifting.
    kelmo::test::ExpectLog(QStringLiteral("Network time corrupted."));
  }

  static board::KelmoSpawner& Hub() {
    auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  platform::NetworkTime& Clock() {
    auto* clock = qobject_cast<platform::NetworkTime*>(Hub().property("networkTime").value<QObject*>());
    if (!clock) throw std::runtime_error("no trusted clock on the board");
    return *clock;
  }
  minigames::MahjongPopupUtil& Util() {
    auto* util = driver.Find(QStringLiteral("mainScene"))->findChild<minigames::MahjongPopupUtil*>();
    if (!util) throw std::runtime_error("no tile-game util on the board");
    return *util;
  }
  void WaitAtWallPace(const std::function<bool()>& done, const char* what) {
    for (int frame = 0; frame < 60 * 30; ++frame) {
      if (done()) return;
      driver.Frame();
      QThread::msleep(16);
    }
    throw std::runtime_error(std::string("timed out waiting for ") + what);
  }
  void ReachBoardAndClock(platform::NetworkTimeQueryState state = platform::NetworkTimeQueryState::NoError) {
    ReachSavedBoard();
    WaitAtWallPace([&] { return Clock().State() == state; }, "the trusted clock");
    // Stains fall every few seconds and would refuse the entry at random: once the one already on
    // its way has fallen, none falls during the journey, and the player wipes what is there.
    board::StainSpawner* stains = board::StainSpawner::Instance.Get();
    ASSERT_TRUE(stains);
    stains->setProperty("spawnIntervalMin", 1e6);
    stains->setProperty("spawnIntervalMax", 1e6);
    driver.Advance(5.5);
    WipeStains();
  }
  void WipeStains() {
    board::StainSpawner* stains = board::StainSpawner::Instance.Get();
    ASSERT_TRUE(stains);
    for (int tap = 0; tap < 60 && stains->SpawnedStainCount() > 0; ++tap) {
      driver.Tap(QStringLiteral("StainTap"));
      driver.Advance(0.2);
    }
    driver.Advance(1);
    ASSERT_EQ(stains->SpawnedStainCount(), 0);
  }
  QString DialogText() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return message && driver.IsShown(QStringLiteral("dialog")) ? message->property("text").toString() : QString();
  }
  void TapDialog(const char* button = "dialogButton1") {
    driver.Tap(QString::fromLatin1(button));
    driver.Advance(0.5);
  }
  void TapMahjongButton() {
    driver.Tap(QStringLiteral("mahjongButton"));
    driver.Advance(0.5);
  }
  // The entry went through: the game is saved and the tile game's scene comes up.
  void ExpectSceneOpens() {
    driver.WaitFor(QStringLiteral("mahjongScene"), 900);
    EXPECT_FALSE(driver.Find(QStringLiteral("mainScene"))) << "the board is left";
  }
  static QString EnterText(int coins) {
    return core::ColourTagsToMarkup(Localized("\\$켈모사천성 입장 확인 팝업$", {coins}));
  }
  static QString GuideText() { return Localized("\\$켈모사천성 코인 없음 팝업$", {5}); }
  static PreparedSave Board(int level, int count) {
    PreparedSave save;
    save.Items(level, count);
    save.record.maxSpawnCount = core::QelLong(10);
    return save;
  }
};

// --- a first visit at level 24 ---

class FirstVisit : public TileEntryJourney {
 protected:
  FirstVisit() : TileEntryJourney(Board(23, 2), kNoon) {}
};

TEST_F(FirstVisit, LevelTwentyFourShowsTheButtonThenFiveFreeCoinsAndTheSceneOpens) {
  ReachBoardAndClock();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongButton"))) << "hidden up to level 23";

  std::vector<QQuickItem*> items = driver.FindAll([](QQuickItem* i) {
    board::Kelmo* k = board::Kelmo::Of(i);
    return k && k->Activated() && k->Level() == 23 && k->Rt() == i;
  });
  ASSERT_EQ(items.size(), 2u);
  const auto centre = [](QQuickItem* i) { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); };
  driver.DragAt(centre(items[0]), centre(items[1]), 0.3);
  driver.Advance(1);
  if (driver.IsShown(QStringLiteral("newKelmoPopupClose"))) {
    driver.Tap(QStringLiteral("newKelmoPopupClose"));
    driver.Advance(0.3);
  }
  ASSERT_EQ(Hub().LastKelmoLevel(), 24);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongButton")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongGuideArrow")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongButtonNewImage"))) << "the day's coins wait";

  // No coins: the entry's yes leads to the guide, whose button asks the clock and grants five.
  TapMahjongButton();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongGuideArrow"))) << "followed once, the arrow goes";
  EXPECT_EQ(DialogText(), EnterText(0));
  TapDialog();
  EXPECT_EQ(DialogText(), GuideText());
  TapDialog();
  EXPECT_EQ(DialogText(), Localized("\\무료 켈모사천성 코인 {0}개를 받았습니다!", {5}));
  EXPECT_EQ(Hub().MahjongCoinAmount().ToInt(), 5);
  EXPECT_EQ(Hub().LastFreeMahjongCoinRefilledTicks().ToLong() / core::TimeSpan::kTicksPerMinute,
            At(2030, 5, 1, 12, 0).ticks / core::TimeSpan::kTicksPerMinute);
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongButtonNewImage"))) << "taken for today";

  // Its button asks again, now with five coins; yes saves the whole game and leaves.
  TapDialog();
  EXPECT_EQ(DialogText(), EnterText(5));
  TapDialog();
  const save::KelmoSaveData2 saved = save::SaveLoadManager::LoadKelmoSaveData2();
  EXPECT_EQ(saved.mahjongCoinAmount.ToInt(), 5) << "the coins are in the save the scene reads";
  ASSERT_TRUE(saved.kelmoLevelList);
  EXPECT_EQ(saved.kelmoLevelList->size(), 1u) << "the merge since the last save is kept";
  ExpectSceneOpens();
}

// --- already taken today, offline: the player still goes in ---

class TakenToday : public TileEntryJourney {
 protected:
  TakenToday() : TileEntryJourney(Taken(), kNoon) {}
  static PreparedSave Taken() {
    PreparedSave save = Board(24, 1);
    save.record.lastFreeMahjongCoinRefilledTicks = core::QelLong(At(2030, 5, 1, 0, 30).ticks);
    return save;
  }
};

TEST_F(TakenToday, TheDialogNamesTheNextUtcMidnightInLocalTimeAndLetsThePlayerIn) {
  ReachBoardAndClock();
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongButton"))) << "open at start-up";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongGuideArrow"))) << "quietly, without the arrow";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongButtonNewImage")));
  TapMahjongButton();
  TapDialog();
  ASSERT_EQ(DialogText(), GuideText());
  // Seoul is nine hours ahead of UTC: the next UTC midnight is nine in the morning there.
  const char* zone = std::getenv("TZ");
  const std::string savedZone = zone ? zone : "";
  setenv("TZ", "KST-9", 1);
  tzset();
  TapDialog();
  const QString text = DialogText();
  if (savedZone.empty()) {
    unsetenv("TZ");
  } else {
    setenv("TZ", savedZone.c_str(), 1);
  }
  tzset();
  EXPECT_EQ(text, Localized("\\$켈모사천성 코인 이미 받음 팝업$", {"2030/05/02 09:00:00"}));
  EXPECT_EQ(Hub().MahjongCoinAmount().ToInt(), 0);
  EXPECT_EQ(Hub().LastFreeMahjongCoinRefilledTicks().ToLong(), At(2030, 5, 1, 0, 30).ticks);
  TapDialog();
  ExpectSceneOpens();
}

class OfflineVisit : public TileEntryJourney {
 protected:
  OfflineVisit() : TileEntryJourney(Board(24, 1), kOffline) {
    kelmo::test::ExpectLog(QStringLiteral("Replied NTP packet"));
  }
};

TEST_F(OfflineVisit, NoInternetGrantsNothingAndStillLetsThePlayerIn) {
  ReachBoardAndClock(platform::NetworkTimeQueryState::Error);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongButtonNewImage"))) << "no clock, no badge";
  TapMahjongButton();
  TapDialog();
  TapDialog();
  // The clock asks once more; when it fails again the no-internet dialog says why.
  const QString noInternet = Localized("\\$켈모사천성 코인 인터넷 오류 팝업$");
  WaitAtWallPace([&] { return DialogText() == noInternet; }, "the no-internet dialog");
  QPointer<minigames::MahjongPopupUtil> util(&Util());
  TapDialog();
  EXPECT_TRUE(!util || !util->CheckFreeCoinInProgress());
  ExpectSceneOpens();
  const save::KelmoSaveData2 saved = save::SaveLoadManager::LoadKelmoSaveData2();
  EXPECT_EQ(saved.mahjongCoinAmount.ToInt(), 0);
  EXPECT_EQ(saved.lastFreeMahjongCoinRefilledTicks.ToLong(), 0);
}

// --- refusals and a failed save ---

class WithCoins : public TileEntryJourney {
 protected:
  WithCoins() : TileEntryJourney(Coins(), kNoon) {}
  static PreparedSave Coins() {
    PreparedSave save = Board(24, 1);
    save.record.mahjongCoinAmount = core::QelInt(3);
    return save;
  }
  void Enter() {
    TapMahjongButton();
    ASSERT_EQ(DialogText(), EnterText(3));
    TapDialog();
  }
};

TEST_F(WithCoins, AStainRefusesTheEntryAndOnceWipedTheSceneOpens) {
  ReachBoardAndClock();
  auto* stains = board::StainSpawner::Instance.Get();
  ASSERT_TRUE(stains);
  stains->SpawnStainConditional();
  driver.Advance(0.5);
  ASSERT_GT(stains->SpawnedStainCount(), 0);
  Enter();
  EXPECT_EQ(DialogText(), Localized("\\켈모사천성을 시작하기 전에 물방울 청소를 끝내야 합니다."));
  TapDialog();
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));

  WipeStains();
  Enter();
  ExpectSceneOpens();
  EXPECT_EQ(save::SaveLoadManager::LoadKelmoSaveData2().mahjongCoinAmount.ToInt(), 3) << "entering spends nothing";
}

TEST_F(WithCoins, AFailedSaveStaysOnTheBoardWithTheWritersDialog) {
  kelmo::test::ExpectLog(QStringLiteral("Writing to disk failed!!!"));
  kelmo::test::ExpectLog(QStringLiteral("Cannot write"));
  ReachBoardAndClock();
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));
  Enter();
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene"))) << "the board stays";
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
  EXPECT_FALSE(driver.Find(QStringLiteral("mahjongScene"))) << "no scene change after a failed save";
}

// --- in the scene: a player at stage 100 with a gift of 999 coins ---

class AtStageHundred : public TileEntryJourney {
 protected:
  AtStageHundred() : TileEntryJourney(Save(), kNoon) {}
  static PreparedSave Save() {
    PreparedSave save = Board(30, 1);
    save.record.mahjongCoinAmount = core::QelInt(999);
    save.record.mahjongLastClearedStageId = core::QelInt(100);
    save.record.lastFreeMahjongCoinRefilledTicks = core::QelLong(At(2030, 5, 1, 0, 30).ticks);
    std::vector<core::QelFloat> times(200, core::QelFloat(0.0f));
    for (int stage = 1; stage <= 100; ++stage)
      times[stage - 1] = core::QelFloat(stage == 96 ? 75.4f : 30.0f);
    save.record.mahjongClearTimeList = times;
    return save;
  }
  QStringList RecordLines() const {
    QStringList lines;
    for (QQuickItem* entry : driver.FindAll([](QQuickItem* i) { return i->objectName() == "mahjongRecordEntry"; }))
      if (entry->isVisible()) lines << entry->property("text").toString().section(QLatin1Char('\n'), 0, 0);
    return lines;
  }
  // A property of the stage button of a view on the page.
  QString ButtonText(const char* stage, const char* property) const {
    QQuickItem* item = driver.Find(QString::fromLatin1(stage));
    QObject* button = item ? item->property("button").value<QObject*>() : nullptr;
    return button ? button->property(property).toString() : QString();
  }
};

TEST_F(AtStageHundred, TheLastPageOffersStage101ThreeRecordLinesShowAndTheGiftLessOneCoinSurvivesTheVisit) {
  ReachBoardAndClock();
  TapMahjongButton();
  ASSERT_EQ(DialogText(), EnterText(999));
  TapDialog();
  ExpectSceneOpens();
  driver.WaitFor(QStringLiteral("mahjongStagePopup"), 300);
  driver.Advance(1);

  // The page of the next stage: 101 costs a coin, 102 waits for it.
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongStage101")));
  EXPECT_EQ(ButtonText("mahjongStage101", "state"), "1");
  EXPECT_EQ(ButtonText("mahjongStage102", "state"), "0");
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mahjongStage100"))) << "one page of twenty";
  EXPECT_EQ(RecordLines(), (QStringList{"001-040", "041-070", "071-100"}));
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("101 ~ 120")));

  // The coin row lights its five slots and counts the rest beside them.
  auto* coins = driver.Find(QStringLiteral("mahjongCoinGroup"))->findChild<minigames::MahjongCoinGroup*>();
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->CoinAmount(), 999);
  EXPECT_EQ(coins->LitCoinCount(), 5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongCoinExtra")));

  // Stage 101 costs a coin: it flies from the last slot, the row stays full and the stage opens.
  driver.Tap(QStringLiteral("mahjongStage101"));
  driver.Advance(2);
  EXPECT_EQ(coins->CoinAmount(), 998);
  EXPECT_EQ(coins->LitCoinCount(), 5);
  EXPECT_EQ(ButtonText("mahjongStage101", "state"), "2");
  EXPECT_EQ(ButtonText("mahjongStage101", "recordText"), "--:--");

  // Back a page: the cleared stages with their best times.
  driver.Tap(QStringLiteral("mahjongStagePrevPage"));
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongStage081")));
  EXPECT_EQ(ButtonText("mahjongStage096", "state"), "3");
  EXPECT_EQ(ButtonText("mahjongStage096", "recordText"), "01:15");
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("081 ~ 100")));
  driver.Tap(QStringLiteral("mahjongStageNextPage"));
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mahjongStage101")));
  driver.Tap(QStringLiteral("mahjongStageNextPage"));
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\마지막 페이지입니다."))) << "stage 121 is not reachable yet";

  // Leave: the scene saves its copy with every coin, and the board has them back.
  driver.Tap(QStringLiteral("mahjongStagePopupClose"));
  driver.Advance(0.5);
  driver.Tap(QStringLiteral("mahjongLeaveButton"));
  driver.Advance(0.5);
  TapDialog();
  ReachBoard();
  driver.Advance(1);
  EXPECT_EQ(Hub().MahjongCoinAmount().ToInt(), 998);
  const save::KelmoSaveData2 saved = save::SaveLoadManager::LoadKelmoSaveData2();
  EXPECT_EQ(saved.mahjongCoinAmount.ToInt(), 998);
  EXPECT_TRUE(saved.mahjongNextStagePurchased) << "the coin bought stage 101";
}

}  // namespace
