// The shop as a player meets it: buying board capacity with rice and keeping it after a restart, a
// toast when the rice runs short, a buy button held down until it buys every frame, the second line
// bought once the first is fast, the free gift and its wait, and the spawn-level tip closed for good.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "shell/message/ShortMessage.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopProductEntry.h"
#include "shop/popup/ShopProductNonpurchaseButton.h"
#include "shop/products/ShopProductRules.h"
#include "support/PreparedSave.h"
#include "support/RestartJourney.h"

namespace {

using core::ShopProductType;
using shop::ShopPopup;
using shop::ShopProductEntry;

// A player part of the way in: some rice, an empty board whose capacity is still 3.
class ShopJourney : public kelmo::test::RestartJourney {
 protected:
  void Prepare(core::UInt128 rice, const std::function<void(kelmo::test::PreparedSave&)>& more = {}) {
    kelmo::test::PreparedSave save;
    save.Items(1, 1);
    save.record.riceQelUInt128 = core::QelUInt128(rice);
    if (more) more(save);
    save.WriteInto(DataFolder());
  }
  void StartOnBoard() {
    Start();
    driver->Advance(0.5);
  }

  static board::IKelmoSpawner& Hub() {
    board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  ShopPopup& Shop() const {
    QQuickItem* root = driver->Find(QStringLiteral("Shop Popup"));
    auto* shop = root ? root->findChild<ShopPopup*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!shop) throw std::runtime_error("no shop popup in the scene");
    return *shop;
  }
  // The shown row of that kind on the tab.
  ShopProductEntry* RowOf(ShopPopup::Tab tab, ShopProductType type) const {
    for (const QPointer<ShopProductEntry>& row : Shop().Rows(tab))
      if (row && row->RowActive() && row->ProductType() == type) return row;
    return nullptr;
  }
  static QQuickItem* ButtonOf(ShopProductEntry* row) {
    auto* item = qobject_cast<QQuickItem*>(row->parent());
    return item ? item->findChild<QQuickItem*>(QStringLiteral("Shop Product Nonpurchase Button")) : nullptr;
  }
  // Where a finger lands on the row's buy button; looking first lays the lists out.
  QPointF CentreOf(QQuickItem* item) const {
    if (!driver->IsShown(item)) throw std::runtime_error("the row's button is not shown");
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }
  void OpenShop() {
    driver->Tap(QStringLiteral("Shop Button"));
    driver->Advance(0.5);
  }
};

TEST_F(ShopJourney, CapacityCostsTheShownRiceRaisesTheBadgeAndStaysAfterARestart) {
  Prepare(core::UInt128(1'000'000));
  StartOnBoard();
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("/3")));
  OpenShop();
  ASSERT_TRUE(driver->IsShown(QStringLiteral("Item Shop Product Entry Parent")));
  ShopProductEntry* row = RowOf(ShopPopup::ItemTab, ShopProductType::maxSpawnCount);
  ASSERT_NE(row, nullptr) << "a new board offers more capacity";
  EXPECT_EQ(row->Product().oldValue.ToLong(), 3);
  const QString shownPrice = row->ProductPrice();
  const core::UInt128 price = shop::ShopProductRules::RicePrice(row->Product());
  EXPECT_EQ(shownPrice.toStdString(), price.ToString()) << "a small price is shown whole";
  const core::UInt128 before = Hub().Rice();

  driver->TapAt(CentreOf(ButtonOf(row)));
  driver->Advance(0.3);
  EXPECT_EQ(Hub().Rice(), before - price);
  EXPECT_EQ(Hub().MaxSpawnCount(), 4);
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("/4")));
  row = RowOf(ShopPopup::ItemTab, ShopProductType::maxSpawnCount);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Product().oldValue.ToLong(), 4) << "the next step takes its place";

  driver->Tap(QStringLiteral("Close Button"));
  driver->Advance(0.3);
  EXPECT_FALSE(driver->IsShown(QStringLiteral("Item Shop Product Entry Parent")));
  EXPECT_FALSE(Hub().IsBigPopupOpened());
  Quit();

  StartOnBoard();
  EXPECT_EQ(Hub().MaxSpawnCount(), 4);
  OpenShop();
  row = RowOf(ShopPopup::ItemTab, ShopProductType::maxSpawnCount);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Product().oldValue.ToLong(), 4);
  // The back key closes the shop too.
  driver->Key(Qt::Key_Escape);
  driver->Advance(0.3);
  EXPECT_FALSE(driver->IsShown(QStringLiteral("Item Shop Product Entry Parent")));
}

