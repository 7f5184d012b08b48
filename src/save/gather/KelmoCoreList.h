#pragma once

#include <vector>

#include "board/lines/KelmoCoreData.h"

namespace board {
class IKelmoSpawner;
}

namespace save {

// The saved state of the ten production lines, in line order, as the hub's shown group holds them.
std::vector<board::KelmoCoreData> BuildKelmoCoreList(board::IKelmoSpawner& spawner);

}  // namespace save
