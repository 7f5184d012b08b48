/*
 * Holds the game tables in one struct of optional vectors, where an absent table and a present one
 * without rows are different states. Tables() pairs the members with their file keys, so code that
 * reads or writes the file can walk them without naming each one. DataLookupGroups::Build then
 * takes pointers to these vectors and their rows, which is why a vector must not grow, shrink or
 * be replaced once groups exist. Item rows are found by position through a signed level, so row
 * order in the file carries meaning.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/tables/AchievementData.h"
#include "core/tables/BigPictureData.h"
#include "core/tables/CostumeData.h"
#include "core/tables/DailyRewardData.h"
#include "core/tables/KelmoData.h"
#include "core/tables/LabData.h"
#include "core/tables/LabRewardData.h"
#include "core/tables/LegendKelmoData.h"
#include "core/tables/LuckyDrawRewardTypeDistributionData.h"
#include "core/tables/MutantKelmoData.h"
#include "core/tables/OrderData2.h"
#include "core/tables/QuizData.h"
#include "core/tables/QuizRewardData.h"
#include "core/tables/ShopProductData.h"
#include "core/tables/StrBaseData.h"
#include "core/tables/WhacACatMinigameData.h"
#include "core/tables/WhacACatStageData.h"

namespace core {

// A table of the game data: absent when the file has none, else its rows in file order.
template <class R>
using Table = std::optional<std::vector<R>>;

// The read-only game tables, one object per process once loaded. Each member is named after its
// key in the table file; the tables are never changed after loading.
struct DataSet {
  // Level n sits in row n - 1, so level 121 is row 120. KelmoDataLast uses this count and not the
  // size of the loaded table: with fewer rows it throws, and with more it still returns row 120.
  // Change it together with the data.
  static constexpr int32_t KelmoDataCount = 121;
  // Levels -1 to -11 map to rows 0 to 10. GetKelmoData checks against the size of the loaded
  // table, so changing this number alone does not change which levels it accepts.
  static constexpr int32_t LegendKelmoDataCount = 11;
  // 121 + 11 = 132. Level 0 has no row and is not counted.
  static constexpr int32_t TotalKelmoDataCount = KelmoDataCount + LegendKelmoDataCount;
  static constexpr int32_t MaxAutoMergerGatherCount = 256;
  // Equal to LegendKelmoDataCount but not derived from it, so a change to one leaves the other as
  // it is.
  static constexpr int32_t MutantCount = 11;

  // The position of a row is its level less one, so a row inserted in the middle shifts the level
  // of those after it. The row type is written with ::core:: because the member has the same name:
  // an unqualified KelmoData would change its meaning inside the struct, which C++ does not allow.
  // The same holds for the other members named after their row type.
  Table<::core::KelmoData> KelmoData;
  // First of 23 upgrade tables in a row, up to ShopProductData_AutoFeverTouchMsec; twelve more
  // start at ShopProductData_SpawnKelmoLevel. DataLookupGroups::Build throws when one of these 35
  // is absent or when two of its rows share an oldValue. A further upgrade table needs a member
  // here, an entry in Tables() and one in kUpgradeTables.
  Table<::core::ShopProductData> ShopProductData_AutoMergerStackCount;
  Table<::core::ShopProductData> ShopProductData_FastAutoMergerGatherCount;
  Table<::core::ShopProductData> ShopProductData_LootBox2RewardAmount;
  Table<::core::ShopProductData> ShopProductData_LootBox2CooltimeTotalMsec;
  Table<::core::ShopProductData> ShopProductData_FreeGemRewardAmount;
  Table<::core::ShopProductData> ShopProductData_VideoAdRewardAmount;
  Table<::core::ShopProductData> ShopProductData_StainCleanFinishRewardAmount;
  Table<::core::ShopProductData> ShopProductData_StainCleanRewardAmount;
  Table<::core::ShopProductData> ShopProductData_LootBoxRewardAmount;
  Table<::core::ShopProductData> ShopProductData_LootBoxCooltimeTotalMsec;
  Table<::core::ShopProductData> ShopProductData_AutoMergerGatherCount;
  Table<::core::ShopProductData> ShopProductData_AutoMergerCount;
  Table<::core::ShopProductData> ShopProductData_MaxSpawnCount;
  Table<::core::ShopProductData> ShopProductData_AutoMergerCooltimeTotalMsec;
  Table<::core::ShopProductData> ShopProductData_KelmoMergeCooltimeTotalMsec;
  Table<::core::ShopProductData> ShopProductData_AutoMergerMoveSpeed;
  // Holds the steps of the upgrade with id legendKelmo; the rows for negative item levels are in
  // LegendKelmoData.
  Table<::core::ShopProductData> ShopProductData_LegendKelmo;
  Table<::core::ShopProductData> ShopProductData_AutoCleaningMaxSpeed;
  Table<::core::ShopProductData> ShopProductData_AutoSpawnCooltimeTotalMsec;
  Table<::core::ShopProductData> ShopProductData_AutoServingMaxSpeed;
  Table<::core::ShopProductData> ShopProductData_AutoServingNextTargetMsec;
  Table<::core::ShopProductData> ShopProductData_AutoLootBox2OpeningMaxSpeed;
  Table<::core::ShopProductData> ShopProductData_AutoFeverTouchMsec;
  // Not an upgrade. Build publishes the whole table as riceShopProductList, which is null when the
  // table is absent.
  Table<::core::ShopProductData> ShopProductData_GemToRice;
  // Must be present with at least one row, or Build throws. Row 0 becomes freeShopProduct, so the
  // order in the file decides which product that is; later rows can be reached only through this
  // table.
  Table<::core::ShopProductData> ShopProductData_Free;
  // Has no lookup group and Build does not ask for it, so a reader has to test the optional first.
  Table<::core::ShopProductData> ShopProductData_RewardVideo;
  // Published as GatherStoredShopProductList, null when absent. It is separate from
  // ShopProductData_MaxGatherStored, which is an upgrade table and required.
  Table<::core::ShopProductData> ShopProductData_GatherStored;
  // First of the ten achievement tables, which may be absent and then appear as null in
  // achievementOrderedGroup. The bound searches in Data expect a table ordered by its threshold,
  // and the rows keep their file order, so the file must already be sorted. With thresholds 10,
  // 20, 30 and the value 20, the lower bound is 1 and the upper bound 2.
  Table<::core::AchievementData> AchievementData_MaxKelmoLevel;
  Table<::core::AchievementData> AchievementData_KelmoMergeCount;
  Table<::core::AchievementData> AchievementData_KelmoGatherCount;
  Table<::core::AchievementData> AchievementData_LootBoxOpenCount;
  Table<::core::AchievementData> AchievementData_LootBox2OpenCount;
  Table<::core::AchievementData> AchievementData_WhacACatMinigamePlayCount;
  Table<::core::AchievementData> AchievementData_WhacACatMinigameHighscore;
  Table<::core::AchievementData> AchievementData_OrderFulfillCount;
  Table<::core::AchievementData> AchievementData_StainCleanFinishCount;
  Table<::core::AchievementData> AchievementData_RiceRate;
  Table<::core::DailyRewardData> DailyRewardData;
  // The rows are of type OrderData2, while the member and its file key are OrderData.
  Table<::core::OrderData2> OrderData;
  Table<::core::CostumeData> CostumeData;
  // One table for several products, unlike the upgrades, which have a table each. Build splits it
  // by productId, and the oldValue of a step must be unique within its product. When the table is
  // absent, both franchise groups stay empty optionals.
  Table<::core::ShopProductData> FranchiseShopProductData;
  Table<::core::WhacACatStageData> WhacACatStageData;
  Table<::core::LuckyDrawRewardTypeDistributionData> LuckyDrawRewardTypeDistributionData;
  // Second run of upgrade tables, up to ShopProductData_MaxGatherStored3. Those ending in 2 or 3
  // are upgrades of their own with their own ids, such as spawnKelmoLevel2, and do not continue
  // the rows of the table without a number.
  Table<::core::ShopProductData> ShopProductData_SpawnKelmoLevel;
  Table<::core::ShopProductData> ShopProductData_SpawnAtOnceCount;
  Table<::core::ShopProductData> ShopProductData_GatherRefillUsec;
  Table<::core::ShopProductData> ShopProductData_MaxGatherStored;
  Table<::core::ShopProductData> ShopProductData_SpawnKelmoLevel2;
  Table<::core::ShopProductData> ShopProductData_SpawnAtOnceCount2;
  Table<::core::ShopProductData> ShopProductData_GatherRefillUsec2;
  Table<::core::ShopProductData> ShopProductData_MaxGatherStored2;
  Table<::core::ShopProductData> ShopProductData_SpawnKelmoLevel3;
  Table<::core::ShopProductData> ShopProductData_SpawnAtOnceCount3;
  Table<::core::ShopProductData> ShopProductData_GatherRefillUsec3;
  Table<::core::ShopProductData> ShopProductData_MaxGatherStored3;
  // This table and the next three hold shop rows but belong to no lookup group, so their users
  // have to check for absence themselves.
  Table<::core::ShopProductData> ShopProductData_Floor;
  Table<::core::ShopProductData> ShopProductData_Background;
  Table<::core::ShopProductData> ShopProductData_Music;
  Table<::core::ShopProductData> ShopProductData_DailyReward;
  Table<::core::WhacACatMinigameData> WhacACatMinigameData;
  // Level -k is row k - 1, so level -3 is row 2. GetKelmoData returns these rows as pointers to
  // KelmoData, which relies on the row type deriving from it.
  Table<::core::LegendKelmoData> LegendKelmoData;
  Table<::core::MutantKelmoData> MutantKelmoData;
  Table<::core::LabData> LabData;
  Table<::core::BigPictureData> BigPictureData;
  Table<::core::QuizData> QuizData;
  Table<::core::QuizRewardData> QuizRewardData;
  Table<::core::LabRewardData> LabRewardData;
  // The five string tables are StringTable objects, not row vectors, but can be absent in the same
  // way. They are declared in another order and place than in Tables(), where they follow
  // CostumeData as Ko, Ch, Tw, Ja, En.
  std::optional<StringTable> StrChData;
  std::optional<StringTable> StrEnData;
  std::optional<StringTable> StrJaData;
  std::optional<StringTable> StrKoData;
  std::optional<StringTable> StrTwData;

  // The row of an item level: 1..121 from KelmoData, -1..-11 from LegendKelmoData (a legendary row
  // is a KelmoData too), nullptr for 0. Throws std::out_of_range past a table's end or when the
  // table is absent.
  const ::core::KelmoData* GetKelmoData(int32_t level) const;
  // The row of the highest normal level.
  const ::core::KelmoData& KelmoDataLast() const;
  // The plain value an upgrade starts from: oldValue of its first step. Needs the loaded tables;
  // throws std::out_of_range for an id that names no upgrade.
  static int64_t GetShopProductIdInitialValue(std::string_view shopProductId);

  // The 73 tables in the file's key order.
  static constexpr auto Tables() {
    // Each entry ties a member to its key at compile time, and no DataSet object is needed to get
    // the list. The compiler does not compare the key text with the member name, so a mistyped key
    // still builds. A member without an entry is passed over by code that walks this tuple. The
    // order to keep is the one written here, not the order of the declarations above.
    return std::tuple{
        Field<&DataSet::KelmoData>{"KelmoData"},
        Field<&DataSet::ShopProductData_AutoMergerStackCount>{"ShopProductData_AutoMergerStackCount"},
        Field<&DataSet::ShopProductData_FastAutoMergerGatherCount>{"ShopProductData_FastAutoMergerGatherCount"},
        Field<&DataSet::ShopProductData_LootBox2RewardAmount>{"ShopProductData_LootBox2RewardAmount"},
        Field<&DataSet::ShopProductData_LootBox2CooltimeTotalMsec>{"ShopProductData_LootBox2CooltimeTotalMsec"},
        Field<&DataSet::ShopProductData_FreeGemRewardAmount>{"ShopProductData_FreeGemRewardAmount"},
        Field<&DataSet::ShopProductData_VideoAdRewardAmount>{"ShopProductData_VideoAdRewardAmount"},
        Field<&DataSet::ShopProductData_StainCleanFinishRewardAmount>{"ShopProductData_StainCleanFinishRewardAmount"},
        Field<&DataSet::ShopProductData_StainCleanRewardAmount>{"ShopProductData_StainCleanRewardAmount"},
        Field<&DataSet::ShopProductData_LootBoxRewardAmount>{"ShopProductData_LootBoxRewardAmount"},
        Field<&DataSet::ShopProductData_LootBoxCooltimeTotalMsec>{"ShopProductData_LootBoxCooltimeTotalMsec"},
        Field<&DataSet::ShopProductData_AutoMergerGatherCount>{"ShopProductData_AutoMergerGatherCount"},
        Field<&DataSet::ShopProductData_AutoMergerCount>{"ShopProductData_AutoMergerCount"},
        Field<&DataSet::ShopProductData_MaxSpawnCount>{"ShopProductData_MaxSpawnCount"},
        Field<&DataSet::ShopProductData_AutoMergerCooltimeTotalMsec>{"ShopProductData_AutoMergerCooltimeTotalMsec"},
        Field<&DataSet::ShopProductData_KelmoMergeCooltimeTotalMsec>{"ShopProductData_KelmoMergeCooltimeTotalMsec"},
        Field<&DataSet::ShopProductData_AutoMergerMoveSpeed>{"ShopProductData_AutoMergerMoveSpeed"},
        Field<&DataSet::ShopProductData_LegendKelmo>{"ShopProductData_LegendKelmo"},
        Field<&DataSet::ShopProductData_AutoCleaningMaxSpeed>{"ShopProductData_AutoCleaningMaxSpeed"},
        Field<&DataSet::ShopProductData_AutoSpawnCooltimeTotalMsec>{"ShopProductData_AutoSpawnCooltimeTotalMsec"},
        Field<&DataSet::ShopProductData_AutoServingMaxSpeed>{"ShopProductData_AutoServingMaxSpeed"},
        Field<&DataSet::ShopProductData_AutoServingNextTargetMsec>{"ShopProductData_AutoServingNextTargetMsec"},
        Field<&DataSet::ShopProductData_AutoLootBox2OpeningMaxSpeed>{"ShopProductData_AutoLootBox2OpeningMaxSpeed"},
        Field<&DataSet::ShopProductData_AutoFeverTouchMsec>{"ShopProductData_AutoFeverTouchMsec"},
        Field<&DataSet::ShopProductData_GemToRice>{"ShopProductData_GemToRice"},
        Field<&DataSet::ShopProductData_Free>{"ShopProductData_Free"},
        Field<&DataSet::ShopProductData_RewardVideo>{"ShopProductData_RewardVideo"},
        Field<&DataSet::ShopProductData_GatherStored>{"ShopProductData_GatherStored"},
        Field<&DataSet::AchievementData_MaxKelmoLevel>{"AchievementData_MaxKelmoLevel"},
        Field<&DataSet::AchievementData_KelmoMergeCount>{"AchievementData_KelmoMergeCount"},
        Field<&DataSet::AchievementData_KelmoGatherCount>{"AchievementData_KelmoGatherCount"},
        Field<&DataSet::AchievementData_LootBoxOpenCount>{"AchievementData_LootBoxOpenCount"},
        Field<&DataSet::AchievementData_LootBox2OpenCount>{"AchievementData_LootBox2OpenCount"},
        Field<&DataSet::AchievementData_WhacACatMinigamePlayCount>{"AchievementData_WhacACatMinigamePlayCount"},
        Field<&DataSet::AchievementData_WhacACatMinigameHighscore>{"AchievementData_WhacACatMinigameHighscore"},
        Field<&DataSet::AchievementData_OrderFulfillCount>{"AchievementData_OrderFulfillCount"},
        Field<&DataSet::AchievementData_StainCleanFinishCount>{"AchievementData_StainCleanFinishCount"},
        Field<&DataSet::AchievementData_RiceRate>{"AchievementData_RiceRate"},
        Field<&DataSet::DailyRewardData>{"DailyRewardData"},
        Field<&DataSet::OrderData>{"OrderData"},
        Field<&DataSet::CostumeData>{"CostumeData"},
        Field<&DataSet::StrKoData>{"StrKoData"},
        Field<&DataSet::StrChData>{"StrChData"},
        Field<&DataSet::StrTwData>{"StrTwData"},
        Field<&DataSet::StrJaData>{"StrJaData"},
        Field<&DataSet::StrEnData>{"StrEnData"},
        Field<&DataSet::FranchiseShopProductData>{"FranchiseShopProductData"},
        Field<&DataSet::WhacACatStageData>{"WhacACatStageData"},
        Field<&DataSet::LuckyDrawRewardTypeDistributionData>{"LuckyDrawRewardTypeDistributionData"},
        Field<&DataSet::ShopProductData_SpawnKelmoLevel>{"ShopProductData_SpawnKelmoLevel"},
        Field<&DataSet::ShopProductData_SpawnAtOnceCount>{"ShopProductData_SpawnAtOnceCount"},
        Field<&DataSet::ShopProductData_GatherRefillUsec>{"ShopProductData_GatherRefillUsec"},
        Field<&DataSet::ShopProductData_MaxGatherStored>{"ShopProductData_MaxGatherStored"},
        Field<&DataSet::ShopProductData_SpawnKelmoLevel2>{"ShopProductData_SpawnKelmoLevel2"},
        Field<&DataSet::ShopProductData_SpawnAtOnceCount2>{"ShopProductData_SpawnAtOnceCount2"},
        Field<&DataSet::ShopProductData_GatherRefillUsec2>{"ShopProductData_GatherRefillUsec2"},
        Field<&DataSet::ShopProductData_MaxGatherStored2>{"ShopProductData_MaxGatherStored2"},
        Field<&DataSet::ShopProductData_SpawnKelmoLevel3>{"ShopProductData_SpawnKelmoLevel3"},
        Field<&DataSet::ShopProductData_SpawnAtOnceCount3>{"ShopProductData_SpawnAtOnceCount3"},
        Field<&DataSet::ShopProductData_GatherRefillUsec3>{"ShopProductData_GatherRefillUsec3"},
        Field<&DataSet::ShopProductData_MaxGatherStored3>{"ShopProductData_MaxGatherStored3"},
        Field<&DataSet::ShopProductData_Floor>{"ShopProductData_Floor"},
        Field<&DataSet::ShopProductData_Background>{"ShopProductData_Background"},
        Field<&DataSet::ShopProductData_Music>{"ShopProductData_Music"},
        Field<&DataSet::ShopProductData_DailyReward>{"ShopProductData_DailyReward"},
        Field<&DataSet::WhacACatMinigameData>{"WhacACatMinigameData"},
        Field<&DataSet::LegendKelmoData>{"LegendKelmoData"},
        Field<&DataSet::MutantKelmoData>{"MutantKelmoData"},
        Field<&DataSet::LabData>{"LabData"},
        Field<&DataSet::BigPictureData>{"BigPictureData"},
        Field<&DataSet::QuizData>{"QuizData"},
        Field<&DataSet::QuizRewardData>{"QuizRewardData"},
        Field<&DataSet::LabRewardData>{"LabRewardData"},
    };
  }
};

}  // namespace core
