/*
 * Converts a save record of the first schema into the current record type, member by member. Small
 * helpers carry the recurring rules: one insists that a member is present, others wrap plain
 * numbers in the masked types, and the rest turn single values or missing parts into the shapes
 * the current record expects. LoadFrom applies them in one pass, reading the old record without
 * changing it. It ends by setting members that take nothing from the old record.
 */
#include "save/legacy/LoadFrom.h"

#include "online/notice/NoticeData.h"
#include "save/codec/SaveCodec.h"
#include "save/record/AchievementRecord2.h"

namespace save::legacy {

namespace {

// Only an absent member throws; a list that is present but empty passes. The result refers into
// the caller's optional, so the old record must outlive its use.
template <class T>
const T& Required(const std::optional<T>& value, const char* member) {
  if (!value) throw SaveFormatError(std::string("a first-schema save without ") + member);
  return *value;
}

// The range constructor converts element by element, so order, length and duplicates are kept. M
// has to be named at the call because no argument reveals it.
template <class M, class Plain>
std::vector<M> MaskAll(const std::vector<Plain>& plain) {
  return std::vector<M>(plain.begin(), plain.end());
}

std::map<core::QelInt, core::QelInt> MaskedPairs(const std::map<int32_t, int32_t>& plain) {
  std::map<core::QelInt, core::QelInt> out;
  for (const auto& [key, value] : plain)
    out.emplace(key, value);
  return out;
}

// Keeps null and empty apart: no list gives no list, an empty list gives an empty one.
ArrayOf<core::QelInt> MaskedOrNull(const ArrayOf<int32_t>& plain) {
  if (!plain) return std::nullopt;
  return MaskAll<core::QelInt>(*plain);
}

// The old per-machine list, or the one machine of the time when there is none.
ArrayOf<core::QelLong> MachineList(const ListOf<int64_t>& list, int64_t single) {
  // With no list, a single value of 5000 becomes the list {5000}. A list that is present wins even
  // when empty, and the single value is then ignored.
  if (!list) return std::vector<core::QelLong>{core::QelLong(single)};
  return MaskAll<core::QelLong>(*list);
}

// Multiplies as unsigned because signed overflow is undefined behaviour in C++. 1500 becomes
// 1500000.
int64_t TimesThousand(int64_t msec) {
  return static_cast<int64_t>(static_cast<uint64_t>(msec) * 1000u);
}

// A first-schema save without its counters starts them from zero, as the later conversions do.
std::shared_ptr<AchievementRecord2> Achievements(const std::shared_ptr<AchievementRecord>& old, bool leaderboard) {
  auto record = std::make_shared<AchievementRecord2>(leaderboard);
  if (old) record->LoadFrom(*old);
  return record;
}

}  // namespace

// Required members are checked as they are reached, so a throw can leave data partly filled; the
// caller must not go on with it.
void LoadFrom(KelmoSaveData2& data, const KelmoSaveData& old) {
  data.version = old.version;
  data.kelmoLevelList = MaskAll<core::QelInt>(Required(old.kelmoLevelList, "kelmoLevelList"));
  data.kelmoAgeList = old.kelmoAgeList ? ArrayOf<core::QelInt>(MaskAll<core::QelInt>(*old.kelmoAgeList)) : std::nullopt;
  data.platedKelmoLevelList = MaskAll<core::QelInt>(Required(old.platedKelmoLevelList, "platedKelmoLevelList"));
  data.gatherStored = old.gatherStored;
  data.gatherRefillRemainMsec = old.gatherRefillRemainMsec;
  data.gatherRefillRemainUsec = TimesThousand(old.gatherRefillRemainMsec);
  data.rice = old.rice;
  data.gem = old.gem;
  data.gatherRefillMsec = old.gatherRefillMsec;
  data.gatherRefillUsec = TimesThousand(old.gatherRefillMsec);
  data.maxSpawnCount = old.maxSpawnCount;
  data.maxGatherStored = old.maxGatherStored;
  data.autoMergerCooltimeTotalMsec = old.autoMergerCooltimeTotalMsec;
  data.autoMergerCooltimeRemainMsecList =
      MachineList(old.autoMergerCooltimeRemainMsecList, old.autoMergerCooltimeRemainMsec);
  data.autoMergerActivatedList = old.autoMergerActivatedList;
  data.lootBoxCooltimeTotalMsec = old.lootBoxCooltimeTotalMsec;
  data.lootBoxCooltimeRemainMsecList = MachineList(old.lootBoxCooltimeRemainMsecList, old.lootBoxCooltimeRemainMsec);
  data.achievementGathered = Achievements(old.achievementGathered, true);
  data.achievementRedeemed = Achievements(old.achievementRedeemed, false);
  // Unlike the two maps further down, this one may not be missing.
  data.shopProductCooltime = MaskedPairs(Required(old.shopProductCooltime, "shopProductCooltime"));
  data.autoMergerGatherCount = old.autoMergerGatherCount;
  data.lootBoxRewardGem = old.lootBoxRewardGem;
  data.stainCleanRewardGem = old.stainCleanRewardGem;
  data.stainCleanFinishRewardGem = old.stainCleanFinishRewardGem;
  data.videoAdRewardGem = old.videoAdRewardGem;
  data.freeGemRewardGem = old.freeGemRewardGem;
  data.spawnAtOnceCount = old.spawnAtOnceCount;
  data.lastDailyRewardRedeemedIndex = old.lastDailyRewardRedeemedIndex;
  data.lastDailyRewardRedeemedTicks = old.lastDailyRewardRedeemedTicks;
  auto order = std::make_shared<core::OrderData2>();
  // The order is passed as a raw pointer, null when the old save has none. The new record gets an
  // order object in either case.
  order->LoadFrom(old.currentOrderData.get());
  data.currentOrderData = std::move(order);
  data.currentOrderRemainSec = old.currentOrderRemainSec;
  data.currentOrderLoaded = old.currentOrderLoaded;
  data.purchasedCostumeList = MaskedOrNull(old.purchasedCostumeList);
  data.enabledCostumeList = MaskedOrNull(old.enabledCostumeList);
  // A missing map leaves the member as it was, which is why data must come in freshly constructed.
  if (old.kelmoMaxAge) data.kelmoMaxAge = MaskedPairs(*old.kelmoMaxAge);
  if (old.kelmoUpgradeCount) data.kelmoUpgradeCount = MaskedPairs(*old.kelmoUpgradeCount);
  data.muteBgmAudioSource = old.muteBgmAudioSource;
  data.muteSfxAudioSource = old.muteSfxAudioSource;
  data.notchSupport = old.notchSupport;
  // Both notch settings start from the same old value.
  data.bottomNotchSupport = old.notchSupport;
  data.userPseudoId = old.userPseudoId;
  data.lastConsumedServiceIndex = old.lastConsumedServiceIndex;
  data.languageCode = old.languageCode;
  data.noticeData = old.noticeData;
  data.gatherStoredMaxSfxEnabled = old.gatherStoredMaxSfxEnabled;

  // From here on nothing comes from the old record; the values are written out so that they do not
  // depend on the constructor.
  data.playTimeSec = 0;
  data.cheatMode = false;
  data.savedAtNetworkUtcTicks = 0;
  data.mahjongClearTimeList.reset();
  data.mahjongLastClearedStageId = 0;
  data.mahjongNextStagePurchased = false;
  data.mahjongCoinAmount = 0;
  data.lastFreeMahjongCoinRefilledTicks = 0;
  data.mahjongSlowMode = false;
  data.mahjongCoinUseCount = 0;
  data.mahjongLastStageFailed = false;
}

}  // namespace save::legacy
