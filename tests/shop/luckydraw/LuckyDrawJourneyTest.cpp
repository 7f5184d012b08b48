// The board's side of the lucky draw in the real game, on a trusted clock of the test's own: the button
// and its guide arrow, the entry dialog, the daily free coins (granted, already taken, offline), the
// refusals while plates wait or stains remain, a failed save that keeps the board, and, in Korean past
// level 55, the lucky-draw shop with its welcome gift, refill, buy-all and cells.
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QThread>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/stain/StainSpawner.h"
#include "core/text/ColourMarkup.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "shop/luckydraw/LuckyDrawPopupUtil.h"
#include "shop/luckydraw/LuckyDrawShop.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::PreparedSave;
using shop::DrawBallRewardType;

const QStringList kNoon{"--clock", "2030-05-01T12:00:00Z"};
const QStringList kOffline{"--source", "0=short", "--source", "4=short", "--source", "5=short", "--source", "6=short"};

core::DateTime At(int year, int month, int day, int hour, int minute) {
  return *core::DateTime::FromCivil(year, month, day, hour, minute);
}

QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

class LuckyDrawJourney : public kelmo::test::JourneyTest {
 protected:
  LuckyDrawJourney(const PreparedSave& save, const QStringList& services)
      : JourneyTest(save, JourneyOptions(), services) {}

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
  shop::LuckyDrawPopupUtil& Util() {
    auto* util = driver.Find(QStringLiteral("mainScene"))->findChild<shop::LuckyDrawPopupUtil*>();
    if (!util) throw std::runtime_error("no lucky-draw util on the board");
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
  QString DialogText() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return message && driver.IsShown(QStringLiteral("dialog")) ? message->property("text").toString() : QString();
  }
  void TapDialog(const char* button = "dialogButton1") {
    driver.Tap(QString::fromLatin1(button));
    driver.Advance(0.5);
  }
  // Stains fall now and then; the entry waits for a clean board, so the player wipes them first.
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
  void TapLuckyDrawButton() {
    driver.Tap(QStringLiteral("luckyDrawButton"));
    driver.Advance(0.5);
  }
  // The entry was asked for: the game is saved and the machine's scene comes up.
  void ExpectSceneRequested() {
    driver.WaitFor(QStringLiteral("luckyDrawScene"), 600);
    EXPECT_FALSE(driver.Find(QStringLiteral("mainScene"))) << "the board is left";
  }
  static QString EnterText(int coins, int resetCoins) {
    return core::ColourTagsToMarkup(Localized(
        "\\야옹뽑기를 시작합니다.\\n\\n<color=brown>남은 무료 야옹뽑기 코인: {0}개</color>\\n<color=brown>남은 무료 "
        "야옹뽑기 리셋 코인: {1}개</color>\\n\\n야옹뽑기장으로 입장하시겠습니까?",
        {coins, resetCoins, 0}));
  }
  static PreparedSave Board(int level, int count) {
    PreparedSave save;
    save.Items(level, count);
    save.record.maxSpawnCount = core::QelLong(10);
    return save;
  }
};

// --- a first visit at level 8 ---

class FirstVisit : public LuckyDrawJourney {
 protected:
  // The fixture's clock stands still at noon while the game runs on, so the machine's own clock, asking
  // again, finds the answers drifting.
  FirstVisit() : LuckyDrawJourney(Board(7, 2), kNoon) {
    kelmo::test::ExpectLog(QStringLiteral("Network time corrupted."));
  }
};

