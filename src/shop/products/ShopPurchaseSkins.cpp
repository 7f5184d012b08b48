// Floors, backgrounds and music: bought once for rice, then switched on by a second tap.
#include "board/hub/IKelmoSpawner.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"
#include "shop/products/IShopRow.h"
#include "shop/products/IShopTabs.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchase.h"
#include "shop/products/ShopPurchaseParts.h"
#include "shop/products/ShopPurchaseSupport.h"

namespace shop {

namespace {

using namespace ShopPurchaseSupport;
using LogType = online::KelmoLogEntry::Type;

// One kind of skin: where its purchases and its choice live, and what the shop says about it.
struct SkinKind {
  // Compared exactly with the product ID of the tapped row, so this text is the key that picks the
  // entry.
  const char* productId;
  // Pointer to a SkinManager member, applied as skins->*kind->purchased, so one body of code tests
  // and extends the set of whichever kind was found.
  shell::SkinManager::SkinSet shell::SkinManager::*purchased;
  int (*selected)(const shell::SkinManager&);
  void (*select)(shell::SkinManager&, int);
  const char* inUseToast;
  const char* boughtMessage;
  LogType log;
  bool tadaG;
  // When set, a purchase also needs a cleared stage. Music leaves it off and asks only for the
  // rice.
  bool needsStage;
};

// The table is a function-local static, so the returned pointer stays valid and may be kept. Null
// means that the ID is none of the listed kinds, and callers must test for it before using an
// entry.
const SkinKind* FindSkinKind(const QString& productId) {
  static const SkinKind kKinds[] = {
      {"floor", &shell::SkinManager::purchasedFloorSet, [](const shell::SkinManager& s) { return s.Floor(); },
       [](shell::SkinManager& s, int v) { s.SetFloor(v); }, "\\이미 사용중인 도마입니다.",
       "\\새로운 도마를 구입했습니다. '사용하기'를 눌러 적용시킬 수 있습니다.", LogType::RiceSubtractFloor, false,
       true},
      {"background", &shell::SkinManager::purchasedBackgroundSet,
       [](const shell::SkinManager& s) { return s.Background(); },
       [](shell::SkinManager& s, int v) { s.SetBackground(v); }, "\\이미 사용중인 배경입니다.",
       "\\새로운 배경을 구입했습니다. '사용하기'를 눌러 적용시킬 수 있습니다.", LogType::RiceSubtractBackground, true,
       true},
      {"music", &shell::SkinManager::purchasedMusicSet, [](const shell::SkinManager& s) { return s.Music(); },
       [](shell::SkinManager& s, int v) { s.SelectMusic(v); }, "\\이미 사용중인 배경음악입니다.",
       "\\새로운 배경음악을 구입했습니다. '사용하기'를 눌러 적용시킬 수 있습니다.", LogType::RiceSubtractMusic, false,
       false},
  };
  for (const SkinKind& kind : kKinds)
    if (productId == QLatin1String(kind.productId)) return &kind;
  return nullptr;
}

}  // namespace

// Ownership and use are worked out separately, from the purchased set and from the current choice.
// An unknown kind is logged and gives the empty state, while an absent skin manager gives it
// without a log line.
ShopPurchase::SkinShopProductState ShopPurchase::GetSkinShopProductState(const core::ShopProductData& product) {
  const QString productId = ShopProductRules::ProductId(product);
  const SkinKind* kind = FindSkinKind(productId);
  if (!kind) {
    engine::Log::Error(QStringLiteral("Unknown product ID for skin type: %1").arg(productId));
    return {};
  }
  shell::SkinManager* skins = shell::SkinManager::Instance.Get();
  if (!skins) return {};
  // For a skin product, newValue holds the index of the skin, which is both the key in the
  // purchased set and the number of the choice.
  const int64_t index = product.newValue.ToLong();
  return {(skins->*kind->purchased).contains(core::QelLong(index)), kind->selected(*skins) == index};
}

// One tap handler for buying and for switching on. The order of the tests decides: an owned skin
// returns before the stage and price checks, so selecting it again costs nothing.
void ShopPurchaseParts::BuySkinProduct(IShopRow& row) {
  const core::ShopProductData& product = row.Product();
  const SkinKind* kind = FindSkinKind(ShopProductRules::ProductId(product));
  shell::SkinManager* skins = shell::SkinManager::Instance.Get();
  board::IKelmoSpawner* hub = Hub();
  if (!kind || !skins || !hub) {
    if (!kind)
      engine::Log::Error(
          QStringLiteral("Unknown product ID for skin type: %1").arg(ShopProductRules::ProductId(product)));
    return;
  }
  const auto [own, active] = ShopPurchase::GetSkinShopProductState(product);
  const int index = static_cast<int>(product.newValue.ToLong());
  if (own && !active) {
    kind->select(*skins, index);
    shell::Sound::PlayButtonClick();
    if (IShopTabs* tabs = row.Popup()) tabs->OpenSkinShopTab();
    return;
  }
  if (own) {
    Toast(Text(kind->inUseToast));
    return;
  }
  // With condArg1 at 30, a last cleared stage of 29 is refused and 30 passes.
  if (kind->needsStage && int64_t{hub->MahjongLastClearedStageId().ToInt()} < product.condArg1.ToLong()) {
    Toast(Text("\\켈모사천성 스테이지 {0:000} 클리어 후 구입할 수 있습니다.", {product.condArg1}));
    return;
  }
  const core::UInt128 price = ShopProductRules::RicePrice(product);
  // A balance equal to the price is enough. The test has to come before SubtractRice, since
  // nothing later checks the balance.
  if (hub->Rice() < price) {
    Toast(Text("\\에너지가 부족합니다."));
    return;
  }
  // Payment, log entry and ownership follow one another with no wait between them. The new skin is
  // not selected here; that takes the next tap.
  hub->SubtractRice(price);
  online::KelmoLogManager::Add(kind->log, product.id.ToInt(), ShopProductRules::LogRicePrice(price));
  (skins->*kind->purchased).insert(core::QelLong(index));
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Open(Text(kind->boughtMessage));
  if (kind->tadaG) {
    shell::Sound::PlayTadaG();
  } else {
    shell::Sound::PlayTadaF();
  }
  if (IShopTabs* tabs = row.Popup()) tabs->OpenSkinShopTab();
}

}  // namespace shop
