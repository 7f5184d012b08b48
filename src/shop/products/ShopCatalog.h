#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QtCore/QString>

#include "core/tables/ShopProductData.h"

namespace board {
class IKelmoSpawner;
}

namespace shop {

// The item tab's products in the order shown, and the first spawn-level step of line 1 that the
// player may not see yet, for the tip above the list.
struct ItemShopTab {
  std::vector<core::ShopProductData> products;
  std::optional<core::ShopProductData> firstUnmetSpawnKelmoLevel;
};

// Which step of every upgrade the shop offers next, when it opens production lines 2 to 10, and the
// lists of the four tabs. A product is a table row, or for lines 4 to 10 a copy of the line-3 step with
// that line's price factors (`original` names the step).
namespace ShopCatalog {

inline constexpr int FOURTH_CORE_UNLOCK_KELMO_SPAWN_LEVEL = 18;
inline constexpr int FIFTH_CORE_UNLOCK_KELMO_SPAWN_LEVEL = 21;
// Line 3 is the last line with upgrade tables of its own.
inline constexpr int MAX_ORIGINAL_SHOP_PRODUCT_CORE_INDEX = 2;

// The id without its trailing digits and, for coreIndex > 0, with coreIndex + 1 appended.
QString GetCoreProductId(const QString& productId, int coreIndex);
// The step of an upgrade whose oldValue is the current value; nothing once the upgrade is finished.
std::optional<core::ShopProductData> GatherItemShopProduct(const QString& baseProductId, int coreIndex,
                                                           int64_t oldValue);
// The copy of a line-3 step for line coreIndex (3..9); `baseShopProduct` is a table row, which the copy
// names as its original.
core::ShopProductData CloneCoreProductData(const core::ShopProductData& baseShopProduct, int coreIndex);

// When the shop offers the upgrades of a line.
bool IsSecondGatherButtonProductAvailable(board::IKelmoSpawner& hub);
bool IsThirdGatherButtonProductAvailable(board::IKelmoSpawner& hub);
bool IsGatherButtonCoreIndexProductAvailable(board::IKelmoSpawner& hub, int coreIndex);
bool IsCoreSemiFullyUpgradedExceptSpawnKelmoLevel(board::IKelmoSpawner& hub, int coreIndex);

// The tabs' lists. The developer view adds the first kind of loot box's upgrades.
ItemShopTab BuildItemShopTab(board::IKelmoSpawner& hub, bool developerView);
std::vector<core::ShopProductData> BuildRiceShopTab(board::IKelmoSpawner& hub);
// The free gift, then the rewarded videos, in table order.
std::vector<core::ShopProductData> BuildGemShopTab();
std::vector<core::ShopProductData> BuildSkinShopTab(board::IKelmoSpawner& hub);

// The first fever-time video of the table, or nothing.
const core::ShopProductData* FirstFeverTimeRewardVideoProduct();

// The tip above the item list naming the level that the next spawn-level step of line 1 waits for,
// and the key under which the player may hide it; nothing when there is no such step, line 1 still
// spawns level 1, the player hid this tip, or the level lies past the last one.
struct SpawnKelmoLevelTip {
  int64_t neededLevel = 0;
  QString hideKey;
};
std::optional<SpawnKelmoLevelTip> GetSpawnKelmoLevelTip(board::IKelmoSpawner& hub, const ItemShopTab& tab);

// The developer multi-buy walks an upgrade's ordered steps. A row's record is found among them as the
// same step (a line copy by the line-3 step it was copied from); the next step comes as the same kind
// of record, a copy for the row's line when the row shows one.
bool IsSameStep(const core::ShopProductData& a, const core::ShopProductData& b);
std::optional<core::ShopProductData> NextStepInOrder(const core::ShopProductData& record);
// The steps from the record's own to the end of its list; -1 when its upgrade has no list or the
// record is not in it.
int RemainingStepsInOrder(const core::ShopProductData& record);

}  // namespace ShopCatalog

}  // namespace shop
