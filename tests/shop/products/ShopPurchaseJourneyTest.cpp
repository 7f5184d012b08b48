// Purchases on the real game, started on a prepared save with pinned tables: what each kind takes,
// logs and changes, its refusals, and the dialogs it goes through, tapped as a player taps them.
#include <limits>

#include "ShopJourney.h"
#include "board/features/IFeverManager.h"
#include "board/features/IPlatedReward.h"
#include "core/storage/KelmoApplication.h"
#include "core/text/FontManager.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "shell/skin/SkinManager.h"
#include "shop/products/ShopCatalog.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchase.h"
#include "shop/products/ShopPurchaseParts.h"

namespace shop::test {
namespace {

using core::UInt128;
using Type = online::KelmoLogEntry::Type;

// Items of levels 10 down to 4 (fever and the lucky draw open), 5,000 rice and 100 gems.
kelmo::test::PreparedSave Wallet(uint64_t rice = 5'000, uint64_t gems = 100) {
  // The defaults leave room for several pinned purchases: 100 + 300 + 400 rice out of 5,000, or
  // one legend recipe for all 100 gems. Tests that need another wallet change it through Hub().
  kelmo::test::PreparedSave save;
  for (int level : {10, 9, 8, 7, 6, 4})
    save.Items(level, 1, 100);
  save.record.maxSpawnCount = 10;
  save.record.riceQelUInt128 = UInt128(rice);
  save.record.freeGemQelUInt128 = UInt128(gems);
  return save;
}

void PinUpgrades(ShopTables& tables) {
  // Rows read old value, new value, rice price and, where given, gem price: {10, 11, 100} raises
  // 10 to 11 for 100 rice, and {1, 2, 0, 35, 0} raises level 1 to 2 for 35 gems. The tests below
  // rest on these figures, not on the shipped prices.
  tables.Steps("maxSpawnCount", {{10, 11, 100}, {11, 12, 200}})
      .Steps("videoAdRewardAmount", {{5, 6, 300}})
      .Steps("gatherRefillUsec", {{20'000'000, 1'000'000, 400}})
      .Steps("maxGatherStored2", {{0, 4, 10}})
      .Steps("spawnKelmoLevel", {{1, 2, 0, 35, 0}})
      .Steps("legendKelmo", {{1, 1, 0, 100}});
}

class PurchaseJourney : public ShopJourney {
 protected:
  // The tables and the save go to the base before a test body runs, so a test finds its steps and
  // wallet ready. Without an argument the fixture starts on the default wallet, as the video tests
  // do.
  explicit PurchaseJourney(const kelmo::test::PreparedSave& save = Wallet()) : ShopJourney(PinUpgrades, save) {}
};

TEST_F(PurchaseJourney, ARiceUpgradeTakesThePriceLogsItAndAppliesTheStep) {
  struct Case {
    const char* upgrade;
    int64_t oldValue;
    Type log;
    std::function<int64_t()> value;
  };
  const Case cases[] = {
      {"maxSpawnCount", 10, Type::RiceSubtractMaxSpawnCount, [] { return Hub().MaxSpawnCount(); }},
      {"videoAdRewardAmount", 5, Type::RiceSubtractVideoAdRewardAmount,
       [] { return Hub().VideoAdRewardGem().ToLong(); }},
      {"gatherRefillUsec", 20'000'000, Type::RiceSubtractGatherRefillUsec,
       [] { return Hub().GetGatherButtonGatherRefillUsec(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upgrade);
    TestRow row(Step(c.upgrade, c.oldValue));
    const UInt128 before = Hub().Rice();
    const UInt128 price = ShopProductRules::RicePrice(row.product);
    ShopPurchase::OpenOneTime(row, true);
    EXPECT_EQ(Hub().Rice(), before - price);
    EXPECT_EQ(c.value(), row.product.newValue.ToLong());
    const auto log = LastLogEntries(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].type, static_cast<int>(c.log));
    EXPECT_EQ(log[0].arg1, row.product.id.ToInt());
    EXPECT_EQ(log[0].arg2, static_cast<int64_t>(price.s0));
    EXPECT_EQ(row.itemTabs, 1);
  }
  // The shorter refill period also cut the wait already running.
  EXPECT_LE(Hub().GetGatherButtonGatherRefillRemainUsec(0), 1'000'000);
  // The next capacity step is now on offer.
  const auto next = ShopCatalog::GatherItemShopProduct(QStringLiteral("maxSpawnCount"), 0, Hub().MaxSpawnCount());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->oldValue.ToLong(), 11);
}

TEST_F(PurchaseJourney, TooLittleRiceShowsTheToastAndChangesNothing) {
  // One short of the 100 that the step costs.
  Hub().SetRice(UInt128(99));
  TestRow row(Step("maxSpawnCount", 10));
  // Flushed before both counts, so that entries still waiting from earlier are in the first and
  // one written by the refused purchase would show in the second.
  online::KelmoLogManager::Instance->Flush();
  const int logged = online::KelmoLogManager::Count();
  ShopPurchase::OpenOneTime(row, true);
  driver.Advance(0.2);
  EXPECT_EQ(ToastText(), Localized("\\에너지가 부족합니다."));
  EXPECT_EQ(Hub().Rice(), UInt128(99));
  EXPECT_EQ(Hub().MaxSpawnCount(), 10);
  EXPECT_EQ(row.itemTabs, 0);
  online::KelmoLogManager::Instance->Flush();
  EXPECT_EQ(online::KelmoLogManager::Count(), logged);
}

TEST_F(PurchaseJourney, TheFirstStockOfAnUnusedLineOpensTheLine) {
  ASSERT_FALSE(Hub().IsGatherButtonAtLeastCoreCount(2));
  TestRow row(Step("maxGatherStored2", 0));
  ShopPurchase::OpenOneTime(row, true);
  driver.Advance(0.5);
  EXPECT_TRUE(Hub().IsGatherButtonAtLeastCoreCount(2));
  EXPECT_EQ(Hub().GetGatherButtonMaxGatherStored(1), 4);
  EXPECT_EQ(LastLogEntries(1)[0].type, static_cast<int>(Type::RiceSubtractMaxGatherStored2));
}

TEST_F(PurchaseJourney, AHalfPriceTicketBuysTheSpawnLevelForHalfAfterTheWarning) {
  Hub().SetSpawnKelmoLevelHalfPriceTicket(3);
  TestRow row(Step("spawnKelmoLevel", 1));
  ShopPurchase::OpenOneTime(row, true);
  const QString offer = DialogMessage();
  // Both prices are named: half of 35 is 17.5, taken as 17, beside the full 35.
  EXPECT_TRUE(offer.contains(QStringLiteral("17")) && offer.contains(QStringLiteral("35"))) << offer.toStdString();
  TapDialog("dialogButton1");
  // Line 1 still makes level 1: the player is warned that the rice tab goes.
  EXPECT_EQ(
      DialogMessage(),
      Localized("\\생성 켈모을 업그레이드 하는 경우, 상점의 밥풀뭉치 탭이 사라집니다.\\n그래도 진행하시겠습니까?"));
  TapDialog("dialogButton1");
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  // 100 - 17 = 83 gems are left and one of the three tickets is used up. The log carries the price
  // paid, 17, and not the list price.
  EXPECT_EQ(Hub().Gem(), UInt128(100 - 17));
  EXPECT_EQ(Hub().SpawnKelmoLevelHalfPriceTicket().ToLong(), 2);
  EXPECT_EQ(Hub().GetGatherButtonSpawnKelmoLevel(0), 2);
  const auto log = LastLogEntries(1);
  EXPECT_EQ(log[0].type, static_cast<int>(Type::GemSubtractSpawnKelmoLevelUpgrade));
  EXPECT_EQ(log[0].arg1, 2);
  EXPECT_EQ(log[0].arg2, 17);
  EXPECT_EQ(row.reopened, 1);

  // A line-7 step logs the seventh line's code; without tickets there is no dialog.
  Hub().SetSpawnKelmoLevelHalfPriceTicket(0);
  Hub().AddFreeGem(UInt128(1'000'000'000'000));
  const auto& line3Steps = *core::Data::nonpurchaseProductOrderedGroup.at(core::QelString("spawnKelmoLevel3"));
  TestRow line7(ShopCatalog::CloneCoreProductData(line3Steps.front(), 6));
  ShopPurchase::OpenOneTime(line7, false);
  EXPECT_EQ(LastLogEntries(1)[0].type, static_cast<int>(Type::GemSubtractSpawnKelmoLevelUpgrade7));
  EXPECT_EQ(LastLogEntries(1)[0].arg1, line7.product.newValue.ToLong());
}

TEST_F(PurchaseJourney, TheFullPriceChoiceAndTooFewGemsForTheCoupon) {
  Hub().SetSpawnKelmoLevelHalfPriceTicket(1);
  Hub().SubtractGem(UInt128(80));  // 20 left: enough for the coupon price only
  TestRow row(Step("spawnKelmoLevel", 1));
  ShopPurchase::OpenOneTime(row, true);
  // The second button takes the full price of 35; the next tap accepts the warning about the rice
  // tab.
  TapDialog("dialogButton2");
  TapDialog("dialogButton1");
  EXPECT_EQ(ToastText(), Localized("\\와사비 보석이 부족합니다."));
  // Neither the gems nor the coupon are touched, and the level stays at 1: a refusal after two
  // dialogs costs the player nothing.
  EXPECT_EQ(Hub().Gem(), UInt128(20));
  EXPECT_EQ(Hub().SpawnKelmoLevelHalfPriceTicket().ToLong(), 1);
  EXPECT_EQ(Hub().GetGatherButtonSpawnKelmoLevel(0), 1);
}

TEST_F(PurchaseJourney, ALegendRecipePlatesTheItemAndPaysTheResearchBack) {
  // Research of legend 1 at progress 2: steps of progress 1 and 2 used levels 3, 3 and 5 (4 + 4 + 16 = 24),
  // the step of progress 3 is not done yet.
  auto tables = std::make_shared<core::DataSet>(*core::Data::DataSet);
  // After the first number come the legend, the levels used and the progress. A level n counts
  // 2^(n-1), so level 3 is worth 4 and level 5 is worth 16; the level 9 of the third step would
  // add 256 and must stay out.
  tables->LabData =
      std::vector<core::LabData>{{core::QelInt(1), core::QelInt(-1), std::vector<core::QelInt>{3, 3}, core::QelInt(1)},
                                 {core::QelInt(2), core::QelInt(-1), std::vector<core::QelInt>{5}, core::QelInt(2)},
                                 {core::QelInt(3), core::QelInt(-1), std::vector<core::QelInt>{9}, core::QelInt(3)},
                                 {core::QelInt(4), core::QelInt(-2), std::vector<core::QelInt>{7}, core::QelInt(1)}};
  const std::shared_ptr<const core::DataSet> shipped = core::Data::DataSet;
  core::Data::DataSet = tables;
  // Legends are keyed by negative level, so -1 is legend 1. Legend 2 gets no entry here, and its
  // refund below has to read as 0 without one.
  Hub().LabProgressDict()[core::QelInt(-1)] = core::QelInt(2);
  EXPECT_EQ(ShopPurchaseParts::LegendKelmoRefundValue(Hub(), -1), UInt128(24));
  EXPECT_EQ(ShopPurchaseParts::LegendKelmoRefundValue(Hub(), -2), UInt128(0)) << "no research, no refund";

  TestRow row(Step("legendKelmo", 1));
  ShopPurchase::OpenOneTime(row, true);
  ASSERT_FALSE(DialogMessage().isEmpty());
  TapDialog("dialogButton1");
  std::vector<int> plated;
  for (board::IPlatedReward* reward : Hub().GetPlatedRewardList())
    if (reward->Type() == board::IPlatedReward::RewardType::Kelmo) plated.push_back(reward->Level());
  std::ranges::sort(plated);
  // The legend is level -1, and the refund of 24 comes back as one item per binary part: 8 + 16,
  // levels 4 and 5.
  EXPECT_EQ(plated, (std::vector<int>{-1, 4, 5}));
  EXPECT_EQ(Hub().Gem(), UInt128(0));
  const auto log = LastLogEntries(4);
  EXPECT_EQ(log[0].type, static_cast<int>(Type::GemSubtractLegendKelmo));
  EXPECT_EQ(log[1].type, static_cast<int>(Type::KelmoPlateLegendKelmo));
  EXPECT_EQ(log[2].type, static_cast<int>(Type::KelmoPlateRefundKelmo));
  EXPECT_EQ(log[2].arg2, 4);
  EXPECT_EQ(log[3].arg2, 5);
  core::Data::DataSet = shipped;
}

TEST_F(PurchaseJourney, GemsForRiceAreCheckedAgainWhenThePlayerConfirms) {
  // Worked on as a copy, so the shared list keeps its own figures. The pinned offer gives 1,000 *
  // 1 rice for 50 gems.
  core::ShopProductData offer = core::Data::riceShopProductList->front();
  offer.gemPrice = 50;
  offer.rewardRiceBase = 1'000;
  offer.rewardRiceMultiplier = 1;
  TestRow row(offer);
  ShopPurchase::OpenOneTime(row, true);
  ASSERT_FALSE(DialogMessage().isEmpty());
  // 100 - 60 leaves 40, under the price of 50, although the dialog opened with enough. The
  // confirming tap has to look at the gems again, or the player would get rice without the gems to
  // pay for it.
  Hub().SubtractGem(UInt128(60));  // spent elsewhere while the dialog was open
  TapDialog("dialogButton1");
  EXPECT_EQ(ToastText(), Localized("\\와사비 보석이 부족합니다."));
  EXPECT_EQ(Hub().Gem(), UInt128(40));
  EXPECT_EQ(Hub().PendingRice(), UInt128(0));

  Hub().AddFreeGem(UInt128(60));
  const UInt128 rice = Hub().Rice();
  ShopPurchase::OpenOneTime(row, true);
  TapDialog("dialogButton1");
  EXPECT_EQ(Hub().Gem(), UInt128(50));
  // Bought rice waits as pending until the claim: the gems leave at the confirming tap, the rice
  // arrives later. Each half has its own log entry.
  EXPECT_EQ(Hub().PendingRice(), UInt128(1'000));
  EXPECT_EQ(LastLogEntries(1)[0].type, static_cast<int>(Type::GemSubtractGemToRice));
  TapDialog("dialogClaimButton");
  // The board earns rice meanwhile, so the claim is told by the pending rice that it settles.
  driver.WaitUntil([&] { return Hub().PendingRice() == UInt128(0); }, "the rice to reach its counter", 60 * 10);
  EXPECT_GE(Hub().Rice(), rice + UInt128(1'000));
  EXPECT_EQ(LastLogEntries(1)[0].type, static_cast<int>(Type::RiceAddGemToRice));
}

TEST_F(PurchaseJourney, ASkinIsBoughtOnceThenSwitchedOn) {
  shell::SkinManager& skins = *shell::SkinManager::Instance.Get();
  core::ShopProductData floor = core::Data::DataSet->ShopProductData_Floor->at(1);
  floor.ricePriceBase = 100;
  floor.ricePriceMultiplier = 1;
  floor.condArg1 = 12;
  TestRow row(floor);
  // Stage 11 is one short of the required 12, and the toast names the stage in three digits, 012.
  Hub().SetMahjongLastClearedStageId(11);
  ShopPurchase::OpenOneTime(row, true);
  driver.Advance(0.2);
  EXPECT_EQ(ToastText(), Localized("\\켈모사천성 스테이지 {0:000} 클리어 후 구입할 수 있습니다.", {12}));
  EXPECT_TRUE(ToastText().contains(QStringLiteral("012")));
  EXPECT_FALSE(ShopPurchase::GetSkinShopProductState(floor).own);

  Hub().SetMahjongLastClearedStageId(12);
  const UInt128 rice = Hub().Rice();
  ShopPurchase::OpenOneTime(row, true);
  EXPECT_EQ(Hub().Rice(), rice - UInt128(100));
  EXPECT_EQ(DialogMessage(), Localized("\\새로운 도마를 구입했습니다. '사용하기'를 눌러 적용시킬 수 있습니다."));
  EXPECT_EQ(LastLogEntries(1)[0].type, static_cast<int>(Type::RiceSubtractFloor));
  const auto bought = ShopPurchase::GetSkinShopProductState(floor);
  EXPECT_TRUE(bought.own);
  EXPECT_FALSE(bought.active) << "buying does not switch it on";
  TapDialog("dialogButton1");

  // The same call does something else now that the skin is owned: it switches it on, and once on,
  // a further call only says so.
  ShopPurchase::OpenOneTime(row, true);
  EXPECT_EQ(skins.Floor(), floor.newValue.ToLong());
  EXPECT_TRUE(ShopPurchase::GetSkinShopProductState(floor).active);
  ShopPurchase::OpenOneTime(row, true);
  driver.Advance(0.2);
  EXPECT_EQ(ToastText(), Localized("\\이미 사용중인 도마입니다."));
  EXPECT_EQ(row.skinTabs, 2);
}

TEST_F(PurchaseJourney, TheFreeGiftPaysThroughTheClaimAndStartsItsCooldown) {
  TestRow row(core::Data::DataSet->ShopProductData_Free->front());
  Hub().SetFreeGemRewardGem(1);
  ShopPurchase::OpenOneTime(row, true);
  EXPECT_EQ(Shown("dialogClaimButton"), QStringLiteral("+1"));
  // The gem is pending and the cooldown runs as soon as the dialog is up, before the player has
  // claimed anything.
  EXPECT_EQ(Hub().PendingFreeGem(), UInt128(1));
  const auto cooldown = Hub().TryGetShopProductCooltime(row.product.id);
  ASSERT_TRUE(cooldown);
  EXPECT_EQ(cooldown->ToInt(), row.product.cooltime.ToLong());
  TapDialog("dialogClaimButton");
  driver.WaitUntil([&] { return Hub().Gem() == UInt128(101); }, "the gem to reach its counter", 60 * 10);
  EXPECT_EQ(LastLogEntries(1)[0].type, static_cast<int>(Type::GemAddFree));
}

// The videos of the gem tab, watched through the game's stand-in ad layer.
class VideoJourney : public PurchaseJourney {
 protected:
  // Looks a video up by its rewardGem, which serves as a mark and not as the amount paid: 10 is
  // the big gem video, 1 the fever video, 100 the double ticket video. Throws when the table has
  // none, as there is no record to refer to.
  static const core::ShopProductData& Video(int64_t mark) {
    for (const core::ShopProductData& video : *core::Data::DataSet->ShopProductData_RewardVideo)
      if (video.rewardGem.ToLong() == mark) return video;
    throw std::runtime_error("no such video");
  }
  void WatchTo(TestRow& row) {
    driver.WaitUntil(
        [] {
          // The ad layer and its video may not exist yet on the first looks, so each is checked
          // before the next is asked.
          auto* init = platform::PlatformAdMobAdsInit::Instance.data();
          return init && init->RewardBasedVideo() && init->RewardBasedVideo()->IsLoaded();
        },
        "a video to load", 60 * 30);
    ShopPurchase::OpenOneTime(row, true);
    driver.Advance(0.1);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("localAdOverlay")));
    driver.Advance(5.2);
    driver.Tap(QStringLiteral("adCloseButton"));
    driver.Advance(0.5);
  }
};

TEST_F(VideoJourney, EachVideoPaysItsOwnReward) {
  // The base of the sums below: 5 * 10 = 50 for the big video at the save's highest level, 10, and
  // 5 * 1 = 5 for the double ticket video.
  Hub().SetVideoAdRewardGem(5);
  struct Case {
    int64_t mark;
    uint64_t gems;
  };
  // Below level 25 the big video pays ten times the base.
  for (const Case& c : {Case{10, 50}, Case{100, 5}}) {
    SCOPED_TRACE(c.mark);
    TestRow row(Video(c.mark));
    // Taken before the video, since the ticket is added without waiting for the claim.
    const int64_t tickets = Hub().FreeLuckyDrawDoubleTicket().ToLong();
    WatchTo(row);
    EXPECT_EQ(Shown("dialogClaimButton"), QStringLiteral("+%1").arg(c.gems));
    EXPECT_TRUE(Hub().TryGetShopProductCooltime(row.product.id));
    if (c.mark == 100) {
      EXPECT_EQ(Hub().FreeLuckyDrawDoubleTicket().ToLong(), tickets + 1);
      const auto log = LastLogEntries(1);
      EXPECT_EQ(log[0].type, static_cast<int>(Type::FreeLuckyDrawAddDoubleTicket));
      EXPECT_EQ(log[0].arg1, 1);
      EXPECT_EQ(log[0].arg2, tickets + 1);
      EXPECT_TRUE(DialogMessage().endsWith(Localized("\\또받기 쿠폰 {0}장 보유중", {tickets + 1})));
    }
    const UInt128 gems = Hub().Gem();
    TapDialog("dialogClaimButton");
    driver.WaitUntil([&] { return Hub().Gem() == gems + UInt128(c.gems); }, "the gems to arrive", 60 * 10);
  }
}

TEST_F(VideoJourney, TheFeverVideoPaysTheBaseAndStartsAFever) {
  Hub().SetVideoAdRewardGem(5);
  TestRow row(Video(1));
  WatchTo(row);
  EXPECT_EQ(Shown("dialogClaimButton"), QStringLiteral("+5"));
  // The fever waits for the claim dialog to close, then starts at once.
  TapDialog("dialogClaimButton");
  driver.WaitUntil([] { return board::IFeverManager::CurrentPhase() != board::FeverPhase::NoFever; },
                   "the video's fever", 60 * 10);
}

TEST_F(VideoJourney, AtTheTicketCapTheDoubleTicketVideoOnlyExplains) {
  // Set to the cap itself, so one more ticket would pass it. The dialog names the cap, and neither
  // an ad nor a cooldown starts.
  Hub().SetFreeLuckyDrawDoubleTicket(ShopPurchase::MaxFreeLuckyDrawDoubleTicket());
  TestRow row(Video(100));
  ShopPurchase::OpenOneTime(row, true);
  driver.Advance(0.1);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("localAdOverlay")));
  EXPECT_TRUE(DialogMessage().contains(QString::number(ShopPurchase::MaxFreeLuckyDrawDoubleTicket())));
  EXPECT_FALSE(Hub().TryGetShopProductCooltime(row.product.id));
}

TEST_F(VideoJourney, WithoutAnAdLayerTheVideoPaysAtTheTapAndTheEditorPretends) {
  Hub().SetVideoAdRewardGem(5);
  // Kept in order to be put back: with the instance null, the purchase pays 5 * 10 = 50 at once,
  // without an overlay to watch.
  const QPointer<platform::PlatformAdMobAds> ads = platform::PlatformAdMobAds::Instance;
  platform::PlatformAdMobAds::Instance = nullptr;
  TestRow big(Video(10));
  ShopPurchase::OpenOneTime(big, true);
  EXPECT_EQ(Shown("dialogClaimButton"), QStringLiteral("+50"));
  TapDialog("dialogClaimButton");
  platform::PlatformAdMobAds::Instance = ads;

  // In editor mode a practice dialog stands in for the ad. Its second button stops it and leaves
  // no cooldown, so the video can be opened again at once; its first button finishes it and pays
  // 5.
  core::KelmoApplication::SetIsEditor(true);
  TestRow ticket(Video(100));
  ShopPurchase::OpenOneTime(ticket, true);
  EXPECT_EQ(DialogMessage(), Localized("\\게임 안에서만 보이는 연습용 광고예요"));
  TapDialog("dialogButton2");
  EXPECT_FALSE(DialogMessage().isEmpty()) << "the stopped ad is explained";
  EXPECT_FALSE(Hub().TryGetShopProductCooltime(ticket.product.id));
  TapDialog("dialogButton1");
  ShopPurchase::OpenOneTime(ticket, true);
  TapDialog("dialogButton1");
  EXPECT_EQ(Shown("dialogClaimButton"), QStringLiteral("+5"));
  // The flag belongs to the application and not to the fixture, so left on it would carry over to
  // later tests.
  core::KelmoApplication::SetIsEditor(false);
}

// The dialogs of the purchases in two languages, for a look; run under a display.
TEST_F(PurchaseJourney, DISABLED_Screenshots) {
  const std::pair<core::KelmoLanguageCode, const char*> languages[] = {{core::KelmoLanguageCode::En, "en"},
                                                                       {core::KelmoLanguageCode::Ja, "ja"}};
  core::ShopProductData offer = core::Data::riceShopProductList->front();
  offer.gemPrice = 10;
  for (const auto& [code, name] : languages) {
    // The language is set and the fonts told before the frame is drawn, so the dialogs opened
    // below come up in the new language.
    core::Data::Instance.Get()->SetCurrentLanguageCode(code);
    if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
    driver.Frame();
    const auto shot = [&](const char* what) {
      driver.Advance(0.6);
      driver.Screenshot(QStringLiteral("/tmp/shop-rules-%1-%2.png").arg(QLatin1String(what), QLatin1String(name)));
    };
    Hub().SetSpawnKelmoLevelHalfPriceTicket(3);
    TestRow level(Step("spawnKelmoLevel", 1));
    ShopPurchase::OpenOneTime(level, true);
    shot("ticket");
    TapDialog("dialogButton1");
    shot("warning");
    // The first button would buy the step; this one leaves the warning unconfirmed, so the second
    // language can show the same step again. The exchange does go through, at 10 gems a pass out
    // of 100.
    TapDialog("dialogButton2");
    TestRow rice(offer);
    ShopPurchase::OpenOneTime(rice, true);
    shot("exchange");
    TapDialog("dialogButton1");
    shot("claim");
    TapDialog("dialogClaimButton");
  }
}

}  // namespace
}  // namespace shop::test
