#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/masked/Masked.h"

namespace online {
struct NoticeData;
}
namespace save {
struct LocalUserData;
}
namespace shop {
struct LuckyDrawMachineSaveData;
}

namespace board {

// The collections the hub keeps for the save system and the other features. Masked keys order by
// their plain values. Callers get them by reference and may change them in place, as the save system
// and the shop do.
using QelIntList = std::vector<core::QelInt>;
using QelIntSet = std::set<core::QelInt>;
using QelIntDict = std::map<core::QelInt, core::QelInt>;
using QelIntToQelLongDict = std::map<core::QelInt, core::QelLong>;
using StringSet = std::set<std::string>;
// By level: whether a level's flag is set.
using LevelFlagDict = std::map<int32_t, bool>;
// By item level: the slot of the automatic placement.
using LevelSlotDict = std::map<int32_t, int32_t>;
using LocalUserDataDict = std::map<std::string, std::shared_ptr<save::LocalUserData>>;
// Opaque bytes carried from one save to the next.
using ByteArray = std::vector<uint8_t>;

}  // namespace board
