#include "shop/products/PlatformAds.h"

#include <algorithm>

#include <QtCore/QMetaObject>

#include "board/features/IFeverManager.h"
#include "board/hub/IKelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "shop/products/IShopRow.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchase.h"
#include "shop/products/ShopPurchaseSupport.h"

namespace shop {

namespace {

using namespace ShopPurchaseSupport;
using LogType = online::KelmoLogEntry::Type;

// The gems of a watched video, to the row that asked (which starts its cooldown) or without one.
void ClaimVideoGems(IShopRow* row, int64_t gems, const QString& message) {
  if (row) {
    ShopPurchase::OpenFreeGemClaimPopup(*row, gems, message, LogType::GemAddRewardVideo);
  } else {
    ShopPurchase::OpenFreeGemClaimPopup(gems, message, LogType::GemAddRewardVideo);
  }
}

// The reward handler of the service table, or this one where the scene has no table.
void PayThroughServiceTable(const platform::KelmoAdContext& context) {
  platform::PlatformInterface* table = platform::PlatformInterface::Instance;
  if (table && table->ads) {
    table->ads->HandleRewarded(std::any(context));
    return;
  }
  PlatformAds().HandleRewarded(std::any(context));
}

// The editor's stand-in for a video: the first button pays as a watched video would, the second
// tells why nothing came.
struct PretendAdTexts {
  const char* message;
  const char* title;
  const char* watched;
  const char* stopped;
  // The shop's payment opens a claim in this same dialog, so the stand-in closes first; the tile
  // game's only reopens its stage list, and its stand-in closes after paying.
  bool closeBeforePaying;
};

constexpr PretendAdTexts kShopPretendAd{"\\게임 안에서만 보이는 연습용 광고예요", "\\광고", "\\받기", "\\취소", true};
constexpr PretendAdTexts kTileGamePretendAd{"\\광고를 시청 중입니다. (시청중이라고 생각하세요.)",
                                            "\\에디터용 테스트 광고", "\\성공 처리", "\\실패 처리", false};

void OpenPretendAd(const platform::KelmoAdContext& context, const PretendAdTexts& texts) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) {
    PayThroughServiceTable(context);
    return;
  }
  auto close = [] {
    if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
  };
  dialog->OpenTwoButtonPopup(
      Text(texts.message),
      [context, close, closeFirst = texts.closeBeforePaying] {
        if (closeFirst) close();
        PayThroughServiceTable(context);
        if (!closeFirst) close();
      },
      [] {
        platform::IPlatformConfirmPopup* open = Dialog();
        platform::PlatformInterface* table = platform::PlatformInterface::Instance;
        if (!open) return;
        open->Close();
        if (table && table->text) open->Open(table->text->Str_AdsAborted());
      },
      Text(texts.title), Text(texts.watched), Text(texts.stopped), platform::Header::Normal,
      platform::ShowPosition::Center, close, false);
}

}  // namespace

void PlatformAds::HandleRewarded(const std::any& adContext) {
  const auto* context = std::any_cast<platform::KelmoAdContext>(&adContext);
  if (!context) {
    engine::Log::Error(QStringLiteral("Not KelmoAdContext type!"));
    return;
  }
  HandleRewarded(dynamic_cast<IShopRow*>(context->shopProductEntry.data()), context->shopProductData);
}

void PlatformAds::HandleRewarded(IShopRow* row, const core::ShopProductData& product) {
  board::IKelmoSpawner* hub = Hub();
  const int64_t gems = hub ? ShopProductRules::RewardVideoFinalRewardGem(product, *hub) : 0;
  const QString gemMessage =
      Text("\\광고를 시청하고 와사비 보석 {0}개를 받았습니다!",
           {PostfixedText(core::UInt128(static_cast<uint64_t>(std::max<int64_t>(gems, 0)))).toStdString()});

  if (ShopProductRules::IsFeverTimeRewardVideo(product) || ShopProductRules::IsBigGemRewardVideo(product)) {
    ClaimVideoGems(row, gems, gemMessage);
  } else if (ShopProductRules::IsFreeLuckyDrawDoubleTicketRewardVideo(product)) {
    QString message = gemMessage;
    if (hub && hub->IsLuckyDrawUnlocked()) {
      const int64_t tickets = hub->FreeLuckyDrawDoubleTicket().ToLong() + 1;
      hub->SetFreeLuckyDrawDoubleTicket(tickets);
      online::KelmoLogManager::Add(LogType::FreeLuckyDrawAddDoubleTicket, 1, tickets);
      message += QStringLiteral("\n\n") + Text("\\그리고 야옹뽑기 또받기 쿠폰 {0}장을 보너스로 받았습니다!", {1}) +
                 QStringLiteral("\n\n") + Text("\\또받기 쿠폰 {0}장 보유중", {tickets});
    }
    ClaimVideoGems(row, gems, message);
  } else if (ShopProductRules::IsMahjongCoinRewardVideo(product)) {
    // The tile game marks its next stage as paid and shows its stages.
    if (QObject* mahjong = product.mahjong.data()) {
      QMetaObject::invokeMethod(mahjong, "CommitNextStagePurchasedWithoutCoin", Qt::DirectConnection);
      QMetaObject::invokeMethod(mahjong, "OpenStagePopup", Qt::DirectConnection, Q_ARG(int, 0));
    }
  } else {
    engine::Log::Error(QStringLiteral("Unknown Reward Video Type"));
  }

  if (ShopProductRules::IsFeverTimeRewardVideo(product)) {
    if (board::IFeverManager* fever = board::IFeverManager::Current()) fever->RaiseImmediateFeverByRewardVideo();
  }
  // Watching counts as a touch of the screen.
  if (hub) hub->UpdateLastTouchTime();
}

void PlatformAds::ShowRewardedVideo(platform::KelmoAdContext context) {
  if (core::KelmoApplication::IsEditor()) {
    OpenPretendAd(context, ShopProductRules::IsMahjongCoinRewardVideo(context.shopProductData) ? kTileGamePretendAd
                                                                                               : kShopPretendAd);
    return;
  }
  if (platform::PlatformAdMobAds* ads = platform::PlatformAdMobAds::Instance) {
    ads->TryShowRewardedAd(std::any(std::move(context)));
    return;
  }
  PayThroughServiceTable(context);
}

}  // namespace shop