TEST_F(ShopJourney, WithoutRiceTheButtonOnlyToasts) {
  Prepare(core::UInt128(0));
  StartOnBoard();
  OpenShop();
  ShopProductEntry* row = RowOf(ShopPopup::ItemTab, ShopProductType::maxSpawnCount);
  ASSERT_NE(row, nullptr);
  driver->TapAt(CentreOf(ButtonOf(row)));
  driver->Advance(0.3);
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("Not enough energy.")));
  EXPECT_EQ(Hub().MaxSpawnCount(), 3);
  // The board's one Kelmo earns a little meanwhile; nothing was taken.
  EXPECT_LT(Hub().Rice(), shop::ShopProductRules::RicePrice(row->Product()));
  EXPECT_GT(Hub().Rice(), core::UInt128(0));
  EXPECT_EQ(RowOf(ShopPopup::ItemTab, ShopProductType::maxSpawnCount)->Product().oldValue.ToLong(), 3);
}

TEST_F(ShopJourney, AHeldButtonBuysAtOneAndAHalfAndTwoSecondsThenFasterUntilEveryFrameAndNotOnRelease) {
  // Rice for a whole ladder of refill steps.
  Prepare(core::UInt128(1) << 100);
  StartOnBoard();
  OpenShop();
  ShopProductEntry* row = RowOf(ShopPopup::ItemTab, ShopProductType::gatherRefillUsec);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->shopProductNonpurchaseButton, nullptr);
  // Every purchase rebuilds the tab; the press and the release show on the button.
  std::vector<double> buys;
  double pressedAt = -1;
  double releasedAt = -1;
  // A purchase may rebuild more than once; one frame holds at most one purchase.
  QObject::connect(&Shop(), &ShopPopup::tabChanged, [&] {
    if (buys.empty() || buys.back() != engine::Time::time) buys.push_back(engine::Time::time);
  });
  QObject::connect(row->shopProductNonpurchaseButton, &shop::ShopProductNonpurchaseButton::downChanged,
                   [&] { (row->shopProductNonpurchaseButton->Down() ? pressedAt : releasedAt) = engine::Time::time; });
  const int64_t refillBefore = Hub().GetGatherButtonGatherRefillUsec(0);

  driver->HoldAt(CentreOf(ButtonOf(row)), 4.0);
  driver->Advance(0.5);
  ASSERT_GE(pressedAt, 0);
  ASSERT_GT(releasedAt, pressedAt);
  ASSERT_GE(buys.size(), 10u);
  const double frame = driver::Driver::kFrameSeconds;
  std::vector<double> held;
  for (double t : buys)
    held.push_back(t - pressedAt);
  EXPECT_NEAR(held[0], 1.5, 2 * frame) << "the first repeat";
  EXPECT_NEAR(held[1], 2.0, 2 * frame) << "half a second later";
  EXPECT_LE(buys.back(), releasedAt) << "the release buys nothing more";
  // From 3.75 s on, one buy every frame.
  const auto late = std::ranges::find_if(held, [](double t) { return t > 3.8; });
  ASSERT_NE(late, held.end());
  for (auto it = late; std::next(it) != held.end(); ++it)
    EXPECT_LE(*std::next(it) - *it, frame * 1.5);
  // Before it, the gaps shrink tier by tier and never fall under the tier's interval.
  for (size_t i = 1; i < held.size(); ++i) {
    const double gap = held[i] - held[i - 1];
    const double least = held[i] < 2.25 ? 0.5 : held[i] < 3.0 ? 0.25 : held[i] < 3.75 ? 0.125 : 0;
    EXPECT_GE(gap, least - frame / 2) << "buy " << i << " at " << held[i] << " s";
  }
  EXPECT_LT(Hub().GetGatherButtonGatherRefillUsec(0), refillBefore) << "the purchases took effect";
}

