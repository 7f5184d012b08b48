#pragma once

#include <memory>

#include "save/record/KelmoSaveData2.h"

namespace board {
class IKelmoSpawner;
}

namespace save {

// Fills a fresh record, version 69, from the hub and the scene's managers, in the writer's order.
// `carried` is the record last loaded in this process, if any: the members of features the game
// does not run yet are taken from it unchanged, so a save never loses them.
KelmoSaveData2 GatherKelmoSaveData2(board::IKelmoSpawner& spawner, const KelmoSaveData2* carried);

}  // namespace save
