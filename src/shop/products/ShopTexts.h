#pragma once

#include <QtCore/QString>

namespace shop {

// Lines about the player's buffs and tickets that the shop rows and the daily rewards add to their
// descriptions, in the current language with the present board's values; empty without a board.
namespace ShopTexts {

// The half-price tickets for spawn-level upgrades held.
QString SpawnKelmoLevelHalfPriceTicketLocalizedText();
// Levels added to the reveal condition of the spawn-level upgrades.
QString SpawnKelmoLevelCondArg1BuffLocalizedText();
// The collection bonus income multiplier.
QString KelmoGatherRiceUpgradePortionMultiplierLocalizedText();
// The gem multiplier of orders.
QString KelmoOrderRewardGemMultiplierLocalizedText();
// The gem multiplier of the lucky draw.
QString DoubleFreeLuckyDrawGemMultiplierLocalizedText();

}  // namespace ShopTexts

}  // namespace shop
