// What the gem tab hands out: the free gift and the rewarded videos, through the gem claim dialog.
#include <algorithm>

#include "board/hub/IKelmoSpawner.h"
#include "platform/ads/KelmoAdContext.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "shell/sound/Sound.h"
#include "shop/products/IShopRow.h"
#include "shop/products/PlatformAds.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchase.h"
#include "shop/products/ShopPurchaseParts.h"
#include "shop/products/ShopPurchaseSupport.h"

namespace shop {

namespace {

using namespace ShopPurchaseSupport;

// Fully upgraded levels from which the videos hand out a fourth and a fifth double ticket.
constexpr int kFourTicketsFullyUpgraded = 48;
// Together the two limits form three bands: up to 47 allows three tickets, 48 to 54 four, and 55
// or more five.
constexpr int kFiveTicketsFullyUpgraded = 55;

}  // namespace

namespace ShopPurchase {

void OpenFreeGemClaimPopup(IShopRow& row, int64_t rewardGem, const QString& claimMessage,
                           online::KelmoLogEntry::Type logType) {
  // The cooldown starts before the claim opens, so leaving the dialog without claiming does not
  // make the row available again.
  row.SetCooltime(row.Product().cooltime.ToLong());
  OpenFreeGemClaimPopup(rewardGem, claimMessage, logType);
  shell::Sound::PlayTadaA();
}

void OpenFreeGemClaimPopup(int64_t rewardGem, const QString& claimMessage, online::KelmoLogEntry::Type logType) {
  // A negative reward counts as 0; cast to unsigned directly it would become an enormous amount.
  const core::UInt128 amount(static_cast<uint64_t>(std::max<int64_t>(rewardGem, 0)));
  // Pending first, so that a quit before the claim still pays it at the next start.
  if (board::IKelmoSpawner* hub = Hub()) hub->AddPendingFreeGem(amount);
  // Returning here leaves the gems recorded as pending, to be paid later.
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  // The gems reach the player through ClaimGem in this callback, not when the dialog opens.
  dialog->OpenGemClaimPopup(
      claimMessage, QStringLiteral("+") + PostfixedText(amount), [rewardGem, logType] { ClaimGem(rewardGem, logType); },
      Text("\\확인"), platform::Header::Normal, -1);
}

int MaxFreeLuckyDrawDoubleTicket() {
  board::IKelmoSpawner* hub = Hub();
  // Without a hub the count is 0, which gives the lowest limit of three.
  const int fullyUpgraded = hub ? hub->FullyUpgradedKelmoCount() : 0;
  if (fullyUpgraded >= kFiveTicketsFullyUpgraded) return 5;
  if (fullyUpgraded < kFourTicketsFullyUpgraded) return 3;
  return 4;
}

// False for every other video and when there is no hub, so only the double-ticket video can be
// held back. Reaching the limit already counts: with a limit of 3, holding 3 tickets refuses the
// video.
bool CheckMaxFreeLuckyDrawDoubleTicketExceeded(const core::ShopProductData& product) {
  if (!ShopProductRules::IsFreeLuckyDrawDoubleTicketRewardVideo(product)) return false;
  board::IKelmoSpawner* hub = Hub();
  return hub && hub->FreeLuckyDrawDoubleTicket().ToLong() >= MaxFreeLuckyDrawDoubleTicket();
}

}  // namespace ShopPurchase

namespace ShopPurchaseParts {

void BuyFreeProduct(IShopRow& row) {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // The amount comes from the hub, where the freeGemRewardAmount upgrade sets it, and not from the
  // product row.
  const int64_t gems = hub->FreeGemRewardGem().ToLong();
  ShopPurchase::OpenFreeGemClaimPopup(
      row, gems,
      Text("\\무료 와사비 보석 {0}개를 받았습니다! 다음에 또 오세요~~~",
           {PostfixedText(core::UInt128(static_cast<uint64_t>(std::max<int64_t>(gems, 0)))).toStdString()}),
      online::KelmoLogEntry::Type::GemAddFree);
}

void BuyRewardVideoProduct(IShopRow& row) {
  const core::ShopProductData& product = row.Product();
  // Checked before the advert starts, so nobody watches one for a ticket they could not receive.
  if (ShopPurchase::CheckMaxFreeLuckyDrawDoubleTicketExceeded(product)) {
    if (platform::IPlatformConfirmPopup* dialog = Dialog())
      dialog->Open(
          Text("\\광고 시청 보너스로 받을 수 있는 야옹뽑기 또받기 쿠폰은 대 {0}장까지입니다.\\n\\n야옹뽑기장에서 "
               "쿠폰을 사용 후 다시 광고를 시청 해 주세요.",
               {ShopPurchase::MaxFreeLuckyDrawDoubleTicket()}));
    return;
  }
  // Only starts the advert; no gems or tickets are handed out in this function. The context
  // carries the row as a QObject together with its product, and the cast gives null if the row is
  // not a QObject.
  PlatformAds::ShowRewardedVideo(platform::KelmoAdContext(dynamic_cast<QObject*>(&row), product));
}

}  // namespace ShopPurchaseParts

}  // namespace shop
