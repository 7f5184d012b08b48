/*
 * Binds the steps of loading and saving to the game's own functions and holds the one set that the
 * loader and the writer share.
 */
#include "save/load/SaveSteps.h"

#include "save/apply/SaveApply.h"
#include "save/codec/SaveCodec.h"
#include "save/gather/SaveGather.h"
#include "save/migrate/SaveMigration.h"

namespace save {

SaveSteps SaveSteps::Game() {
  return {
      .serialize = SerializeKelmoSaveData2,
      .deserialize = DeserializeKelmoSaveData2,
      .migrate = MigrateKelmoSaveData2,
      .check = CheckKelmoSaveData2,
      .apply = ApplyKelmoSaveData2,
      .gather = GatherKelmoSaveData2,
  };
}

// Filled from Game() on the first call. The reference is mutable, so assigning through it changes
// every later load and save.
SaveSteps& SaveSteps::Current() {
  static SaveSteps steps = Game();
  return steps;
}

}  // namespace save
