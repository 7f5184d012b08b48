/*
 * Reads from a product row what kind of product it is, which production line it belongs to, what
 * it costs and what it pays. Rice amounts are multiplied as saturating 128-bit numbers and gems as
 * 64-bit ones. Price functions apply the row's runtime factors, so line copies need no special
 * treatment by callers.
 */
#include "shop/products/ShopProductRules.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

#include "board/hub/IKelmoSpawner.h"
#include "board/wallet/Saturating.h"

namespace shop::ShopProductRules {

namespace {

constexpr const char* kRewardVideoId = "rewardVideo";
constexpr const char* kMahjongCoinVideoId = "rewardVideoForMahjongCoin";
// On a rewardVideo row rewardGem is a mark that tells the videos apart, not an amount; the gems
// paid come from RewardVideoFinalRewardGem.
constexpr int64_t kFeverTimeVideoMark = 1;
constexpr int64_t kBigGemVideoMark = 10;
constexpr int64_t kDoubleTicketVideoMark = 100;

core::UInt128 Widen(int64_t factor) {
  // Negative factors become 0 first, since a direct cast would turn -1 into the largest 64-bit
  // number.
  return core::UInt128(static_cast<uint64_t>(std::max<int64_t>(factor, 0)));
}

bool IsRewardVideoWithMark(const core::ShopProductData& product, int64_t mark) {
  return product.productId.ToString() == kRewardVideoId && product.rewardGem.ToLong() == mark;
}

}  // namespace

std::optional<core::ShopProductType> Kind(const core::ShopProductData& product) {
  std::string name = product.productId.ToString();
  // Enumerator names cannot contain dots, so they are matched with underscores.
  std::ranges::replace(name, '.', '_');
  return core::EnumFromName<core::ShopProductType>(name);
}

int CoreIndex(const core::ShopProductData& product) {
  const std::string id = product.productId.ToString();
  size_t digits = id.size();
  while (digits > 0 && id[digits - 1] >= '0' && id[digits - 1] <= '9')
    --digits;
  if (digits == id.size()) return 0;
  const std::string suffix = id.substr(digits);
  // A run too long for a 32-bit number names no line.
  if (suffix.size() > 9) return 0;
  return std::stoi(suffix) - 1;
}

QString ProductId(const core::ShopProductData& product) {
  return QString::fromStdString(product.productId.ToString());
}

core::UInt128 RicePrice(const core::ShopProductData& product) {
  const core::UInt128 tablePrice =
      board::SaturatingMultiply(Widen(product.ricePriceBase.ToLong()), Widen(product.ricePriceMultiplier.ToLong()));
  // Base 5, multiplier 100 and a runtime factor of 4 make 2,000.
  return board::SaturatingMultiply(tablePrice, Widen(product.ricePriceRuntimeMultiplier));
}

int64_t GemPrice(const core::ShopProductData& product) {
  return (product.gemPrice * core::QelLong(product.gemPriceRuntimeMultiplier)).ToLong();
}

core::UInt128 RewardRice(const core::ShopProductData& product) {
  return board::SaturatingMultiply(Widen(product.rewardRiceBase.ToLong()),
                                   Widen(product.rewardRiceMultiplier.ToLong()));
}

bool IsFeverTimeRewardVideo(const core::ShopProductData& product) {
  return IsRewardVideoWithMark(product, kFeverTimeVideoMark);
}

bool IsBigGemRewardVideo(const core::ShopProductData& product) {
  return IsRewardVideoWithMark(product, kBigGemVideoMark);
}

bool IsFreeLuckyDrawDoubleTicketRewardVideo(const core::ShopProductData& product) {
  return IsRewardVideoWithMark(product, kDoubleTicketVideoMark);
}

bool IsMahjongCoinRewardVideo(const core::ShopProductData& product) {
  return product.productId.ToString() == kMahjongCoinVideoId;
}

int64_t RewardVideoRewardGemMultiplier(const core::ShopProductData& product, int lastKelmoLevel) {
  if (!IsBigGemRewardVideo(product)) return 1;
  struct Tier {
    int belowLevel;
    int64_t multiplier;
  };
  // Checked from the top, so the limits must rise: level 24 gives 10, level 25 gives 20 and level
  // 50 falls through to 200.
  static constexpr Tier kTiers[] = {{25, 10}, {30, 20}, {40, 80}, {50, 160}};
  for (const Tier& tier : kTiers)
    if (lastKelmoLevel < tier.belowLevel) return tier.multiplier;
  return 200;
}

int64_t RewardVideoFinalRewardGem(const core::ShopProductData& product, board::IKelmoSpawner& hub) {
  // A base of 5 gems at level 32 pays 5 * 80 = 400 for the big-gem video and 5 for the others.
  return (hub.VideoAdRewardGem() * core::QelLong(RewardVideoRewardGemMultiplier(product, hub.LastKelmoLevel())))
      .ToLong();
}

core::ShopProductData Clone(const core::ShopProductData& product) {
  core::ShopProductData copy;
  // Copies just the members listed in Fields(); others keep their default values.
  std::apply([&](auto... field) { ((field.Of(copy) = field.Of(product)), ...); }, core::ShopProductData::Fields());
  return copy;
}

int64_t LogRicePrice(core::UInt128 price) {
  constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
  if (price >= core::UInt128(kMax)) return static_cast<int64_t>(kMax);
  // The low word holds the whole price here, as larger ones were capped above.
  return static_cast<int64_t>(price.s0);
}

}  // namespace shop::ShopProductRules
