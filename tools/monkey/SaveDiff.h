#pragma once

#include <set>
#include <string>
#include <vector>

#include "save/record/KelmoSaveData2.h"

namespace monkey {

// The members of two save records that differ, by their stored names, in the order the record
// declares them. Members named in `ignored` are passed over.
std::vector<std::string> DifferingMembers(const save::KelmoSaveData2& a, const save::KelmoSaveData2& b,
                                          const std::set<std::string>& ignored = {});

// The record as the player's state, the same however a save and a load lay it out: earnings not yet
// credited counted into the balances (a load credits them), and the board's items as sorted (level,
// age) pairs, since the board keeps its own order.
save::KelmoSaveData2 AsPlayerState(save::KelmoSaveData2 record);

// Countdowns that a restart of `awayUsec` may rightly have run down (a line's refill, the machines' and
// boxes' cooldowns, the order's and the quiz's time) set in `held` to their values in `saved`, when they
// ran down by no more than that.
void ForgiveTimeAway(const save::KelmoSaveData2& saved, save::KelmoSaveData2& held, int64_t awayUsec);

// A member's stored value as short text: numbers, flags and texts as they are, objects and arrays by
// their size. Empty when the record has no member of that name.
std::string DescribeMember(const save::KelmoSaveData2& record, const std::string& name);

}  // namespace monkey