TEST_F(FirstVisit, LevelEightShowsTheButtonThenTheGuideGrantsTheDayAndTheEntrySaves) {
  ReachBoardAndClock();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawButton"))) << "hidden up to level 7";

  // Two level-7 items merged in play: level 8 shows the button with its arrow.
  std::vector<QQuickItem*> sevens = driver.FindAll([](QQuickItem* i) {
    board::Kelmo* k = board::Kelmo::Of(i);
    return k && k->Activated() && k->Level() == 7 && k->Rt() == i;
  });
  ASSERT_EQ(sevens.size(), 2u);
  const auto centre = [](QQuickItem* i) { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); };
  driver.DragAt(centre(sevens[0]), centre(sevens[1]), 0.3);
  driver.Advance(1);
  if (driver.IsShown(QStringLiteral("newKelmoPopupClose"))) {
    driver.Tap(QStringLiteral("newKelmoPopupClose"));
    driver.Advance(0.3);
  }
  ASSERT_EQ(Hub().LastKelmoLevel(), 8);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawButton")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawGuideArrow")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawButtonNewImage"))) << "the day's coins wait";

  // No coins: the entry's yes leads to the guide, whose button asks the clock.
  TapLuckyDrawButton();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawGuideArrow"))) << "followed once, the arrow goes";
  EXPECT_EQ(DialogText(), EnterText(0, 0));
  TapDialog();
  EXPECT_EQ(DialogText(),
            Localized("\\남은 무료 야옹뽑기 코인이 없습니다.\\n\\n하루에 {0}개씩 무료 야옹뽑기 코인을 받을 수 "
                      "있습니다.\\n\\n확인을 눌러 무료 야옹뽑기 코인을 받으세요.\\n(인터넷 연결 필요)",
                      {3}));
  TapDialog();
  EXPECT_EQ(DialogText(),
            Localized("\\무료 야옹뽑기 코인 {0}개를 받고, 덤으로 무료 야옹뽑기 리셋 코인 {1}개도 받았습니다!", {3, 1}));
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 3);
  EXPECT_EQ(Hub().FreeLuckyDrawRefillTicket().ToLong(), 1);
  EXPECT_EQ(Hub().LastFreeLuckyDrawTicketRefilledTicks().ToLong() / core::TimeSpan::kTicksPerMinute,
            At(2030, 5, 1, 12, 0).ticks / core::TimeSpan::kTicksPerMinute);
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawButtonNewImage"))) << "taken for today";

  // Its button opens the entry again, now with 3 coins; yes saves the whole game and leaves.
  TapDialog();

  EXPECT_EQ(DialogText(), EnterText(3, 1));
  TapDialog();
  const save::KelmoSaveData2 saved = save::SaveLoadManager::LoadKelmoSaveData2();
  EXPECT_EQ(saved.freeLuckyDrawTicket.ToLong(), 3) << "the coins are in the save the machine reads";
  EXPECT_EQ(saved.freeLuckyDrawRefillTicket.ToLong(), 1);
  ASSERT_TRUE(saved.kelmoLevelList);
  EXPECT_EQ(saved.kelmoLevelList->size(), 1u) << "the merge since the last save is kept";
  ExpectSceneRequested();
}

// --- already taken today, offline, refusals, a failed save ---

class TakenToday : public LuckyDrawJourney {
 protected:
  TakenToday() : LuckyDrawJourney(Taken(), kNoon) {}
  static PreparedSave Taken() {
    PreparedSave save = Board(8, 1);
    save.record.lastFreeLuckyDrawTicketRefilledTicks = core::QelLong(At(2030, 5, 1, 0, 30).ticks);
    return save;
  }
};

TEST_F(TakenToday, TheDialogNamesTheNextUtcMidnightInLocalTime) {
  ReachBoardAndClock();
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawButton"))) << "open at start-up";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawGuideArrow"))) << "quietly, without the arrow";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawButtonNewImage")));
  TapLuckyDrawButton();
  TapDialog();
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
  EXPECT_EQ(text, Localized("\\무료 야옹뽑기 코인을 받을 수 없습니다.\\n\\n오늘은 이미 받았습니다.\\n\\n{0} 이후 다시 "
                            "받을 수 있습니다.",
                            {"2030/05/02 09:00:00"}));
  TapDialog();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 0);
  EXPECT_EQ(Hub().LastFreeLuckyDrawTicketRefilledTicks().ToLong(), At(2030, 5, 1, 0, 30).ticks);
}

class OfflineVisit : public LuckyDrawJourney {
 protected:
  OfflineVisit() : LuckyDrawJourney(Board(8, 1), kOffline) {
    kelmo::test::ExpectLog(QStringLiteral("Replied NTP packet"));
  }
};

TEST_F(OfflineVisit, TheGuideEndsInTheNoInternetDialogAndGrantsNothing) {
  ReachBoardAndClock(platform::NetworkTimeQueryState::Error);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawButtonNewImage"))) << "no clock, no badge";
  TapLuckyDrawButton();
  TapDialog();
  TapDialog();
  // The clock asks once more; when it fails again the no-internet dialog says why.
  const QString noInternet = Localized(
      "\\무료 야옹뽑기 코인을 받을 수 없습니다.\\n\\n무료 야옹뽑기 코인을 받기 위해서는 인터넷 연결이 필요합니다.");
  WaitAtWallPace([&] { return DialogText() == noInternet; }, "the no-internet dialog");
  TapDialog();
  EXPECT_FALSE(Util().CheckFreeTicketInProgress());
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 0);
  EXPECT_EQ(Hub().LastFreeLuckyDrawTicketRefilledTicks().ToLong(), 0);
}

