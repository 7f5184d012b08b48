#pragma once

namespace core {
struct CostumeData;
}

namespace board {

class IKelmoSpawner;

// Costumes: alternative looks of an item level, bought once with rice and then switched on or off. The
// board's items, the production-line pictures, the book's costume cells and the item detail popup share
// these rules. A level is dressed when its costume is switched on; what dresses it is the first costume
// row of that level.
namespace CostumeRules {

// The costume tab of the book opens once the highest level reached is above 7.
bool CostumeFeatureUnlocked(IKelmoSpawner& hub);

bool IsPurchasedCostumeId(IKelmoSpawner& hub, int id);
bool IsEnabledCostumeId(IKelmoSpawner& hub, int id);
bool IsEnabledCostumeKelmoLevel(IKelmoSpawner& hub, int level);
// The same, through the published hub; false without one.
bool IsEnabledCostumeKelmoLevel(int level);

// The costume row with this id, or the first row (table order) that dresses this level; null without
// tables or such a row.
const core::CostumeData* FindCostume(int id);
const core::CostumeData* FirstCostumeOfLevel(int level);

// Switches an owned costume on or off: the id and its level leave the two enabled lists, and come back
// once when `on`; the production lines that spawn the level and the items of that level on the board
// change their picture at once. An unknown id is logged; a costume not owned is ignored.
void ToggleCostumeId(IKelmoSpawner& hub, int id, bool on);

}  // namespace CostumeRules

}  // namespace board
