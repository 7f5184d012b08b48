#pragma once

#include <stdexcept>

#include "save/record/KelmoSaveData2.h"

namespace board {
class IKelmoSpawner;
}

namespace save {

// A record at the latest version whose stored values cannot be used (an index out of range, a list too
// short, a level out of bounds). The loader counts it as unreadable and steps back one file.
class SaveRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SaveRecordError when applying the record would read or write out of bounds. Nothing is
// changed, so a failed attempt leaves the game as it was.
void CheckKelmoSaveData2(const KelmoSaveData2& data);

// Applies a checked record of the latest version to the hub and the scene's managers, in the loader's
// order, and ends with the hub loaded.
void ApplyKelmoSaveData2(const KelmoSaveData2& data, board::IKelmoSpawner& spawner);

}  // namespace save
