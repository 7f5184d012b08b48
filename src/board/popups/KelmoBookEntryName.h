#pragma once

#include <string>

namespace core {
struct KelmoData;
}

namespace board {

// The one display name of an item on every screen: "5. Name" for a normal level, "[3] Name" for a
// legendary one, in the current language (whose table may reorder or decorate the two parts).
std::string GetKelmoBookEntryName(const core::KelmoData& kelmoData);
// The same by level; a level without a row is logged and reads "?. ???".
std::string GetKelmoBookEntryName(int level);

}  // namespace board
