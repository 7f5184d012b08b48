#pragma once

#include <cstdint>
#include <optional>

#include <QtCore/QString>

#include "core/numbers/UInt128.h"
#include "core/tables/ShopProductData.h"
#include "core/tables/ShopProductType.h"

namespace board {
class IKelmoSpawner;
}

namespace shop {

// What a product record means to the shop beyond its stored fields: its kind and production line, its
// prices and rewards, which rewarded video it is, and its copy for another line.
namespace ShopProductRules {

// The kind whose name is the productId with every "." read as "_"; nothing for an id that names no
// kind, such as the tile game's coin video.
std::optional<core::ShopProductType> Kind(const core::ShopProductData& product);
// The decimal digits at the end of the productId, minus 1; 0 without such digits.
int CoreIndex(const core::ShopProductData& product);
QString ProductId(const core::ShopProductData& product);

// Base times multiplier times the run-time factor. Negative factors count as 0 and a product past
// 2^128 - 1 stays there, so a broken row is priced out of reach instead of failing.
core::UInt128 RicePrice(const core::ShopProductData& product);
int64_t GemPrice(const core::ShopProductData& product);
core::UInt128 RewardRice(const core::ShopProductData& product);

// The rewarded videos, told apart by rewardGem: 1, 10 and 100.
bool IsFeverTimeRewardVideo(const core::ShopProductData& product);
bool IsBigGemRewardVideo(const core::ShopProductData& product);
bool IsFreeLuckyDrawDoubleTicketRewardVideo(const core::ShopProductData& product);
bool IsMahjongCoinRewardVideo(const core::ShopProductData& product);
// 1, except for the big-gem video: 10, 20, 80, 160 or 200 by the highest level reached.
int64_t RewardVideoRewardGemMultiplier(const core::ShopProductData& product, int lastKelmoLevel);
// The gems a watched video pays: the hub's base video gems times the multiplier.
int64_t RewardVideoFinalRewardGem(const core::ShopProductData& product, board::IKelmoSpawner& hub);

// The 17 stored fields; run-time factors 1, no original and no tile game.
core::ShopProductData Clone(const core::ShopProductData& product);

// The capped second argument of a rice payment's play-log entry.
int64_t LogRicePrice(core::UInt128 price);

}  // namespace ShopProductRules

}  // namespace shop