class WithCoins : public LuckyDrawJourney {
 protected:
  WithCoins() : LuckyDrawJourney(Coins(), kNoon) {}
  static PreparedSave Coins() {
    PreparedSave save = Board(8, 1);
    save.record.freeLuckyDrawTicket = core::QelLong(2);
    save.record.platedRiceQelUInt128List = std::vector<core::QelUInt128>{core::QelUInt128(core::UInt128(500))};
    return save;
  }
  void Enter() {
    TapLuckyDrawButton();
    TapDialog();
  }
};

TEST_F(WithCoins, WaitingPlatesThenStainsRefuseTheEntry) {
  ReachBoardAndClock();
  Enter();
  EXPECT_EQ(DialogText(), Localized("\\야옹뽑기장으로 입장하기 전에 접시에 올려져 있는 것을 모두 받아야 합니다."));
  TapDialog();
  QQuickItem* plate = driver.Find(QStringLiteral("platedReward"));
  ASSERT_TRUE(plate);
  driver.TapAt(plate->mapToScene(QPointF(plate->width() / 2, plate->height() / 2)));
  driver.Advance(2);
  ASSERT_TRUE(Hub().GetPlatedRewardList().empty());

  auto* stains = board::StainSpawner::Instance.Get();
  ASSERT_TRUE(stains);
  stains->SpawnStainConditional();
  driver.Advance(0.5);
  ASSERT_GT(stains->SpawnedStainCount(), 0);
  Enter();
  EXPECT_EQ(DialogText(), Localized("\\야옹뽑기장으로 입장하기 전에 물방울 청소를 끝내야 합니다."));
  TapDialog();
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene")));
}

class CoinsOnly : public LuckyDrawJourney {
 protected:
  CoinsOnly() : LuckyDrawJourney(Coins(), kNoon) {}
  static PreparedSave Coins() {
    PreparedSave save = Board(8, 1);
    save.record.freeLuckyDrawTicket = core::QelLong(2);
    return save;
  }
};

TEST_F(CoinsOnly, AFailedSaveStaysOnTheBoardWithTheWritersDialog) {
  kelmo::test::ExpectLog(QStringLiteral("Writing to disk failed!!!"));
  kelmo::test::ExpectLog(QStringLiteral("Cannot write"));
  ReachBoardAndClock();
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));
  TapLuckyDrawButton();
  TapDialog();
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene"))) << "the board stays";
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
  EXPECT_FALSE(driver.Find(QStringLiteral("luckyDrawScene"))) << "no scene change after a failed save";
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 2) << "nothing spent";
}

// --- the lucky-draw shop, in Korean past level 55 ---

class KoreanShop : public LuckyDrawJourney {
 protected:
  explicit KoreanShop(const PreparedSave& save) : LuckyDrawJourney(save, kNoon) {}
  static PreparedSave Korean(int itemCount, int capacity) {
    PreparedSave save;
    save.Items(56, 1);
    if (itemCount > 1) save.Items(3, itemCount - 1);
    save.record.languageCode = core::KelmoLanguageCode::Ko;
    save.record.maxSpawnCount = core::QelLong(capacity);
    return save;
  }
  QQuickItem* Cell(int displayIndex) { return driver.Find(QStringLiteral("luckyDrawShopCell%1").arg(displayIndex)); }
  shop::LuckyDrawShopEntry& Entry(int displayIndex) {
    QQuickItem* cell = Cell(displayIndex);
    auto* entry = cell ? cell->findChild<shop::LuckyDrawShopEntry*>() : nullptr;
    if (!entry) throw std::runtime_error("no shop cell " + std::to_string(displayIndex));
    return *entry;
  }
  void TapCell(int displayIndex) {
    QQuickItem* cell = Cell(displayIndex);
    ASSERT_TRUE(cell);
    driver.TapAt(cell->mapToScene(QPointF(cell->width() / 2, 40)));
    driver.Advance(0.5);
  }
  void TapDoubleTicket(int displayIndex) {
    QQuickItem* cell = Cell(displayIndex);
    ASSERT_TRUE(cell);
    QQuickItem* button = nullptr;
    for (QQuickItem* child : cell->findChildren<QQuickItem*>())
      if (child->objectName() == QStringLiteral("luckyDrawShopDoubleTicketButton")) button = child;
    ASSERT_TRUE(button && button->isVisible());
    driver.TapAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    driver.Advance(0.5);
  }
  // The cells of the open shop, shown or scrolled away.
  int CellCount() {
    shop::LuckyDrawShopPopup* popup = Util().ShopPopup();
    return popup ? static_cast<int>(popup->Entries().size()) : 0;
  }
  shop::ShopProductLuckyDrawStatEntry& Stat() {
    auto* stat = driver.Find(QStringLiteral("luckyDrawStatEntry"))->findChild<shop::ShopProductLuckyDrawStatEntry*>();
    if (!stat) throw std::runtime_error("no stat row");
    return *stat;
  }
  void OpenShop() {
    TapLuckyDrawButton();
    ASSERT_TRUE(driver.IsShown(QStringLiteral("luckyDrawShopGroup"))) << "the machine-or-shop choice";
    driver.Tap(QStringLiteral("luckyDrawShopButton"));
    driver.Advance(0.6);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("luckyDrawShopPopup")));
  }
};

