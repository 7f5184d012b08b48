/*
 * Builds each line by reading one value from the current board and formatting it into a localized
 * text. The public functions differ only in their text and in the getter they pass to Line, which
 * holds the one check for a missing board.
 */
#include "shop/products/ShopTexts.h"

#include "board/hub/IKelmoSpawner.h"
#include "shop/products/ShopPurchaseSupport.h"

namespace shop::ShopTexts {

namespace {

using ShopPurchaseSupport::Hub;
using ShopPurchaseSupport::Text;

// The line of `reference` with one value of the board.
template <class Read>
QString Line(const char* reference, Read read) {
  // The getter runs only when a board exists, so the lambdas may use their reference without a
  // test. Its result fills {0}: a value of 3 in the ticket text reads as 3 tickets held.
  board::IKelmoSpawner* hub = Hub();
  return hub ? Text(reference, {read(*hub)}) : QString();
}

}  // namespace

QString SpawnKelmoLevelHalfPriceTicketLocalizedText() {
  return Line("\\생성 켈모 레벨업 아이템 50% 할인 쿠폰 {0}개 보유중",
              [](board::IKelmoSpawner& hub) { return hub.SpawnKelmoLevelHalfPriceTicket(); });
}

QString SpawnKelmoLevelCondArg1BuffLocalizedText() {
  return Line("\\생성 켈모 레벨업 아이템 공개 조건 +{0}레벨 효과 적용중",
              [](board::IKelmoSpawner& hub) { return hub.SpawnKelmoLevelCondArg1Buff(); });
}

QString KelmoGatherRiceUpgradePortionMultiplierLocalizedText() {
  return Line("\\도감 보너스 배율 {0}배 효과 적용중",
              [](board::IKelmoSpawner& hub) { return hub.KelmoGatherRiceUpgradePortionMultiplier(); });
}

QString KelmoOrderRewardGemMultiplierLocalizedText() {
  return Line("\\켈모 주문 와사비 보석 배율 {0}배 효과 적용중",
              [](board::IKelmoSpawner& hub) { return hub.KelmoOrderRewardGemMultiplier(); });
}

QString DoubleFreeLuckyDrawGemMultiplierLocalizedText() {
  return Line("\\야옹뽑기 와사비 보석 배율 {0}배 효과 적용중",
              [](board::IKelmoSpawner& hub) { return hub.FreeLuckyDrawGemMultiplier(); });
}

}  // namespace shop::ShopTexts
