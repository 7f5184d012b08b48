#include "shop/products/ShopCatalog.h"

#include <algorithm>
#include <iterator>

#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/ISpecialFeaturesUpgrades.h"
#include "board/features/LegendKelmoRules.h"
#include "board/hub/IKelmoSpawner.h"
#include "core/tables/Data.h"
#include "engine/Log.h"
#include "shop/products/ShopProductRules.h"

namespace shop::ShopCatalog {

namespace {

using core::ShopProductData;

// Thresholds of the line rules: a refill period of at most 1 ms, 800 in stock and on the board for the
// third line, and the near-finished lines and the board of 100,000 that the fourth line on needs.
constexpr int64_t kSecondLineRefillUsec = 1'000;
constexpr int64_t kThirdLineStored = 800;
constexpr int64_t kThirdLineMaxSpawnCount = 800;
// Compared with >, so the smallest board that passes is 100,000. The other Exclusive limits work
// the same way: 32,767 items per tap fail and 32,768 pass.
constexpr int64_t kLaterLinesMaxSpawnCountExclusive = 99'999;
constexpr int64_t kSemiFullRefillUsec = 30;
constexpr int64_t kSemiFullStored = 32'768;
constexpr int64_t kSemiFullAtOnceExclusive = 32'767;
// Items per tap are offered only for a line with more than this in stock.
constexpr int64_t kAtOnceMinStoredExclusive = 15;
// The fast flag: a big board, a big tap, a machine and a quick merge period.
constexpr int64_t kFastFlagExclusive = 127;
constexpr int64_t kFastFlagMergerMsec = 100;
// More than 2 means the stack count is offered from the third machine on; the limit of 5 below
// asks for a sixth.
constexpr int kStackCountMinMachinesExclusive = 2;
constexpr int kMergeTuningMinMachinesExclusive = 5;
constexpr int kLastLineIndex = 9;

// The bar's current upgrade values; a board whose bar cannot tell them reads the starting values.
struct BarReadings {
  // Without a bar the counts stay 0, which also keeps out the steps that need a machine or a loot
  // box.
  int autoMergerCount = 0;
  int fastAutoMergerGatherCount = 0;
  int64_t autoMergerCooltimeTotalMsec = 0;
  int autoMergerGatherCount = 0;
  int64_t lootBoxCooltimeTotalMsec = 0;
  int64_t lootBox2CooltimeTotalMsec = 0;
  int64_t lootBoxRewardGem = 0;
  int64_t lootBox2RewardGem = 0;
  int lootBoxCount = 0;
  int lootBox2Count = 0;
  int autoMergerStackCount = 1;
};

BarReadings ReadBar(board::IKelmoSpawner& hub) {
  BarReadings bar;
  board::ISpecialFeaturesGroup* group = hub.SpecialFeatureGroup();
  if (group) {
    bar.autoMergerCount = group->GetAutoMergerCount();
    bar.fastAutoMergerGatherCount = group->FastAutoMergerGatherCount();
    bar.autoMergerStackCount = group->AutoMergerStackCount();
  }
  // The cast of a null group is null too, so a missing bar and a bar without this interface both
  // fall through to the starting values. In the second case the three values read above are kept.
  if (auto* upgrades = dynamic_cast<board::ISpecialFeaturesUpgrades*>(group)) {
    bar.autoMergerCooltimeTotalMsec = upgrades->GetAutoMergerCooltimeTotalMsec();
    bar.autoMergerGatherCount = upgrades->GetAutoMergerGatherCount();
    bar.lootBoxCooltimeTotalMsec = upgrades->GetLootBoxCooltimeTotalMsec();
    bar.lootBox2CooltimeTotalMsec = upgrades->GetLootBox2CooltimeTotalMsec();
    bar.lootBoxRewardGem = upgrades->GetLootBoxRewardGem();
    bar.lootBox2RewardGem = upgrades->GetLootBox2RewardGem();
    bar.lootBoxCount = upgrades->GetLootBoxCount();
    bar.lootBox2Count = upgrades->GetLootBox2Count();
    return bar;
  }
  // The names are upgrade ids as the item tab looks them up, which is why the gem fields are read
  // under ids ending in RewardAmount.
  const auto start = [](const char* upgrade) { return core::DataSet::GetShopProductIdInitialValue(upgrade); };
  bar.autoMergerCooltimeTotalMsec = start("autoMergerCooltimeTotalMsec");
  bar.autoMergerGatherCount = static_cast<int>(start("autoMergerGatherCount"));
  bar.lootBoxCooltimeTotalMsec = start("lootBoxCooltimeTotalMsec");
  bar.lootBox2CooltimeTotalMsec = start("lootBox2CooltimeTotalMsec");
  bar.lootBoxRewardGem = start("lootBoxRewardAmount");
  bar.lootBox2RewardGem = start("lootBox2RewardAmount");
  return bar;
}

// Gives null when no upgrade has this id. The steps belong to the lookup group, not to the caller.
const core::DataLookupGroups::StepsByOldValue* StepsOf(const QString& upgradeId) {
  return core::Data::nonpurchaseProductGroup.Find(core::QelString(upgradeId.toStdString()));
}

// Leaves the list as it was when the upgrade has no step for this value, so callers need not check
// for finished upgrades.
void AddStep(std::vector<ShopProductData>& list, const QString& baseProductId, int coreIndex, int64_t oldValue) {
  if (std::optional<ShopProductData> step = GatherItemShopProduct(baseProductId, coreIndex, oldValue))
    list.push_back(std::move(*step));
}

// Reads a line's spawn level the way the reveal condition compares it: as the masked long sum of the
// highest level and the buff.
int64_t RevealLevel(board::IKelmoSpawner& hub) {
  // With a highest level of 17 and a buff of 3 this is 20, which reveals steps whose condArg1 is
  // 20 or less.
  return (core::QelLong(hub.LastKelmoLevel()) + hub.SpawnKelmoLevelCondArg1Buff()).ToLong();
}

// Returns copies, or an empty list when the data set or the table is not loaded. The local
// shared_ptr holds the data set until the copy is made.
std::vector<ShopProductData> TableRows(const core::Table<ShopProductData> core::DataSet::*table) {
  const std::shared_ptr<const core::DataSet> data = core::Data::DataSet;
  if (!data || !((*data).*table)) return {};
  return *((*data).*table);
}

}  // namespace

QString GetCoreProductId(const QString& productId, int coreIndex) {
  // Cuts only digits at the very end, so the 2 inside lootBox2RewardAmount stays. spawnKelmoLevel3
  // with index 4 becomes spawnKelmoLevel5, and with index 0 plain spawnKelmoLevel. isDigit also
  // accepts digits of other scripts, hence the limit of 128.
  qsizetype end = productId.size();
  while (end > 0 && productId.at(end - 1).isDigit() && productId.at(end - 1).unicode() < 128)
    --end;
  QString id = productId.left(end);
  if (coreIndex > 0) id += QString::number(coreIndex + 1);
  return id;
}

std::optional<ShopProductData> GatherItemShopProduct(const QString& baseProductId, int coreIndex, int64_t oldValue) {
  // Index 5 is looked up as index 2: the step for maxGatherStored6 comes from the rows of
  // maxGatherStored3.
  const QString clampedId = GetCoreProductId(baseProductId, std::min(coreIndex, MAX_ORIGINAL_SHOP_PRODUCT_CORE_INDEX));
  const core::DataLookupGroups::StepsByOldValue* steps = StepsOf(clampedId);
  // An id without any steps is reported as an error, while a value without a step is the normal
  // end of an upgrade and returns nothing silently.
  if (!steps) {
    engine::Log::Error(QStringLiteral("No upgrade steps for %1").arg(clampedId));
    return std::nullopt;
  }
  const ShopProductData* const* step = steps->Find(core::QelLong(oldValue));
  if (!step || !*step) return std::nullopt;
  if (clampedId != GetCoreProductId(baseProductId, coreIndex)) return CloneCoreProductData(**step, coreIndex);
  return **step;
}

ShopProductData CloneCoreProductData(const ShopProductData& baseShopProduct, int coreIndex) {
  ShopProductData copy = ShopProductRules::Clone(baseShopProduct);
  copy.original = &baseShopProduct;
  copy.productId =
      core::QelString(GetCoreProductId(ShopProductRules::ProductId(baseShopProduct), coreIndex).toStdString());
  // Lines 4 to 10 pay 2, 4, .. 128 times the rice and 2, 3, .. 8 times the gems of line 3.
  copy.ricePriceRuntimeMultiplier = static_cast<int64_t>(static_cast<int32_t>(1u << std::max(coreIndex - 2, 0)));
  // Unlike the shift above, this has no lower clamp: index 1 would make the gem price 0, so the
  // index has to be 3 or more.
  copy.gemPriceRuntimeMultiplier = coreIndex - 1;
  return copy;
}

// --- line rules ---

bool IsSecondGatherButtonProductAvailable(board::IKelmoSpawner& hub) {
  return hub.GetGatherButtonGatherRefillUsec(0) <= kSecondLineRefillUsec && hub.GetGatherButtonSpawnKelmoLevel(0) > 1;
}

bool IsThirdGatherButtonProductAvailable(board::IKelmoSpawner& hub) {
  return IsSecondGatherButtonProductAvailable(hub) && hub.GetGatherButtonGatherRefillUsec(1) <= kSecondLineRefillUsec &&
         hub.GetGatherButtonSpawnKelmoLevel(1) > 1 && hub.GetGatherButtonMaxGatherStored(0) >= kThirdLineStored &&
         hub.GetGatherButtonMaxGatherStored(1) >= kThirdLineStored && hub.MaxSpawnCount() >= kThirdLineMaxSpawnCount;
}

// The spawn level is left out because the level needed depends on which line is to be opened; the
// caller compares it.
bool IsCoreSemiFullyUpgradedExceptSpawnKelmoLevel(board::IKelmoSpawner& hub, int coreIndex) {
  return hub.GetGatherButtonGatherRefillUsec(coreIndex) <= kSemiFullRefillUsec &&
         hub.GetGatherButtonMaxGatherStored(coreIndex) >= kSemiFullStored &&
         hub.GetGatherButtonSpawnAtOnceCount(coreIndex) > kSemiFullAtOnceExclusive;
}

bool IsGatherButtonCoreIndexProductAvailable(board::IKelmoSpawner& hub, int coreIndex) {
  if (coreIndex < 0) {
    engine::Log::Error(QStringLiteral("Core index should be zero or positive."));
    return false;
  }
  if (coreIndex == 0) return true;
  if (coreIndex == 1) return IsSecondGatherButtonProductAvailable(hub);
  if (coreIndex == 2) return IsThirdGatherButtonProductAvailable(hub);
  if (!IsSecondGatherButtonProductAvailable(hub) || !IsThirdGatherButtonProductAvailable(hub)) return false;
  const int neededLevel = coreIndex == 3 ? FOURTH_CORE_UNLOCK_KELMO_SPAWN_LEVEL : FIFTH_CORE_UNLOCK_KELMO_SPAWN_LEVEL;
  for (int k = 0; k < coreIndex; ++k) {
    if (!IsCoreSemiFullyUpgradedExceptSpawnKelmoLevel(hub, k)) return false;
    if (hub.GetGatherButtonSpawnKelmoLevel(k) < neededLevel) return false;
  }
  return hub.MaxSpawnCount() > kLaterLinesMaxSpawnCountExclusive;
}

// --- the tabs ---

ItemShopTab BuildItemShopTab(board::IKelmoSpawner& hub, bool developerView) {
  ItemShopTab tab;
  std::vector<ShopProductData>& list = tab.products;
  const int64_t revealLevel = RevealLevel(hub);
  // A spawn-level step shows once the reveal level reaches its condition.
  const auto addSpawnLevel = [&](int coreIndex, std::optional<ShopProductData>* firstUnmet) {
    std::optional<ShopProductData> step = GatherItemShopProduct(QStringLiteral("spawnKelmoLevel"), coreIndex,
                                                                hub.GetGatherButtonSpawnKelmoLevel(coreIndex));
    if (!step) return;
    if (step->condArg1.ToLong() <= revealLevel) {
      list.push_back(std::move(*step));
    } else if (firstUnmet && !*firstUnmet) {
      *firstUnmet = std::move(step);
    }
  };

  // Steps are appended in display order, so moving a call here moves its row in the tab.
  addSpawnLevel(0, &tab.firstUnmetSpawnKelmoLevel);
  AddStep(list, QStringLiteral("gatherRefillUsec"), 0, hub.GetGatherButtonGatherRefillUsec(0));
  AddStep(list, QStringLiteral("maxSpawnCount"), 0, hub.MaxSpawnCount());
  AddStep(list, QStringLiteral("maxGatherStored"), 0, hub.GetGatherButtonMaxGatherStored(0));

  // Index 0 starts as true and the loop fills in 1 to 9. The answers are kept because the
  // items-per-tap pass below needs them again.
  bool available[kLastLineIndex + 1] = {true};
  for (int n = 1; n <= kLastLineIndex; ++n) {
    available[n] = IsGatherButtonCoreIndexProductAvailable(hub, n);
    if (!available[n]) continue;
    addSpawnLevel(n, nullptr);
    AddStep(list, QStringLiteral("gatherRefillUsec"), n, hub.GetGatherButtonGatherRefillUsec(n));
    AddStep(list, QStringLiteral("maxGatherStored"), n, hub.GetGatherButtonMaxGatherStored(n));
  }

  const BarReadings bar = ReadBar(hub);
  AddStep(list, QStringLiteral("autoMergerCooltimeTotalMsec"), 0, bar.autoMergerCooltimeTotalMsec);
  AddStep(list, QStringLiteral("autoMergerCount"), 0, bar.autoMergerCount);
  if (bar.autoMergerCount > 0) AddStep(list, QStringLiteral("autoMergerGatherCount"), 0, bar.autoMergerGatherCount);

  // The second kind of loot box is offered only while the count of the first kind is 0, and its
  // reward step also needs a box of the second kind.
  if (bar.lootBoxCount == 0) {
    AddStep(list, QStringLiteral("lootBox2CooltimeTotalMsec"), 0, bar.lootBox2CooltimeTotalMsec);
    if (bar.lootBox2Count > 0) AddStep(list, QStringLiteral("lootBox2RewardAmount"), 0, bar.lootBox2RewardGem);
  }

  AddStep(list, QStringLiteral("stainCleanRewardAmount"), 0, hub.StainCleanRewardGem().ToLong());
  AddStep(list, QStringLiteral("stainCleanFinishRewardAmount"), 0, hub.StainCleanFinishRewardGem().ToLong());
  AddStep(list, QStringLiteral("videoAdRewardAmount"), 0, hub.VideoAdRewardGem().ToLong());
  AddStep(list, QStringLiteral("freeGemRewardAmount"), 0, hub.FreeGemRewardGem().ToLong());

  // Items per tap: never more than the line holds, nor more than the board spawns in one frame.
  const int64_t perFrame = hub.SpawnInstanceLimitPerFrame() * std::max(1, bar.fastAutoMergerGatherCount);
  for (int n = 0; n <= kLastLineIndex; ++n) {
    if (!available[n]) continue;
    const int64_t stored = hub.GetGatherButtonMaxGatherStored(n);
    const int64_t atOnce = hub.GetGatherButtonSpawnAtOnceCount(n);
    // A tap that already takes the whole stock has nothing to gain from a larger count.
    if (stored <= kAtOnceMinStoredExclusive || atOnce >= stored) continue;
    std::optional<ShopProductData> step = GatherItemShopProduct(QStringLiteral("spawnAtOnceCount"), n, atOnce);
    // With 800 in stock and a frame limit of 100 the bound is 100, so a step to 64 is listed and a
    // step to 128 is held back until the frame limit grows.
    const auto bound = static_cast<float>(std::min(stored, perFrame));
    if (step && static_cast<float>(step->newValue.ToLong()) <= bound) list.push_back(std::move(*step));
  }

  const bool fast = hub.MaxSpawnCount() > kFastFlagExclusive &&
                    hub.GetGatherButtonSpawnAtOnceCount(0) > kFastFlagExclusive && bar.autoMergerCount > 0 &&
                    bar.autoMergerCooltimeTotalMsec <= kFastFlagMergerMsec;
  if (fast) AddStep(list, QStringLiteral("fastAutoMergerGatherCount"), 0, bar.fastAutoMergerGatherCount);
  if (bar.autoMergerCount > kStackCountMinMachinesExclusive)
    AddStep(list, QStringLiteral("autoMergerStackCount"), 0, bar.autoMergerStackCount);
  // Needs the fast condition as well as the six machines, so slowing any part of it hides these
  // two steps too.
  if (bar.autoMergerCount > kMergeTuningMinMachinesExclusive && fast) {
    AddStep(list, QStringLiteral("kelmoMergeCooltimeTotalMsec"), 0, hub.KelmoMergeCooltimeTotalMsec());
    AddStep(list, QStringLiteral("autoMergerMoveSpeed"), 0, hub.AutoMergerMoveSpeed());
  }

  if (board::LegendKelmoRules::LegendKelmoFeatureUnlocked(hub)) {
    for (int n = 1; n <= core::DataSet::LegendKelmoDataCount; ++n) {
      // The running number n takes the place of the current value here. The row's newValue names
      // the item with its sign turned: 3 stands for level -3. A recipe is listed only while that
      // item is unavailable, the reverse of the test for the upgrades below.
      std::optional<ShopProductData> recipe = GatherItemShopProduct(QStringLiteral("legendKelmo"), 0, n);
      if (recipe &&
          board::LegendKelmoRules::IsLegendKelmoUnavailable(hub, static_cast<int>(-recipe->newValue.ToLong())))
        list.push_back(std::move(*recipe));
    }
  }

  // The upgrades of the legendary items on hand, each from its bound. The fever-touch items have no row.
  const auto present = [&](int level) { return !board::LegendKelmoRules::IsLegendKelmoUnavailable(hub, level); };
  if (present(-1)) AddStep(list, QStringLiteral("autoCleaningMaxSpeed"), 0, hub.AutoCleaningMaxSpeedMax().ToInt());
  if (present(-2))
    AddStep(list, QStringLiteral("autoSpawnCooltimeTotalMsec"), 0, hub.AutoSpawnCooltimeTotalMsecMin().ToInt());
  if (present(-3)) {
    AddStep(list, QStringLiteral("autoServingMaxSpeed"), 0, hub.AutoServingMaxSpeedMax().ToInt());
    AddStep(list, QStringLiteral("autoServingNextTargetMsec"), 0, hub.AutoServingNextTargetMsecMin().ToInt());
  }
  if (present(-4))
    AddStep(list, QStringLiteral("autoLootBox2OpeningMaxSpeed"), 0, hub.AutoLootBox2OpeningMaxSpeedMax().ToInt());

  // The first kind's cooldown step is listed even with no box owned; its reward step needs one.
  if (developerView) {
    AddStep(list, QStringLiteral("lootBoxCooltimeTotalMsec"), 0, bar.lootBoxCooltimeTotalMsec);
    if (bar.lootBoxCount > 0) AddStep(list, QStringLiteral("lootBoxRewardAmount"), 0, bar.lootBoxRewardGem);
  }
  return tab;
}

std::optional<SpawnKelmoLevelTip> GetSpawnKelmoLevelTip(board::IKelmoSpawner& hub, const ItemShopTab& tab) {
  if (!tab.firstUnmetSpawnKelmoLevel) return std::nullopt;
  const ShopProductData& step = *tab.firstUnmetSpawnKelmoLevel;
  SpawnKelmoLevelTip tip;
  // The row's id is part of the key, so hiding the tip for one step does not hide it for the next.
  tip.hideKey = QStringLiteral("nextSpawnKelmoLevelConditionTip%1").arg(step.id.ToInt());
  if (hub.GetGatherButtonSpawnKelmoLevel(0) < 2 || hub.HideTipKeys().contains(tip.hideKey.toStdString()))
    return std::nullopt;
  // Turns the reveal condition round: with condArg1 20 and a buff of 3 the player needs level 17.
  // A large buff cannot push the number below 1.
  tip.neededLevel = std::max<int64_t>(1, (step.condArg1 - hub.SpawnKelmoLevelCondArg1Buff()).ToLong());
  const std::shared_ptr<const core::DataSet> data = core::Data::DataSet;
  if (!data || tip.neededLevel > data->KelmoDataLast().id.ToInt()) return std::nullopt;
  return tip;
}

std::vector<ShopProductData> BuildRiceShopTab(board::IKelmoSpawner& hub) {
  std::vector<ShopProductData> list;
  if (!core::Data::riceShopProductList) return list;
  const core::UInt128 income = hub.RiceGatheringAmountPerSec();
  // Drops a pack that pays no more than one second of income: at 500 rice per second a pack of 500
  // goes and one of 501 stays.
  for (const ShopProductData& product : *core::Data::riceShopProductList)
    if (ShopProductRules::RewardRice(product) > income) list.push_back(product);
  return list;
}

std::vector<ShopProductData> BuildGemShopTab() {
  std::vector<ShopProductData> list = TableRows(&core::DataSet::ShopProductData_Free);
  std::vector<ShopProductData> videos = TableRows(&core::DataSet::ShopProductData_RewardVideo);
  list.insert(list.end(), videos.begin(), videos.end());
  return list;
}

std::vector<ShopProductData> BuildSkinShopTab(board::IKelmoSpawner& hub) {
  std::vector<ShopProductData> list = TableRows(&core::DataSet::ShopProductData_Floor);
  for (const auto table : {&core::DataSet::ShopProductData_Background, &core::DataSet::ShopProductData_Music}) {
    std::vector<ShopProductData> rows = TableRows(table);
    list.insert(list.end(), rows.begin(), rows.end());
  }
  // Music is sold once the player has reached the level it is written for.
  std::erase_if(list, [&](const ShopProductData& product) {
    // Compares the bare highest level, without the buff that RevealLevel adds. Rows with another
    // product id are kept whatever their condArg1.
    return product.productId.ToString() == "music" && hub.LastKelmoLevel() < product.condArg1.ToLong();
  });
  return list;
}

// The result points into the loaded table and the local shared_ptr ends with the call, so use it
// only while that data set stays loaded.
const ShopProductData* FirstFeverTimeRewardVideoProduct() {
  const std::shared_ptr<const core::DataSet> data = core::Data::DataSet;
  if (!data || !data->ShopProductData_RewardVideo) return nullptr;
  for (const ShopProductData& product : *data->ShopProductData_RewardVideo)
    if (ShopProductRules::IsFeverTimeRewardVideo(product)) return &product;
  return nullptr;
}

std::optional<ShopProductData> NextStepInOrder(const ShopProductData& record) {
  const ShopProductData& chain = record.original ? *record.original : record;
  const core::DataLookupGroups::Rows* const* steps = core::Data::nonpurchaseProductOrderedGroup.Find(chain.productId);
  if (!steps || !*steps) return std::nullopt;
  const auto at = std::ranges::find_if(**steps, [&](const ShopProductData& step) { return IsSameStep(step, chain); });
  // Covers a record that is not in the list and one that is the last step. The end test has to
  // come first, because std::next must not be called on the end iterator.
  if (at == (*steps)->end() || std::next(at) == (*steps)->end()) return std::nullopt;
  // Copies the next table row rather than the record, so the price factors are set afresh and do
  // not pile up from step to step.
  if (record.original) return CloneCoreProductData(*std::next(at), ShopProductRules::CoreIndex(record));
  return *std::next(at);
}

int RemainingStepsInOrder(const ShopProductData& record) {
  const ShopProductData& chain = record.original ? *record.original : record;
  const core::DataLookupGroups::Rows* const* steps = core::Data::nonpurchaseProductOrderedGroup.Find(chain.productId);
  if (!steps || !*steps) return -1;
  const auto at = std::ranges::find_if(**steps, [&](const ShopProductData& step) { return IsSameStep(step, chain); });
  if (at == (*steps)->end()) return -1;
  // Counts the record's own step: the third of five gives 3 and the last gives 1, so 0 is never
  // returned.
  return static_cast<int>(std::distance(at, (*steps)->end()));
}

bool IsSameStep(const ShopProductData& a, const ShopProductData& b) {
  // List entries are often copies with another address, so id, product id and oldValue together
  // decide; the address test is a shortcut.
  return &a == &b || (a.id == b.id && a.productId == b.productId && a.oldValue == b.oldValue);
}

}  // namespace shop::ShopCatalog