class NewKoreanShop : public KoreanShop {
 protected:
  NewKoreanShop() : KoreanShop(Korean(1, 60)) {}
};

TEST_F(NewKoreanShop, WelcomesOnceThenAFreeRefillShowsFortyCellsAndBuyAllCostsForty) {
  ReachBoardAndClock();
  TapLuckyDrawButton();
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawShopGroup")));
  TapLuckyDrawButton();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawShopGroup"))) << "the button toggles the choice";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));

  OpenShop();
  // Never welcomed: the information opens by itself, and its OK leads to the gift.
  EXPECT_EQ(DialogText(), Localized("\\$야옹뽑기 상점 설명 본문$"));
  TapDialog();
  EXPECT_EQ(DialogText(), Localized("\\야옹뽑기 상점에 처음 오신 것을 환영하는 의미로 선물을 드릴게요!"));
  TapDialog();
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 100);
  EXPECT_EQ(Hub().FreeLuckyDrawRefillTicket().ToLong(), 100);
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("100")));
  TapDialog();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));

  // A second look at the information only closes it.
  driver.Tap(QStringLiteral("luckyDrawInfoButton"));
  driver.Advance(0.5);
  TapDialog();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 100) << "the gift is given once";

  // No stock yet: an empty shop whose refill is free.
  EXPECT_EQ(CellCount(), 0);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawPurchaseAllButton")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawRefillPrice")));
  driver.Tap(QStringLiteral("luckyDrawResetButton"));
  driver.Advance(0.5);
  TapDialog();
  driver.Advance(0.5);
  EXPECT_EQ(CellCount(), 40);
  EXPECT_EQ(Hub().FreeLuckyDrawRefillTicket().ToLong(), 100) << "a refill of nothing costs nothing";
  EXPECT_EQ(Stat().RefillPrice(), 1);
  EXPECT_EQ(Stat().PurchaseAllPrice(), 40);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("luckyDrawPurchaseAllButton")));
  const auto stock = Hub().LuckyDrawShopSaveData();
  ASSERT_TRUE(stock && stock->drawBallType);
  int ticketCoins = 0;
  for (size_t i = 0; i < stock->drawBallType->size(); ++i) {
    if ((*stock->drawBallType)[i].ToLong() == static_cast<int64_t>(DrawBallRewardType::FreeLuckyDrawTicket)) {
      EXPECT_EQ((*stock->drawBallArg3)[i].ToUInt128(), core::UInt128(1)) << "the shop's coin balls hold one";
      ++ticketCoins;
    }
    if ((*stock->drawBallType)[i].ToLong() == static_cast<int64_t>(DrawBallRewardType::Kelmo)) {
      EXPECT_LE((*stock->drawBallArg1)[i].ToInt(), shop::MaxDrawBallKelmoLevel);
      EXPECT_GE((*stock->drawBallArg1)[i].ToInt(), 1);
    }
  }

  driver.Tap(QStringLiteral("luckyDrawPurchaseAllButton"));
  driver.Advance(0.5);
  EXPECT_EQ(DialogText(), Localized("\\야옹뽑기 상점 상품을 모두 구입하시겠습니까?"));
  TapDialog();
  driver.Advance(1);
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 100 - 40 + ticketCoins);
  for (int i = 0; i < 40; ++i)
    EXPECT_FALSE(Entry(i).IsInteractable()) << i;
  EXPECT_EQ(Stat().PurchaseAllPrice(), 0);
  EXPECT_EQ(Stat().RefillPrice(), 0) << "a sold-out shop refills for nothing";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawPurchaseAllButton")));
  EXPECT_TRUE(
      std::ranges::all_of(*Hub().LuckyDrawShopSaveData()->drawn, [](core::QelInt d) { return d.ToInt() == 1; }));
}

