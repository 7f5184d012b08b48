#pragma once

namespace board {

class IKelmoSpawner;

// What the board asks of the save system: read the save into the hub at start-up (or set up a new
// player when there is none) and write it when the game pauses or quits.
class ISaveLoadManager {
 public:
  virtual ~ISaveLoadManager() = default;
  virtual void Load(IKelmoSpawner& spawner) = 0;
  virtual bool Save(IKelmoSpawner& spawner) = 0;
};

}  // namespace board
