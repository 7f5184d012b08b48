/*
 * Builds the blank first-schema record that a reader fills, with its main collections present but
 * empty.
 */
#include "save/legacy/KelmoSaveData.h"

#include "online/notice/NoticeData.h"

namespace save::legacy {

// Five lists and two dictionaries start empty; shopProductCooltime and the arrays are left out and
// stay null.
KelmoSaveData::KelmoSaveData()
    : kelmoLevelList(std::vector<int32_t>{}),
      kelmoAgeList(std::vector<int32_t>{}),
      platedKelmoLevelList(std::vector<int32_t>{}),
      autoMergerCooltimeRemainMsecList(std::vector<int64_t>{}),
      lootBoxCooltimeRemainMsecList(std::vector<int64_t>{}),
      kelmoMaxAge(std::map<int32_t, int32_t>{}),
      kelmoUpgradeCount(std::map<int32_t, int32_t>{}) {}

}  // namespace save::legacy
