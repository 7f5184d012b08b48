/*
 * Describes the oldest save record twice over: as plain members with their starting values, and as
 * a table of the names those members are stored under. The codec works through that table,
 * Fields(), so a member takes part in reading only if it has a row there. A record starts from the
 * constructor's blank state, and a member the file does not supply keeps its starting value. The
 * collections differ in that state, as some start empty and others null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "core/codec/Fields.h"
#include "core/tables/OrderData.h"
#include "core/tables/StrBaseData.h"
#include "save/legacy/AchievementRecord.h"
#include "save/record/SaveCollections.h"

namespace online {
// A forward declaration is enough here, since the record only holds a shared_ptr to this type.
// Code that looks inside the notice needs the full header.
struct NoticeData;
}

namespace save::legacy {

// The first schema of the save record, with plain numbers. The oldest files hold it as their root; the
// reader converts it to the current record (LoadFrom) and nothing ever writes it.
struct KelmoSaveData {
  // Empty and null are different states: the collections set by the constructor can be walked at
  // once, while the others need a test first.
  KelmoSaveData();  // the four lists and three dictionaries empty, the rest zero or null

  int32_t version = 0;
  ListOf<int32_t> kelmoLevelList;
  ListOf<int32_t> kelmoAgeList;
  ListOf<int32_t> platedKelmoLevelList;
  int64_t gatherStored = 0;
  int64_t gatherRefillRemainMsec = 0;
  // Rice and gems are signed 64-bit numbers here, which end at 9223372036854775807; the current
  // record keeps 128-bit amounts. There is also a single gem balance, where the current record
  // separates free from paid gems.
  int64_t rice = 0;
  int64_t gem = 0;
  int64_t gatherRefillMsec = 0;
  int64_t maxSpawnCount = 0;
  int64_t maxGatherStored = 0;
  int64_t autoMergerCooltimeRemainMsec = 0;  // the one machine of the time, when its list is missing
  int64_t autoMergerCooltimeTotalMsec = 0;
  ListOf<int64_t> autoMergerCooltimeRemainMsecList;
  // Not set by the constructor, so it can be null while the list of remaining times above is
  // present. Test it before pairing the two by index.
  ArrayOf<bool> autoMergerActivatedList;
  int64_t lootBoxCooltimeRemainMsec = 0;  // the one loot box of the time, when its list is missing
  int64_t lootBoxCooltimeTotalMsec = 0;
  ListOf<int64_t> lootBoxCooltimeRemainMsecList;
  // Both achievement records start as null and need a test before use.
  std::shared_ptr<AchievementRecord> achievementGathered;
  std::shared_ptr<AchievementRecord> achievementRedeemed;
  int32_t autoMergerGatherCount = 0;
  int64_t lootBoxRewardGem = 0;
  int64_t stainCleanRewardGem = 0;
  int64_t stainCleanFinishRewardGem = 0;
  int64_t videoAdRewardGem = 0;
  int64_t freeGemRewardGem = 0;
  int64_t spawnAtOnceCount = 0;
  int64_t lastDailyRewardRedeemedIndex = 0;
  int64_t lastDailyRewardRedeemedTicks = 0;
  // Null in a fresh record. The remaining seconds start at 0 either way, so this pointer, not the
  // number, tells whether an order was stored.
  std::shared_ptr<core::OrderData> currentOrderData;
  int32_t currentOrderRemainSec = 0;
  ArrayOf<bool> currentOrderLoaded;
  ArrayOf<int32_t> purchasedCostumeList;
  ArrayOf<int32_t> enabledCostumeList;
  bool muteBgmAudioSource = false;
  bool muteSfxAudioSource = false;
  bool notchSupport = false;
  int32_t userPseudoId = 0;
  int32_t lastConsumedServiceIndex = 0;
  // Starts at Ko, so a record whose file lacks this member keeps that language.
  core::KelmoLanguageCode languageCode = core::KelmoLanguageCode::Ko;
  std::shared_ptr<online::NoticeData> noticeData;
  bool gatherStoredMaxSfxEnabled = false;
  // Starts as null, unlike the two dictionaries after it, which the constructor makes empty.
  DictOf<int32_t, int32_t> shopProductCooltime;
  DictOf<int32_t, int32_t> kelmoMaxAge;
  DictOf<int32_t, int32_t> kelmoUpgradeCount;

  // Pairs each member with its stored name at compile time. The strings belong to the file format:
  // a member may be renamed in the code, but changing its string would cut it off from the files
  // already written.
  static constexpr auto Fields() {
    using R = KelmoSaveData;
    // The rows cover every member, in the order of their declaration. A new member needs a row as
    // well, or it keeps its starting value.
    return std::tuple{
        core::Field<&R::version>{"version"},
        core::Field<&R::kelmoLevelList>{"kelmoLevelList"},
        core::Field<&R::kelmoAgeList>{"kelmoAgeList"},
        core::Field<&R::platedKelmoLevelList>{"platedKelmoLevelList"},
        core::Field<&R::gatherStored>{"gatherStored"},
        core::Field<&R::gatherRefillRemainMsec>{"gatherRefillRemainMsec"},
        core::Field<&R::rice>{"rice"},
        core::Field<&R::gem>{"gem"},
        core::Field<&R::gatherRefillMsec>{"gatherRefillMsec"},
        core::Field<&R::maxSpawnCount>{"maxSpawnCount"},
        core::Field<&R::maxGatherStored>{"maxGatherStored"},
        core::Field<&R::autoMergerCooltimeRemainMsec>{"autoMergerCooltimeRemainMsec"},
        core::Field<&R::autoMergerCooltimeTotalMsec>{"autoMergerCooltimeTotalMsec"},
        core::Field<&R::autoMergerCooltimeRemainMsecList>{"autoMergerCooltimeRemainMsecList"},
        core::Field<&R::autoMergerActivatedList>{"autoMergerActivatedList"},
        core::Field<&R::lootBoxCooltimeRemainMsec>{"lootBoxCooltimeRemainMsec"},
        core::Field<&R::lootBoxCooltimeTotalMsec>{"lootBoxCooltimeTotalMsec"},
        core::Field<&R::lootBoxCooltimeRemainMsecList>{"lootBoxCooltimeRemainMsecList"},
        core::Field<&R::achievementGathered>{"achievementGathered"},
        core::Field<&R::achievementRedeemed>{"achievementRedeemed"},
        core::Field<&R::autoMergerGatherCount>{"autoMergerGatherCount"},
        core::Field<&R::lootBoxRewardGem>{"lootBoxRewardGem"},
        core::Field<&R::stainCleanRewardGem>{"stainCleanRewardGem"},
        core::Field<&R::stainCleanFinishRewardGem>{"stainCleanFinishRewardGem"},
        core::Field<&R::videoAdRewardGem>{"videoAdRewardGem"},
        core::Field<&R::freeGemRewardGem>{"freeGemRewardGem"},
        core::Field<&R::spawnAtOnceCount>{"spawnAtOnceCount"},
        core::Field<&R::lastDailyRewardRedeemedIndex>{"lastDailyRewardRedeemedIndex"},
        core::Field<&R::lastDailyRewardRedeemedTicks>{"lastDailyRewardRedeemedTicks"},
        core::Field<&R::currentOrderData>{"currentOrderData"},
        core::Field<&R::currentOrderRemainSec>{"currentOrderRemainSec"},
        core::Field<&R::currentOrderLoaded>{"currentOrderLoaded"},
        core::Field<&R::purchasedCostumeList>{"purchasedCostumeList"},
        core::Field<&R::enabledCostumeList>{"enabledCostumeList"},
        core::Field<&R::muteBgmAudioSource>{"muteBgmAudioSource"},
        core::Field<&R::muteSfxAudioSource>{"muteSfxAudioSource"},
        core::Field<&R::notchSupport>{"notchSupport"},
        core::Field<&R::userPseudoId>{"userPseudoId"},
        core::Field<&R::lastConsumedServiceIndex>{"lastConsumedServiceIndex"},
        core::Field<&R::languageCode>{"languageCode"},
        core::Field<&R::noticeData>{"noticeData"},
        core::Field<&R::gatherStoredMaxSfxEnabled>{"gatherStoredMaxSfxEnabled"},
        core::Field<&R::shopProductCooltime>{"shopProductCooltime"},
        core::Field<&R::kelmoMaxAge>{"kelmoMaxAge"},
        core::Field<&R::kelmoUpgradeCount>{"kelmoUpgradeCount"},
    };
  }
};

}  // namespace save::legacy
