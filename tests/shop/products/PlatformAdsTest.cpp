// What the rewarded-video handler does with what the ad layer hands back, where no claim dialog and
// no board answer: refusals, and the tile game's coin video.
#include <any>

#include <gtest/gtest.h>
#include <QtCore/QObject>

#include "shop/products/PlatformAds.h"
#include "support/LogCapture.h"

namespace shop {
namespace {

// The tile game as the coin video reaches it.
class TileGame : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE void CommitNextStagePurchasedWithoutCoin() { calls.push_back(QStringLiteral("commit")); }
  Q_INVOKABLE void OpenStagePopup(int page) { calls.push_back(QStringLiteral("stages %1").arg(page)); }
  QStringList calls;
};

core::ShopProductData Product(const char* productId, int64_t rewardGem = 0) {
  core::ShopProductData product;
  product.productId = core::QelString(productId);
  product.rewardGem = rewardGem;
  return product;
}

TEST(PlatformAds, OnlyAKelmoAdContextIsPaid) {
  kelmo::test::ExpectLog(QStringLiteral("Not KelmoAdContext type!"));
  PlatformAds().HandleRewarded(std::any(42));
  kelmo::test::ExpectLog(QStringLiteral("Unknown Reward Video Type"));
  PlatformAds().HandleRewarded(std::any(platform::KelmoAdContext(nullptr, Product("free"))));
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 2);
}

TEST(PlatformAds, TheCoinVideoBuysTheTileGamesNextStageAndShowsTheStages) {
  TileGame game;
  core::ShopProductData coin = Product("rewardVideoForMahjongCoin");
  coin.mahjong = &game;
  PlatformAds().HandleRewarded(std::any(platform::KelmoAdContext(nullptr, coin)));
  EXPECT_EQ(game.calls, (QStringList{QStringLiteral("commit"), QStringLiteral("stages 0")}));
}

}  // namespace
}  // namespace shop

#include "PlatformAdsTest.moc"
