/*
 * Checks how the game tables are read from two files in a data folder, published together with
 * their lookup groups as static state of Data, and searched. The folder tests write a small valid
 * set, often damage the set or its bytes, then call AssignSharedDataSetConditional() and look at
 * the statics. That call does nothing while a set is loaded, so a test that needs a new load must
 * first reset the shared set or have had its load fail. The later tests search plain tier lists,
 * load the default folder, and drive the Data component through frames of a loop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "core/tables/Data.h"
#include "core/tables/DataLoadError.h"
#include "core/tables/LabRewardData.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Loop.h"
#include "support/LogCapture.h"

using core::Data;
using core::QelLong;
using core::QelString;
using core::ShopProductData;

namespace {

namespace fs = std::filesystem;

// A data folder of its own, removed afterwards; the shared tables are forgotten around each test.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps the folders of test processes that run at the same time apart.
    folder_ = fs::temp_directory_path() / ("kelmo-data-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    Data::ResetSharedDataSetForTests();
    Data::SetDataFolder(folder_);
  }
  void TearDown() override {
    Data::ResetSharedDataSetForTests();
    // The folder setting is static and outlives the test, so the default is put back before the
    // temporary folder goes.
    Data::SetDataFolder(Data::DefaultDataFolder());
    fs::remove_all(folder_);
  }

  void WriteBytes(const char* name, const std::vector<uint8_t>& bytes) {
    // Truncating matters when a test replaces a longer file with a shorter one: no tail of the old
    // bytes may remain.
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteTables(const std::optional<core::DataSet>& set) {
    // The order of the two writes matters. Serializing the tables gives a number to each text it
    // meets, and numbering.Texts() is complete only after that. Writing the string file first
    // would store a list that lacks the texts the tables refer to.
    core::StringNumbering numbering;
    WriteBytes(Data::kTableFileName, core::Serializer::Serialize(set, Data::DefaultOptions, &numbering));
    WriteBytes(Data::kStringTableFileName,
               core::Serializer::Serialize(std::optional<std::vector<QelString>>(numbering.Texts()),
                                           Data::KelmoStrOptions, &numbering));
  }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

// One row of an upgrade, leading from oldValue to newValue. The next row normally starts where
// this one ends.
ShopProductData Step(const char* productId, int64_t oldValue, int64_t newValue) {
  ShopProductData row;
  row.productId = productId;
  row.oldValue = QelLong(oldValue);
  row.newValue = QelLong(newValue);
  return row;
}

core::AchievementData Tier(int64_t oldArg, int64_t newArg) {
  core::AchievementData tier;
  tier.condition = "riceRate";
  tier.conditionOldArg = QelLong(oldArg);
  tier.conditionNewArg = QelLong(newArg);
  return tier;
}

// The smallest tables that the loader accepts.
core::DataSet ValidTables() {
  core::DataSet set;
  set.KelmoData.emplace();
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    core::KelmoData row;
    row.id = level;
    row.name = "\\$켈모 " + std::to_string(level) + " 이름$";
    set.KelmoData->push_back(row);
  }
  set.LegendKelmoData.emplace();
  // Legend ids count downwards from -1, so the row for an id sits at index -id - 1, for example
  // -11 at index 10.
  for (int level = -1; level >= -core::DataSet::LegendKelmoDataCount; --level) {
    core::LegendKelmoData row;
    row.id = level;
    set.LegendKelmoData->push_back(row);
  }
  // The list holds pointers to members, so each upgrade table is filled without naming it. The two
  // steps start from 10 and 20; the values must differ because the lookup group is keyed by
  // oldValue within a product.
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
    set.*upgrade.table = std::vector<ShopProductData>{Step(upgrade.id, 10, 20), Step(upgrade.id, 20, 30)};
  // Not in order of value: the start is the first row, whatever its value.
  set.ShopProductData_MaxSpawnCount =
      std::vector<ShopProductData>{Step("maxSpawnCount", 50, 60), Step("maxSpawnCount", 3, 50)};
  // The hidden flag marks the first of the two free rows, so a test can tell which one the loader
  // picked.
  ShopProductData free = Step("free", 0, 0);
  free.hidden = true;
  set.ShopProductData_Free = std::vector<ShopProductData>{free, Step("free", 1, 1)};
  // Present but empty, unlike tables that are left absent. The loader treats the two differently,
  // as the pointers checked in the first test show.
  set.ShopProductData_GemToRice.emplace();
  set.AchievementData_RiceRate = std::vector<core::AchievementData>{Tier(0, 10), Tier(10, 100), Tier(100, 1000)};
  return set;
}

}  // namespace

TEST_F(DataFolderTest, LoadsOnceWithItsLookupGroups) {
  WriteTables(ValidTables());
  Data::AssignSharedDataSetConditional();
  ASSERT_TRUE(Data::DataSet);
  // The comparisons below are between addresses: lookups and groups hand out pointers into this
  // set, so they are valid just as long as the set lives.
  const core::DataSet& set = *Data::DataSet;

  // Positive ids map to index id - 1 and negative ones to the legend table. Id 0 belongs to
  // neither and gives null, whereas ids past either end, 122 and -12, throw. A caller has to
  // handle both outcomes.
  EXPECT_EQ(set.GetKelmoData(1), &set.KelmoData->at(0));
  EXPECT_EQ(set.GetKelmoData(121), &set.KelmoDataLast());
  EXPECT_EQ(set.GetKelmoData(121)->id.ToInt(), 121);
  EXPECT_EQ(set.GetKelmoData(-1), &set.LegendKelmoData->at(0));
  EXPECT_EQ(set.GetKelmoData(-11)->id.ToInt(), -11);
  EXPECT_EQ(set.GetKelmoData(0), nullptr);
  EXPECT_THROW(set.GetKelmoData(122), std::out_of_range);
  EXPECT_THROW(set.GetKelmoData(-12), std::out_of_range);
  EXPECT_EQ(set.GetKelmoData(2)->name.ToString(), "\\$켈모 2 이름$");

  EXPECT_EQ(Data::nonpurchaseProductOrderedGroup.size(), 35u);
  EXPECT_EQ(Data::nonpurchaseProductOrderedGroup.begin()->first, QelString("autoMergerStackCount"));
  EXPECT_EQ(Data::nonpurchaseProductOrderedGroup.at("gatherRefillUsec"), &*set.ShopProductData_GatherRefillUsec);
  // The inner key is the value a step starts from: 20 finds the second row, 20 to 30. Nothing
  // starts from 30, the end of the last step, so looking up a finished upgrade throws.
  EXPECT_EQ(Data::nonpurchaseProductGroup.at("gatherRefillUsec").at(QelLong(20)),
            &set.ShopProductData_GatherRefillUsec->at(1));
  EXPECT_THROW(Data::nonpurchaseProductGroup.at("gatherRefillUsec").at(QelLong(30)), std::out_of_range);
  // The initial value is the oldValue of the first row, 50, although the second row starts lower,
  // at 3.
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("maxSpawnCount"), 50);
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("gatherRefillUsec3"), 10);
  EXPECT_THROW(core::DataSet::GetShopProductIdInitialValue("noSuchUpgrade"), std::out_of_range);
  EXPECT_EQ(Data::freeShopProduct, &set.ShopProductData_Free->at(0));
  EXPECT_TRUE(Data::freeShopProduct->hidden);
  // An empty table still gives a pointer, here to a list without rows, while an absent one gives
  // null.
  EXPECT_EQ(Data::riceShopProductList, &*set.ShopProductData_GemToRice);
  EXPECT_EQ(Data::GatherStoredShopProductList, nullptr);
  EXPECT_FALSE(Data::franchiseShopProductOrderedGroup);
  EXPECT_FALSE(Data::franchiseShopProductGroup);
  EXPECT_EQ(Data::achievementOrderedGroup.size(), 10u);
  EXPECT_EQ(Data::achievementOrderedGroup.at("riceRate"), &*set.AchievementData_RiceRate);
  // The group has an entry for an absent table too, with a null list. The lookup therefore does
  // not throw and its result needs a null check.
  EXPECT_EQ(Data::achievementOrderedGroup.at("maxKelmoLevel"), nullptr);

  // A second call reads nothing, even with the files gone.
  fs::remove(folder_ / Data::kTableFileName);
  // With the table file removed a real load would throw, and the unchanged address shows that the
  // set was not replaced either.
  Data::AssignSharedDataSetConditional();
  EXPECT_EQ(Data::DataSet.get(), &set);
}

// The tables and their groups are published together: a failed load leaves neither behind, and the
// next call loads everything again.
TEST_F(DataFolderTest, AFailedLoadPublishesNothingAndTheNextCallRetries) {
  struct Case {
    const char* name;
    void (*breakTables)(core::DataSet&);
    const char* reason;
  };
  // Each function breaks a single table of an otherwise valid set. The last one adds a step from
  // 10 to 99 beside the existing step from 10 to 20, so two rows would claim the key 10 in the
  // group keyed by oldValue.
  const Case cases[] = {
      {"empty free table", [](core::DataSet& s) { s.ShopProductData_Free->clear(); }, "ShopProductData_Free is empty"},
      {"absent free table", [](core::DataSet& s) { s.ShopProductData_Free.reset(); }, "ShopProductData_Free is absent"},
      {"absent upgrade", [](core::DataSet& s) { s.ShopProductData_MaxGatherStored3.reset(); },
       "ShopProductData_MaxGatherStored3 is absent"},
      {"shared oldValue",
       [](core::DataSet& s) { s.ShopProductData_AutoFeverTouchMsec->push_back(Step("autoFeverTouchMsec", 10, 99)); },
       "ShopProductData_AutoFeverTouchMsec has two rows that start from oldValue 10"},
  };
  // No reset is needed between the cases: a failed load leaves DataSet empty, so the next call
  // loads again.
  for (const auto& c : cases) {
    core::DataSet broken = ValidTables();
    c.breakTables(broken);
    WriteTables(broken);
    try {
      Data::AssignSharedDataSetConditional();
      ADD_FAILURE() << c.name << " loaded";
    } catch (const core::DataLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(Path(Data::kTableFileName)), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_FALSE(Data::DataSet) << c.name;
    EXPECT_TRUE(Data::nonpurchaseProductOrderedGroup.empty()) << c.name;
    EXPECT_TRUE(Data::nonpurchaseProductGroup.empty()) << c.name;
    EXPECT_EQ(Data::freeShopProduct, nullptr) << c.name;
  }
  WriteTables(ValidTables());
  Data::AssignSharedDataSetConditional();
  ASSERT_TRUE(Data::DataSet);
  EXPECT_EQ(Data::nonpurchaseProductGroup.size(), 35u);
  EXPECT_EQ(Data::freeShopProduct, &Data::DataSet->ShopProductData_Free->at(0));
}

TEST_F(DataFolderTest, MissingOrDamagedFilesGiveAMessageNamingTheFile) {
  WriteTables(ValidTables());
  // A copy of the valid table file, from which the truncated case is cut.
  std::vector<uint8_t> good(fs::file_size(folder_ / Data::kTableFileName));
  std::ifstream(folder_ / Data::kTableFileName, std::ios::binary)
      .read(reinterpret_cast<char*>(good.data()), static_cast<std::streamsize>(good.size()));
  struct Case {
    const char* file;
    std::optional<std::vector<uint8_t>> bytes;  // nullopt: the file is missing
    const char* reason;
  };
  const std::vector<Case> cases = {
      {Data::kTableFileName, std::nullopt, "is missing"},
      {Data::kStringTableFileName, std::nullopt, "is missing"},
      {Data::kTableFileName, std::vector<uint8_t>(good.begin(), good.begin() + 40),
       "is damaged: the data is truncated"},
      {Data::kTableFileName, std::vector<uint8_t>{}, "is damaged"},
      {Data::kStringTableFileName, std::vector<uint8_t>{0xc1, 0x00, 0x13}, "is damaged"},
      {Data::kTableFileName, std::vector<uint8_t>{0xc0}, "holds no tables"},
  };
  for (const auto& c : cases) {
    // Both files are rewritten for each case because the previous one damaged or removed one of
    // them. Each load thus meets a single fault, and the file named in the message can be checked.
    WriteTables(ValidTables());
    if (c.bytes) {
      WriteBytes(c.file, *c.bytes);
    } else {
      fs::remove(folder_ / c.file);
    }
    try {
      Data::AssignSharedDataSetConditional();
      ADD_FAILURE() << c.file << " " << c.reason;
    } catch (const core::DataLoadError& e) {
      EXPECT_NE(std::string(e.what()).find("'" + Path(c.file) + "'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_FALSE(Data::DataSet);
  }
}

TEST_F(DataFolderTest, GarbledTableFilesFailWithALoadErrorOnly) {
  WriteTables(ValidTables());
  std::vector<uint8_t> good(fs::file_size(folder_ / Data::kTableFileName));
  std::ifstream(folder_ / Data::kTableFileName, std::ios::binary)
      .read(reinterpret_cast<char*>(good.data()), static_cast<std::streamsize>(good.size()));
  // The seed is fixed and the standard defines this generator's sequence, so a failing round can
  // be repeated.
  std::mt19937 random(7);
  kelmo::test::ExpectLog("not found on string map");  // a flipped string number may point nowhere
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> bytes = good;
    // One to three bytes change per round. The mask is 1 to 255, never 0, so each step alters its
    // byte; two steps that hit the same byte with the same mask cancel out.
    for (int k = 0; k < 1 + round % 3; ++k)
      bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 + random() % 255);
    WriteBytes(Data::kTableFileName, bytes);
    // An earlier round may have loaded successfully. Without the reset its set would stay shared
    // and this round would read nothing.
    Data::ResetSharedDataSetForTests();
    try {
      // Reaching the end without an exception is accepted, since changed bytes can still form
      // valid tables. An exception of another type is not caught here and fails the test.
      Data::AssignSharedDataSetConditional();
    } catch (const core::DataLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(Path(Data::kTableFileName)), std::string::npos) << e.what();
      EXPECT_FALSE(Data::DataSet);
    }
  }
}

TEST_F(DataFolderTest, FranchiseRowsGroupByProduct) {
  core::DataSet set = ValidTables();
  // The rows of shopA are not neighbours, so grouping has to collect them by product and not by
  // runs. Its two steps end up under the keys 1 and 2, and key 2 leads to newValue 3.
  set.FranchiseShopProductData =
      std::vector<ShopProductData>{Step("shopA", 1, 2), Step("shopB", 1, 5), Step("shopA", 2, 3)};
  WriteTables(set);
  Data::AssignSharedDataSetConditional();
  ASSERT_TRUE(Data::franchiseShopProductOrderedGroup);
  EXPECT_EQ(Data::franchiseShopProductOrderedGroup->begin()->first, QelString("shopA"));
  EXPECT_EQ(Data::franchiseShopProductOrderedGroup->at("shopA").size(), 2u);
  EXPECT_EQ(Data::franchiseShopProductGroup->at("shopA").at(QelLong(2))->newValue.ToLong(), 3);
  EXPECT_EQ(Data::franchiseShopProductGroup->at("shopB").size(), 1u);
}

// An upper bound is the index of the first tier whose threshold is greater than the value, a lower
// bound that of the first tier whose threshold is not less. With new thresholds 10, 100 and 1000,
// the value 10 gives 1 and 0, while 11 gives 1 for both. A value beyond the last threshold gives
// 3, one past the end, so the result must be checked before it is used as an index.
TEST(DataBounds, TierSearchesBisectOnPlainThresholds) {
  const std::vector<core::AchievementData> tiers{Tier(0, 10), Tier(10, 100), Tier(100, 1000)};
  struct Case {
    int64_t val;
    size_t newUpper, newLower, oldUpper, oldLower;
  };
  const Case cases[] = {
      {9, 0, 0, 1, 1}, {10, 1, 0, 2, 1}, {11, 1, 1, 2, 2}, {999, 2, 2, 3, 3}, {5000, 3, 3, 3, 3}, {-1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Data::AchievementData_ConditionNewArg_UpperBound(tiers, c.val), c.newUpper) << c.val;
    EXPECT_EQ(Data::AchievementData_ConditionNewArg_LowerBound(tiers, c.val), c.newLower) << c.val;
    EXPECT_EQ(Data::AchievementData_ConditionOldArg_UpperBound(tiers, c.val), c.oldUpper) << c.val;
    EXPECT_EQ(Data::AchievementData_ConditionOldArg_LowerBound(tiers, c.val), c.oldLower) << c.val;
  }
  EXPECT_EQ(Data::AchievementData_ConditionNewArg_UpperBound({}, 5), 0u);
}

// The content the build compiled loads as the game loads it.
TEST(ShippedContent, LoadsAndNamesEveryLevel) {
  // An earlier test in the same process may have changed the shared state, so it is cleared before
  // the default folder is loaded.
  Data::ResetSharedDataSetForTests();
  Data::SetDataFolder(Data::DefaultDataFolder());
  // The counter belongs to a process-wide map and may already be above zero, so the test compares
  // it with its value before the load.
  const int32_t unresolvedBefore = core::KelmoStringTable::QelStringMap().errorStringCounter;
  Data::AssignSharedDataSetConditional();
  ASSERT_TRUE(Data::DataSet);
  const core::DataSet& set = *Data::DataSet;
  EXPECT_EQ(core::KelmoStringTable::QelStringMap().errorStringCounter, unresolvedBefore);
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    const core::KelmoData* row = set.GetKelmoData(level);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id.ToInt(), level);
    char sprite[64];
    // Sprite numbers start at zero and have three digits: level 1 uses kelm_00_000 and level 121
    // uses kelm_00_120.
    std::snprintf(sprite, sizeof sprite, "Sprites/kelm/kelm_00_%03d", level - 1);
    EXPECT_EQ(row->sprite.ToString(), sprite);
    // Every name resolves in all five languages.
    const std::string key = row->name.ToString().substr(1);
    // The text tables are keyed without the backslash that starts a name in a row, which is why
    // substr(1) dropped it.
    for (const auto* table : {&set.StrKoData, &set.StrJaData, &set.StrChData, &set.StrTwData, &set.StrEnData}) {
      ASSERT_TRUE(*table);
      EXPECT_TRUE((*table)->contains(QelString(key))) << key;
    }
  }
  // Level 1 carries the one item name the game fixes.
  EXPECT_EQ(set.StrKoData->at(QelString("$켈모 1 이름$")).str->at(0).ToString(), "밥풀뭉치");
  EXPECT_EQ(set.StrJaData->at(QelString("켈모나라를 종료하시겠습니까?")).str->at(0).ToString(),
            "ケルモの国を終了しますか？");
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("maxSpawnCount"), 3);
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("maxGatherStored"), 3);
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("gatherRefillUsec"), 20000000);
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("spawnKelmoLevel"), 1);
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("spawnAtOnceCount"), 1);
  // For these start values the test asks just that they are positive, so content can change them
  // without breaking it.
  for (const char* sibling : {"gatherRefillUsec2", "spawnKelmoLevel2", "spawnAtOnceCount2", "gatherRefillUsec3",
                              "spawnKelmoLevel3", "spawnAtOnceCount3"}) {
    EXPECT_GT(core::DataSet::GetShopProductIdInitialValue(sibling), 0) << sibling;
  }
  // Lines 2 and 3 start locked: their first stock step is the one that opens them.
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("maxGatherStored2"), 0);
  EXPECT_EQ(core::DataSet::GetShopProductIdInitialValue("maxGatherStored3"), 0);
  ASSERT_NE(Data::freeShopProduct, nullptr);
  EXPECT_EQ(Data::freeShopProduct->productId.ToString(), "free");
  ASSERT_EQ(set.ShopProductData_RewardVideo->size(), 3u);
  EXPECT_EQ(set.ShopProductData_RewardVideo->at(0).rewardGem.ToLong(), 1);  // the fever-time video
  Data::ResetSharedDataSetForTests();
}

// In a scene, the data component loads the tables on its first frame and hands the texts to the
// font manager; a failed load is logged and the game goes on.
TEST(DataComponent, LoadsOnItsFirstFrameAndSharesTheTexts) {
  // A set left over from another test would make the first frame skip loading, and the failure
  // expected below would not occur.
  Data::ResetSharedDataSetForTests();
  Data::SetDataFolder(fs::temp_directory_path() / "kelmo-no-data-here");
  engine::Loop loop;
  core::FontManager fontManager;
  core::FontManager::Instance = &fontManager;
  {
    // Lives in its own scope, so the failed component is gone before the second one is registered.
    Data broken;
    broken.Register();
    kelmo::test::ExpectLog("kelmo-no-data-here");
    loop.Step(1.0 / 60);
    EXPECT_FALSE(Data::DataSet);
  }

  Data::SetDataFolder(Data::DefaultDataFolder());
  // Loading is tied to a component's first frame, so a new component is used to try again with the
  // valid folder.
  Data data;
  Data::Instance = &data;
  data.Register();
  loop.Step(1.0 / 60);
  ASSERT_TRUE(Data::DataSet);
  // The language is an argument here, so these answers do not depend on the current language
  // setting.
  EXPECT_EQ(fontManager.ToLocalized("\\확인", core::KelmoLanguageCode::En), "OK");
  EXPECT_EQ(fontManager.ToLocalized("\\받기", core::KelmoLanguageCode::Tw), "領取");

  int changes = 0;
  QObject::connect(&data, &Data::displaySettingsChanged, [&] { ++changes; });
  data.SetCurrentLanguageCode(core::KelmoLanguageCode::Ja);
  // Setting the same language again emits no signal, which is why the count below stays at 1.
  data.SetCurrentLanguageCode(core::KelmoLanguageCode::Ja);
  EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, core::KelmoLanguageCode::Ja);
  EXPECT_EQ(changes, 1);
  data.SetCurrentLanguageCode(core::KelmoLanguageCode::Ko);

  // Reward texts resolve through the shared texts and follow the number notation.
  core::AchievementData tier;
  tier.rewardGemMultiplier = 3;
  tier.rewardGem = QelLong(100);
  data.SetCurrentLanguageCode(core::KelmoLanguageCode::En);
  data.SetIsBigNumberNotationOn(false);
  // The base amount is the reward divided by the multiplier as whole numbers: 100 / 3 gives 33 and
  // the remainder is not shown.
  EXPECT_EQ(tier.RewardGemString(), "+33 ×3 bonus");
  data.SetCurrentLanguageCode(core::KelmoLanguageCode::Ko);
  EXPECT_EQ(tier.RewardGemString(), "+33 3배 보너스");
  // A multiplier of 1 or less shows the full amount without a bonus part. The 0 case also shows
  // that no division by the multiplier takes place then.
  for (int multiplier : {1, 0, -2}) {
    tier.rewardGemMultiplier = multiplier;
    tier.rewardGem = QelLong(1500);
    EXPECT_EQ(tier.RewardGemString(), "+1,500") << multiplier;
  }
  core::LabRewardData reward;
  reward.amount = 12000;
  EXPECT_EQ(reward.AmountPostfixed(), core::LocalizedTextUtil::Postfixed(12000));
  data.SetIsBigNumberNotationOn(true);
  EXPECT_EQ(reward.AmountPostfixed(), core::LocalizedTextUtil::Postfixed(12000));
  // The comparisons with Postfixed() would hold even if the switch did nothing; this line shows
  // that the notation really changed.
  EXPECT_NE(reward.AmountPostfixed(), "12,000");
  data.SetIsBigNumberNotationOn(false);

  // Both instance pointers refer to locals of this test and must be cleared before those are
  // destroyed.
  core::FontManager::Instance = nullptr;
  Data::Instance = nullptr;
  Data::ResetSharedDataSetForTests();
}