TEST_F(ShopJourney, AShortHoldBuysOnceOnRelease) {
  Prepare(core::UInt128(1) << 100);
  StartOnBoard();
  OpenShop();
  ShopProductEntry* row = RowOf(ShopPopup::ItemTab, ShopProductType::maxSpawnCount);
  ASSERT_NE(row, nullptr);
  driver->HoldAt(CentreOf(ButtonOf(row)), 1.4);
  driver->Advance(0.3);
  EXPECT_EQ(Hub().MaxSpawnCount(), 4);
}

TEST_F(ShopJourney, AFastFirstLineAtSpawnLevelTwoOffersTheSecondLineWhichOpensFull) {
  Prepare(core::UInt128(1) << 80, [](kelmo::test::PreparedSave& save) {
    save.Items(2, 1);
    // Line 1 refills every millisecond and spawns level 2.
    save.record.coreList->at(0) = board::KelmoCoreData{3, 3, 0, 1000, 1, 2, false};
  });
  StartOnBoard();
  ASSERT_FALSE(Hub().IsGatherButtonAtLeastCoreCount(2));
  OpenShop();
  ShopProductEntry* row = RowOf(ShopPopup::ItemTab, ShopProductType::maxGatherStored2);
  ASSERT_NE(row, nullptr) << "line 2's stock row";
  EXPECT_TRUE(row->ProductDesc().startsWith(
      QString::fromStdString(core::LocalizedTextUtil::Localized("\\coreIndexPrefix", {2}))))
      << row->ProductDesc().toStdString();
  driver->TapAt(CentreOf(ButtonOf(row)));
  driver->Advance(0.5);
  EXPECT_TRUE(Hub().IsGatherButtonAtLeastCoreCount(2));
  const int64_t stock = Hub().GetGatherButtonMaxGatherStored(1);
  EXPECT_GT(stock, 0);
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(1), stock) << "the new line starts full";
}

