// Stand-ins for the codec, the migration, the check and applying and the gathering of a save while
// they are being built: each says so. The ring and the loader reach them only through SaveSteps.
#include <stdexcept>

#include "save/apply/SaveApply.h"
#include "save/codec/SaveCodec.h"
#include "save/gather/SaveGather.h"
#include "save/migrate/SaveMigration.h"

namespace save {

namespace {
[[noreturn]] void NotBuiltYet(const char* step) {
  throw std::logic_error(std::string(step) + " is not built yet");
}
}  // namespace

std::vector<uint8_t> SerializeKelmoSaveData2(const KelmoSaveData2&) {
  NotBuiltYet("SerializeKelmoSaveData2");
}
KelmoSaveData2 DeserializeKelmoSaveData2(std::span<const uint8_t>) {
  NotBuiltYet("DeserializeKelmoSaveData2");
}
void MigrateKelmoSaveData2(KelmoSaveData2&) {
  NotBuiltYet("MigrateKelmoSaveData2");
}
void CheckKelmoSaveData2(const KelmoSaveData2&) {
  NotBuiltYet("CheckKelmoSaveData2");
}
void ApplyKelmoSaveData2(const KelmoSaveData2&, board::IKelmoSpawner&) {
  NotBuiltYet("ApplyKelmoSaveData2");
}
KelmoSaveData2 GatherKelmoSaveData2(board::IKelmoSpawner&, const KelmoSaveData2*) {
  NotBuiltYet("GatherKelmoSaveData2");
}

}  // namespace save