class StockedKoreanShop : public KoreanShop {
 protected:
  StockedKoreanShop() : KoreanShop(Stocked()) {}
  // Seven balls on a full board of four: items of levels 128 (a stock from before the cap) and 30,
  // rice, gems of 7 and 3, a coin and a reset coin.
  static PreparedSave Stocked() {
    PreparedSave save = Korean(4, 4);
    save.record.checkLuckyDrawShopWelcomed = true;
    save.record.freeLuckyDrawTicket = core::QelLong(5);
    save.record.freeLuckyDrawDoubleTicket = core::QelLong(1);
    save.record.freeLuckyDrawGemMultiplier = core::QelLong(2);
    auto stock = std::make_shared<shop::LuckyDrawMachineSaveData>();
    struct Ball {
      DrawBallRewardType type;
      int level;
      int64_t amount;
    };
    const Ball balls[] = {{DrawBallRewardType::Gem, 0, 3},
                          {DrawBallRewardType::Kelmo, 30, 0},
                          {DrawBallRewardType::FreeLuckyDrawTicket, 0, 1},
                          {DrawBallRewardType::Gem, 0, 7},
                          {DrawBallRewardType::Rice, 0, 1000},
                          {DrawBallRewardType::Kelmo, 128, 0},
                          {DrawBallRewardType::FreeLuckyDrawRefillTicket, 0, 1}};
    stock->drawBallType.emplace();
    stock->drawBallArg1.emplace();
    stock->drawBallArg2.emplace();
    stock->drawBallArg3.emplace();
    stock->drawn.emplace();
    for (const Ball& b : balls) {
      stock->drawBallType->emplace_back(static_cast<int64_t>(b.type));
      stock->drawBallArg1->emplace_back(b.level);
      stock->drawBallArg2->emplace_back(0);
      stock->drawBallArg3->emplace_back(b.amount);
      stock->drawn->emplace_back(0);
    }
    save.record.luckyDrawShopSaveData = stock;
    return save;
  }
};

TEST_F(StockedKoreanShop, CellsPayTheirPrizeAFullBoardRefusesAnItemAndTheDoubleTicketRepeats) {
  ReachBoardAndClock();
  OpenShop();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog"))) << "welcomed before";
  ASSERT_EQ(CellCount(), 7);
  // Items first, highest level first; a stored level above the top row sells the top row's item.
  EXPECT_EQ(Entry(0).Text(), QStringLiteral("Lv.121"));
  EXPECT_EQ(Entry(1).Text(), QStringLiteral("Lv.30"));
  EXPECT_EQ(Entry(2).RewardType(), DrawBallRewardType::Rice);
  EXPECT_EQ(Entry(3).RewardAmount(), core::UInt128(7));
  EXPECT_EQ(Entry(4).RewardAmount(), core::UInt128(3));
  EXPECT_EQ(Stat().PurchaseAllPrice(), 7);
  EXPECT_EQ(Stat().RefillPrice(), 1);

  // A gem cell of 7 with the multiplier 2 adds 14 for one coin; only the first gem cell offers a repeat.
  const core::UInt128 gems = Hub().Gem();
  TapCell(3);
  EXPECT_EQ(Hub().Gem(), gems + core::UInt128(14));
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 4);
  EXPECT_FALSE(Entry(3).IsInteractable());
  EXPECT_TRUE(Entry(3).DoubleTicketButton());
  EXPECT_EQ(Stat().PurchaseAllPrice(), 6);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawCoinCount")));
  TapCell(4);
  EXPECT_FALSE(Entry(4).DoubleTicketButton()) << "not the first gem cell";
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 3);

  // The board is full: an item cell warns and charges nothing.
  ASSERT_FALSE(Hub().CanSpawnKelmo(true));
  TapCell(0);
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 3);
  EXPECT_TRUE(Entry(0).IsInteractable());
  EXPECT_EQ(Hub().SpawnCount(), 4);

  // The double ticket repeats the first gem cell for a coin and the ticket.
  const core::UInt128 before = Hub().Gem();
  TapDoubleTicket(3);
  EXPECT_EQ(DialogText(), Localized("\\야옹뽑기 또받기 쿠폰을 사용하여 방금 뽑았던 것을 한번 더 받으시겠습니까?"));
  TapDialog();
  EXPECT_EQ(Hub().Gem(), before + core::UInt128(14));
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 2);
  EXPECT_EQ(Hub().FreeLuckyDrawDoubleTicket().ToLong(), 0);
  // Without a double ticket left it refuses and gives nothing.
  TapDoubleTicket(3);
  TapDialog();
  EXPECT_EQ(Hub().Gem(), before + core::UInt128(14));
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), 2);
}

}  // namespace
