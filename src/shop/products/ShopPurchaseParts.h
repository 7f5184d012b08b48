#pragma once

#include <cstdint>

#include "core/numbers/UInt128.h"
#include "core/tables/ShopProductData.h"

namespace board {
class IKelmoSpawner;
}

namespace shop {

class IShopRow;

// The purchases that go through a dialog or hand out a reward, by topic; the dispatch in ShopPurchase
// picks them by the row's kind.
namespace ShopPurchaseParts {

// --- paid in gems ---
void BuySpawnKelmoLevelProductWithTicketCheck(IShopRow& row, bool refresh, int coreIndex);
// After the ticket dialog: warns first while line 1 still spawns level 1, which takes the rice tab away.
void BuySpawnKelmoLevelProductWithSpawnKelmoLevelCheck(IShopRow& row, bool refresh, int coreIndex, int64_t gemPrice,
                                                       bool consumeHalfPriceTicket);
void BuySpawnKelmoLevelProduct(IShopRow& row, bool refresh, int coreIndex, int64_t gemPrice,
                               bool consumeHalfPriceTicket);
void BuyLegendKelmoWithConfirm(IShopRow& row, bool refresh);
void BuyLegendKelmo(IShopRow& row, bool refresh, int64_t gemPrice);
// The research of a legendary level that its recipe pays back, in level-1 items.
core::UInt128 LegendKelmoRefundValue(board::IKelmoSpawner& hub, int legendLevel);
void BuyGemToRiceProduct(IShopRow& row, bool refresh);

// --- gifts ---
void BuyFreeProduct(IShopRow& row);
void BuyRewardVideoProduct(IShopRow& row);

// --- skins: buying one, then switching it on ---
void BuySkinProduct(IShopRow& row);

}  // namespace ShopPurchaseParts

}  // namespace shop
