/*
 * Builds a first-schema record and turns its document into one with the oldest names. FirstSchema
 * fills the plain struct, and OldDocument encodes it under current names and then renames the
 * classes in place. The name constants are put together from the two helpers below, so that the
 * fixtures and the tests of the binder use the same spelling.
 */
#include "LegacyFixtures.h"

namespace save::test {

const std::string kOldLibrary = "KelmoScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kInt32 = "System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kBoolean =
    "System.Boolean, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Each argument gets brackets of its own because an assembly-qualified name contains commas. For A
// and B the result ends in Dictionary`2[[A],[B]], where 2 is the number of type arguments.
std::string OldDictionary(const std::string& key, const std::string& value) {
  return "System.Collections.Generic.Dictionary`2[[" + key + "],[" + value + "]]";
}
// Takes the short library name, such as "Kelmo", and adds the version part itself. A full name
// like kOldLibrary would carry that part twice.
static std::string GameArgument(const std::string& type, const std::string& library) {
  return type + ", " + library + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}
const std::string kOldQelIntDictionary =
    OldDictionary(GameArgument("QelInt", "Kelmo"), GameArgument("QelInt", "Kelmo"));
const std::string kOldQelIntDictionaryOfOldLibrary =
    OldDictionary(GameArgument("QelInt", "KelmoScripts"), GameArgument("QelInt", "KelmoScripts"));
const std::string kOldChainDictionary =
    OldDictionary(GameArgument("QelInt", "Kelmo"), GameArgument("FranchiseChainData", "Kelmo"));
const std::string kOldChainDictionaryOfOldLibrary =
    OldDictionary(GameArgument("QelInt", "KelmoScripts"), GameArgument("FranchiseChainData", "KelmoScripts"));

// A first-schema record as the oldest versions wrote it: plain numbers, nested classes, the old
// library and the dictionaries of the older runtime.
legacy::KelmoSaveData FirstSchema() {
  // Most values differ from each other, so that a value landing in the wrong member is noticed.
  // LegacyFormatsTest repeats many of these numbers, so change both together.
  legacy::KelmoSaveData old;
  old.version = 3;
  old.kelmoLevelList = std::vector<int32_t>{5, 1, 7};
  old.kelmoAgeList.reset();
  old.platedKelmoLevelList = std::vector<int32_t>{2};
  old.gatherStored = 4;
  old.gatherRefillRemainMsec = 1500;
  old.rice = 1000;
  old.gem = 30;
  old.gatherRefillMsec = 20000;
  old.maxSpawnCount = 24;
  old.maxGatherStored = 6;
  old.autoMergerCooltimeRemainMsec = 700;
  old.autoMergerCooltimeTotalMsec = 9000;
  // With the list null, the conversion has only the single cooldown of 700 to go by. The loot box
  // below is the opposite case: it has a list beside its single value of 800.
  old.autoMergerCooltimeRemainMsecList.reset();
  old.autoMergerActivatedList = std::vector<bool>{true};
  old.lootBoxCooltimeRemainMsec = 800;
  old.lootBoxCooltimeTotalMsec = 60000;
  old.lootBoxCooltimeRemainMsecList = std::vector<int64_t>{10, 20};
  // Filled by position: a change in the order of the struct's fields moves these numbers without a
  // compile error.
  old.achievementGathered =
      std::make_shared<legacy::AchievementRecord>(legacy::AchievementRecord{9, 40, 50, 2, 1, 77, 3, 4});
  old.achievementRedeemed =
      std::make_shared<legacy::AchievementRecord>(legacy::AchievementRecord{5, 10, 10, 0, 0, 0, 0, 0});
  old.autoMergerGatherCount = 2;
  old.lootBoxRewardGem = 3;
  old.stainCleanRewardGem = 1;
  old.stainCleanFinishRewardGem = 2;
  old.videoAdRewardGem = 5;
  old.freeGemRewardGem = 1;
  old.spawnAtOnceCount = 2;
  old.lastDailyRewardRedeemedIndex = 6;
  old.lastDailyRewardRedeemedTicks = 636000000000000000;
  old.currentOrderData = nullptr;
  old.currentOrderRemainSec = 33;
  old.currentOrderLoaded = std::vector<bool>{false, true};
  old.purchasedCostumeList = std::vector<int32_t>{3, 8};
  old.enabledCostumeList.reset();
  old.notchSupport = true;
  old.userPseudoId = 123456789;
  old.lastConsumedServiceIndex = 4;
  old.languageCode = core::KelmoLanguageCode::Ja;
  old.noticeData = std::make_shared<online::NoticeData>();
  old.noticeData->title = "공지";
  old.gatherStoredMaxSfxEnabled = true;
  old.shopProductCooltime = std::map<int32_t, int32_t>{{101, 30}, {102, 0}};
  old.kelmoMaxAge = std::map<int32_t, int32_t>{{5, 600}};
  old.kelmoUpgradeCount.reset();
  return old;
}

// The document of a first-schema record under the names of the oldest files.
nrbf::Value OldDocument(const legacy::KelmoSaveData& old) {
  nrbf::Value doc = codec::Encode(old);
  // The comparisons are exact, and no new name matches a later condition, so a class is renamed at
  // most once. Only the names and libraries of the class objects change; the types declared by the
  // members keep their current names.
  ForEachClass(doc, [](nrbf::ClassObject& c) {
    if (c.name == "KelmoSaveData") c.name = "SaveLoadManager+KelmoSaveData";
    if (c.name == "AchievementRecord") c.name = "SaveLoadManager+AchievementRecord";
    if (c.name == "KelmoLanguageCode") c.name = "DataSet+LanguageCode";
    if (c.library == codec::kGameLibrary) c.library = kOldLibrary;
    if (c.name == "Dictionary<Int32,Int32>") c.name = OldDictionary(kInt32, kInt32);
  });
  return doc;
}

}  // namespace save::test
