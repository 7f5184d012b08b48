/*
 * Turns stored values into the ones the game starts from, reading the record without changing it.
 * Items pass through three steps: BoardLevels filters the levels, BoardAges supplies an age for
 * each, and PlanRespawn groups and caps the result. Numbers out of range are mostly pulled back to
 * a bound, whereas machine lists that contradict each other raise SaveRecordError. Machines and
 * first-kind loot boxes share one fallback for records that lack a cooldown list.
 */
#include "save/apply/SaveLoadRules.h"

#include <algorithm>
#include <limits>
#include <map>

#include "board/pool/KelmoPoolIndex.h"
#include "core/tables/DataSet.h"
#include "core/util/DateTime.h"
#include "save/apply/SaveApply.h"

namespace save {

bool IsItemLevel(int level) {
  return board::ArrayIndex(level) >= 0;
}

bool IsNormalLevel(int level) {
  return level >= 1 && level <= core::DataSet::KelmoDataCount;
}

std::vector<int32_t> BoardLevels(const KelmoSaveData2& data) {
  std::vector<int32_t> levels;
  if (!data.kelmoLevelList) return levels;
  levels.reserve(data.kelmoLevelList->size());
  for (core::QelInt level : *data.kelmoLevelList) {
    if (level.ToInt() != 0 && level.ToInt() <= core::DataSet::KelmoDataCount) levels.push_back(level.ToInt());
  }
  return levels;
}

std::vector<int32_t> BoardAges(const KelmoSaveData2& data, size_t levelCount) {
  std::vector<int32_t> ages(levelCount, 0);
  // Ages belong to levels by position alone, so one missing or extra entry makes every pairing
  // doubtful. Five ages for four levels therefore give four zeros, not the first four ages.
  if (!data.kelmoAgeList || data.kelmoAgeList->size() != levelCount) return ages;
  std::transform(data.kelmoAgeList->begin(), data.kelmoAgeList->end(), ages.begin(),
                 [](core::QelInt age) { return age.ToInt(); });
  return ages;
}

// The levels must not contain 0, which BoardLevels guarantees: the sort key of 0 would be 121, and
// those items would join the group of level 121.
std::vector<RespawnGroup> PlanRespawn(const std::vector<int32_t>& levels, const std::vector<int32_t>& ages) {
  // Legendary levels sort above every normal one: -1 as 122 up to -11 as 132.
  const auto order = [](int level) { return level > 0 ? level : core::DataSet::KelmoDataCount - level; };
  std::map<int, RespawnGroup> byKey;
  for (size_t i = 0; i < levels.size(); ++i) {
    RespawnGroup& group = byKey[order(levels[i])];
    group.level = levels[i];
    group.ages.push_back(i < ages.size() ? ages[i] : 0);
  }
  std::vector<RespawnGroup> plan;
  plan.reserve(byKey.size());
  int normalCount = 0;
  // Walking the keys backwards visits 132 (level -11) first and 1 last, so the cap is used up by
  // the highest normal levels.
  for (auto it = byKey.rbegin(); it != byKey.rend(); ++it) {
    RespawnGroup group = std::move(it->second);
    group.count = group.ages.size();
    if (group.level > 0) {
      const int room = MaxNormalKelmoCountByLoad - normalCount;
      // With 990 items of level 50 and 20 of level 3, the first group leaves room for 10, so the
      // second gets count 10 and cappedTo 10. Lower groups then stay in the plan with a count of
      // 0. The ages are not cut, so count, not ages.size(), tells how many come back.
      if (room < static_cast<int>(group.count)) {
        group.cappedTo = room;
        group.count = static_cast<size_t>(std::max(room, 0));
      }
      normalCount += static_cast<int>(group.count);
    }
    plan.push_back(std::move(group));
  }
  return plan;
}

// Capacity is settled first because the stock is bounded by it. Zero in the two spawn fields
// becomes 1 on the first line, so that line always has something to make; the other lines keep 0.
board::KelmoCoreData LoadedLine(const board::KelmoCoreData& stored, int coreIndex) {
  const bool first = coreIndex == 0;
  board::KelmoCoreData line = stored;
  const int64_t capacity =
      Clamp<int64_t>(stored.maxGatherStored, first ? kMinFirstLineMaxGatherStored : 0, kMaxGatherStoredLimit);
  line.maxGatherStored = capacity;
  // The stored level is tested, not the replaced one; a first line stored with level 0 thus also
  // keeps its stock as it is.
  if (!first || stored.spawnKelmoLevel.ToInt() > kUncappedFirstLineSpawnLevel) {
    line.gatherStored = Clamp<int64_t>(stored.gatherStored, 0, capacity);
  }
  // The lower bound of 1 keeps the period from being zero or negative.
  line.gatherRefillUsec = Clamp<int64_t>(stored.gatherRefillUsec, 1, kMaxGatherRefillUsec);
  if (stored.spawnAtOnceCount.ToLong() == 0) line.spawnAtOnceCount = first ? 1 : 0;
  if (stored.spawnKelmoLevel.ToInt() == 0) line.spawnKelmoLevel = first ? 1 : 0;
  return line;
}

core::UInt128 GemSum(core::UInt128 freeGem, core::UInt128 paidGem, bool& wrapped) {
  // Compared by subtraction because the sum itself could overflow unnoticed. For free 2^128 - 3
  // and paid 5 the room is 2, so it wraps, and 5 - 2 - 1 gives 2, the low 128 bits of the true
  // sum.
  wrapped = paidGem > core::UInt128::MaxValue() - freeGem;
  // Subtraction wraps; adding the complement keeps the sum's low 128 bits.
  return wrapped ? paidGem - (core::UInt128::MaxValue() - freeGem) - core::UInt128(1) : freeGem + paidGem;
}

// 3000000000 tickets are stored as -1294967296, and PlatedTicketAmount turns that back into
// 3000000000. Larger amounts stop at 4294967295, stored as -1, instead of losing their high bits.
core::QelInt PlatedTicketPattern(core::UInt128 amount) {
  const core::UInt128 most(static_cast<uint64_t>(std::numeric_limits<uint32_t>::max()));
  const auto count = static_cast<uint32_t>((amount > most ? most : amount).s0);
  return core::QelInt(static_cast<int32_t>(count));
}

core::UInt128 PlatedTicketAmount(core::QelInt stored) {
  return core::UInt128(static_cast<uint64_t>(static_cast<uint32_t>(stored.ToInt())));
}

namespace {

// The remaining cooldowns of the machines of one kind. An old record that changed the total but kept
// no list had a single machine; its remaining time was never stored, so it starts ready.
std::vector<core::QelLong> CooltimeList(const ArrayOf<core::QelLong>& stored, core::QelLong total,
                                        int64_t startingTotal) {
  // A list with entries wins whatever the total says. With the starting total, a missing or empty
  // list means no machines at all.
  if ((!stored || stored->empty()) && total.ToLong() != startingTotal) return {core::QelLong(0)};
  return stored ? *stored : std::vector<core::QelLong>{};
}

int64_t StartingValue(const char* upgradeId) {
  return core::DataSet::GetShopProductIdInitialValue(upgradeId);
}

}  // namespace

AutoMergerLists PrepareAutoMergerLists(const KelmoSaveData2& data) {
  const int64_t startingTotal = StartingValue("autoMergerCooltimeTotalMsec");
  // Only a missing list is refused here; an empty one with the starting total is a valid record of
  // no machines.
  if (!data.autoMergerCooltimeRemainMsecList && data.autoMergerCooltimeTotalMsec.ToLong() == startingTotal) {
    throw SaveRecordError("the automatic merge machines have no cooldown list");
  }
  AutoMergerLists lists;
  lists.gatherCount = std::max(data.autoMergerGatherCount.ToInt(), 2);
  lists.cooltimeRemainMsec =
      CooltimeList(data.autoMergerCooltimeRemainMsecList, data.autoMergerCooltimeTotalMsec, startingTotal);
  // The cooldown list decides the number of machines, and the other lists are fitted to it:
  // surplus entries are dropped, too few entries throw, and a missing list gives machines that are
  // switched on and hold no charges.
  const size_t machines = lists.cooltimeRemainMsec.size();

  if (data.autoMergerActivatedList) {
    if (data.autoMergerActivatedList->size() < machines) {
      throw SaveRecordError("the automatic merge machines have fewer switches than machines");
    }
    lists.activated.assign(data.autoMergerActivatedList->begin(), data.autoMergerActivatedList->begin() + machines);
  } else {
    lists.activated.assign(machines, true);
  }

  if (data.autoMergerStackCountList) {
    if (data.autoMergerStackCountList->size() < machines) {
      throw SaveRecordError("the automatic merge machines have fewer charge counts than machines");
    }
    lists.stackCount.assign(data.autoMergerStackCountList->begin(), data.autoMergerStackCountList->begin() + machines);
  } else {
    lists.stackCount.assign(machines, core::QelInt(0));
  }
  const int most = data.autoMergerStackCount.ToInt();
  // A stored count of 7 with a maximum of 5 becomes 5.
  for (core::QelInt& charges : lists.stackCount)
    charges = Clamp(charges.ToInt(), 0, most);
  return lists;
}

std::vector<core::QelLong> PrepareLootBoxList(const KelmoSaveData2& data) {
  return CooltimeList(data.lootBoxCooltimeRemainMsecList, data.lootBoxCooltimeTotalMsec,
                      StartingValue("lootBoxCooltimeTotalMsec"));
}

std::vector<core::QelLong> PrepareLootBox2List(const KelmoSaveData2& data) {
  return data.lootBox2CooltimeRemainMsecList ? *data.lootBox2CooltimeRemainMsecList : std::vector<core::QelLong>{};
}

int64_t OfflineRefillUsec(int64_t savedAtUtcTicks, int64_t nowUtcTicks) {
  // Both are ticks of a valid date; a stored value outside the calendar gives no refill.
  if (savedAtUtcTicks < 0 || savedAtUtcTicks > core::DateTime::kMaxTicks) return 0;
  // The division drops fractions of a millisecond: 1.7 ms away gives 1000 microseconds. A clock
  // set back gives a quotient of 0 or less, which the next line turns into 0.
  const int64_t awayMsec = (nowUtcTicks - savedAtUtcTicks) / core::TimeSpan::kTicksPerMillisecond;
  return awayMsec >= 1 ? awayMsec * 1000 : 0;
}

std::optional<int64_t> MahjongClearTimeTotal(const KelmoSaveData2& data, int first, int last, bool android) {
  if (!data.mahjongClearTimeList || data.mahjongLastClearedStageId.ToInt() < last) return std::nullopt;
  const auto& times = *data.mahjongClearTimeList;
  // A list that does not reach the end of the range has not recorded every stage of it.
  if (first < 1 || static_cast<size_t>(last) > times.size()) return std::nullopt;
  float sum = 0;
  for (int stage = first; stage <= last; ++stage) {
    const float time = times[stage - 1].ToFloat();
    // Written as a negated comparison so that a NaN time is rejected along with 0 and negative
    // ones.
    if (!(time > 0)) return std::nullopt;
    sum += time;
  }
  // Scaled before the cast cuts the fraction: times of 12.5 and 7.25 give 19750 on Android and 19
  // elsewhere.
  if (android) sum *= 1000;
  return static_cast<int64_t>(sum);
}

}  // namespace save
