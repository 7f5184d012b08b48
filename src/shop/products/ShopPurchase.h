#pragma once

#include <cstdint>

#include <QtCore/QString>

#include "core/tables/ShopProductData.h"
#include "online/playlog/KelmoLogEntry.h"

namespace shop {

class IShopRow;

// What buying a product does, by its kind: the price checks and their toasts, taking the price, the
// play-log entry, applying the step and rebuilding the row's tab; the free gift and the videos hand out
// gems through a claim dialog and start the row's cooldown.
namespace ShopPurchase {

// One purchase of the row's product. Without `refresh` (the steps of a developer multi-buy) it plays no
// sound and rebuilds no tab.
void OpenOneTime(IShopRow& row, bool refresh);

// Starts the row's cooldown, then the claim below, with the tada.
void OpenFreeGemClaimPopup(IShopRow& row, int64_t rewardGem, const QString& claimMessage,
                           online::KelmoLogEntry::Type logType);
// Records the gems as pending and opens the gem claim dialog; claiming flies them to the counter.
void OpenFreeGemClaimPopup(int64_t rewardGem, const QString& claimMessage, online::KelmoLogEntry::Type logType);

// The most double tickets that videos hand out: 3, 4 or 5 by the fully upgraded levels.
int MaxFreeLuckyDrawDoubleTicket();
// The product is the double-ticket video and the player holds as many tickets as it may hand out.
bool CheckMaxFreeLuckyDrawDoubleTicketExceeded(const core::ShopProductData& product);

struct SkinShopProductState {
  bool own = false;
  bool active = false;
};
SkinShopProductState GetSkinShopProductState(const core::ShopProductData& product);

}  // namespace ShopPurchase

}  // namespace shop