TEST_F(ShopJourney, TheGiftPaysAGemAndCountsDownAcrossARestartAndTheBigVideoPaysFiftyAfterItsAd) {
  Prepare(core::UInt128(0), [](kelmo::test::PreparedSave& save) { save.Items(10, 1); });
  StartOnBoard();
  OpenShop();
  driver->Tap(QStringLiteral("Gem Shop Tab"));
  driver->Advance(0.3);
  const auto& rows = Shop().Rows(ShopPopup::GemTab);
  ASSERT_EQ(rows.size(), 4u);
  ShopProductEntry* gift = rows[0];
  ASSERT_EQ(gift->ProductType(), ShopProductType::free);
  EXPECT_TRUE(gift->NewImageVisible()) << "a gift waiting wears the badge";
  const core::UInt128 gems = Hub().Gem();

  driver->TapAt(CentreOf(ButtonOf(gift)));
  driver->WaitFor(QStringLiteral("dialogClaimButton"), 120);
  driver->Advance(0.4);
  driver->Tap(QStringLiteral("dialogClaimButton"));
  driver->Advance(3);
  EXPECT_EQ(Hub().Gem(), gems + core::UInt128(1));
  EXPECT_TRUE(gift->OnCooltime());
  EXPECT_FALSE(gift->NewImageVisible());
  EXPECT_TRUE(gift->ProductPrice().contains(QStringLiteral("00:09:5"))) << gift->ProductPrice().toStdString();
  Quit();

  StartOnBoard();
  OpenShop();
  ASSERT_EQ(Shop().LastTabIndex(), ShopPopup::ItemTab) << "the last tab is not saved";
  driver->Tap(QStringLiteral("Gem Shop Tab"));
  driver->Advance(1.2);
  gift = Shop().Rows(ShopPopup::GemTab)[0];
  EXPECT_TRUE(gift->OnCooltime()) << "the wait survives the restart";
  EXPECT_TRUE(gift->ProductPrice().contains(QStringLiteral("00:0"))) << gift->ProductPrice().toStdString();
  driver->TapAt(CentreOf(ButtonOf(gift)));
  driver->Advance(0.3);
  EXPECT_TRUE(driver->IsTextVisible(
      QString::fromStdString(core::LocalizedTextUtil::Localized("\\다시 사용하기 위해 잠시 기다려야 합니다."))));

  // The toast goes; the big video, which pays ten times the video gems below level 25, plays the
  // stand-in ad of this computer first and pays nothing before it ends.
  driver->Advance(4);
  ShopProductEntry* bigVideo = nullptr;
  for (const QPointer<ShopProductEntry>& row : Shop().Rows(ShopPopup::GemTab))
    if (row && shop::ShopProductRules::IsBigGemRewardVideo(row->Product())) bigVideo = row;
  ASSERT_NE(bigVideo, nullptr);
  EXPECT_TRUE(bigVideo->RibbonVisible());
  EXPECT_EQ(shop::ShopProductRules::RewardVideoFinalRewardGem(bigVideo->Product(), Hub()), 50);
  const core::UInt128 before = Hub().Gem();
  driver->TapAt(CentreOf(ButtonOf(bigVideo)));
  driver->Advance(0.5);
  EXPECT_TRUE(driver->IsShown(QStringLiteral("localAdOverlay")));
  EXPECT_EQ(Hub().Gem(), before);

  // Watched to the end and closed, the video hands its 50 gems to the claim dialog.
  driver->Advance(5.2);
  driver->Tap(QStringLiteral("adCloseButton"));
  driver->WaitFor(QStringLiteral("dialogClaimButton"), 120);
  EXPECT_EQ(Hub().Gem(), before) << "nothing is paid before the claim";
  driver->Advance(0.4);
  driver->Tap(QStringLiteral("dialogClaimButton"));
  driver->Advance(3);
  EXPECT_EQ(Hub().Gem(), before + core::UInt128(50));
  EXPECT_TRUE(bigVideo->OnCooltime());
}

TEST_F(ShopJourney, TheSpawnLevelTipNamesTheLevelToReachAndOnceClosedStaysClosedAfterARestart) {
  Prepare(core::UInt128(0), [](kelmo::test::PreparedSave& save) {
    // Line 1 spawns level 2; its next step (to level 3) waits for a level-7 Kelmo, and the best so far is 5.
    save.Items(5, 1);
    save.record.coreList->at(0) = board::KelmoCoreData{3, 3, 0, 20'000'000, 1, 2, false};
  });
  StartOnBoard();
  OpenShop();
  EXPECT_EQ(RowOf(ShopPopup::ItemTab, ShopProductType::spawnKelmoLevel), nullptr) << "the step is not for sale yet";
  const QString tip = QString::fromStdString(core::LocalizedTextUtil::Localized(
      "\\다음 생성 켈모 레벨 업그레이드는 레벨 {0} 켈모을 얻은 후 가능합니다.", {7}));
  EXPECT_TRUE(driver->IsTextVisible(tip));
  driver->Tap(QStringLiteral("Shop Product Tip Close Button"));
  driver->Advance(0.3);
  EXPECT_FALSE(driver->IsTextVisible(tip));
  const auto& hidden = Hub().HideTipKeys();
  EXPECT_EQ(std::ranges::count_if(
                hidden, [](const std::string& key) { return key.starts_with("nextSpawnKelmoLevelConditionTip"); }),
            1);
  Quit();

  StartOnBoard();
  OpenShop();
  EXPECT_FALSE(driver->IsTextVisible(tip)) << "a closed tip never comes back";
}

}  // namespace
