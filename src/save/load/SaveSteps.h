#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "save/record/KelmoSaveData2.h"

namespace board {
class IKelmoSpawner;
}

namespace save {

// The steps between the game and a save file that the ring and the loader call: encoding and
// decoding, migration, the check and the applying of a record, and gathering one from the game.
// By default they are the game's own; a test puts small stand-ins in their place to reach cases
// that real files make hard to reach.
struct SaveSteps {
  std::function<std::vector<uint8_t>(const KelmoSaveData2&)> serialize;
  std::function<KelmoSaveData2(std::span<const uint8_t>)> deserialize;
  std::function<void(KelmoSaveData2&)> migrate;
  std::function<void(const KelmoSaveData2&)> check;
  std::function<void(const KelmoSaveData2&, board::IKelmoSpawner&)> apply;
  std::function<KelmoSaveData2(board::IKelmoSpawner&, const KelmoSaveData2*)> gather;

  static SaveSteps Game();
  // The steps in use: Game() unless a test replaced them.
  static SaveSteps& Current();
};

}  // namespace save
