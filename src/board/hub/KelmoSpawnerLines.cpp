// The main board's production lines: the shown group of line buttons and the per-line accessors.
#include "board/hub/KelmoSpawner.h"

namespace board {

// The line buttons and their groups are scene components of their own. Until a group is shown, every
// line reads as locked and empty (0 and false), writes go nowhere and no time passes on any line.

board::GatherButtonGroup* KelmoSpawner::GatherButtonGroup() const {
  return nullptr;
}
bool KelmoSpawner::IsGatherButtonAtLeastCoreCount(int) {
  return false;
}
int64_t KelmoSpawner::GetGatherButtonGatherStored(int) {
  return 0;
}
void KelmoSpawner::SetGatherButtonGatherStored(int, int64_t) {}
int64_t KelmoSpawner::GetGatherButtonMaxGatherStored(int) {
  return 0;
}
void KelmoSpawner::SetGatherButtonMaxGatherStored(int, int64_t) {}
int64_t KelmoSpawner::GetGatherButtonGatherRefillRemainUsec(int) {
  return 0;
}
void KelmoSpawner::SetGatherButtonGatherRefillRemainUsec(int, int64_t) {}
int64_t KelmoSpawner::GetGatherButtonGatherRefillUsec(int) {
  return 0;
}
void KelmoSpawner::SetGatherButtonGatherRefillUsec(int, int64_t) {}
int64_t KelmoSpawner::GetGatherButtonSpawnAtOnceCount(int) {
  return 0;
}
void KelmoSpawner::SetGatherButtonSpawnAtOnceCount(int, int64_t) {}
int KelmoSpawner::GetGatherButtonSpawnKelmoLevel(int) {
  return 0;
}
void KelmoSpawner::SetGatherButtonSpawnKelmoLevel(int, int) {}
bool KelmoSpawner::GetGatherButtonIsPowerDown(int) {
  return false;
}
void KelmoSpawner::SetGatherButtonIsPowerDown(int, bool) {}
void KelmoSpawner::UpdateSpawnKelmoImage(int, int) {}
void KelmoSpawner::UpdateAllGatherRefillUsec(int64_t) {}
void KelmoSpawner::SetCoreCount(int) {}
void KelmoSpawner::ProcessFirstTimeCoreIndex(int64_t, int) {}

int64_t KelmoSpawner::GetEffectiveSpawnAtOnceCount(int coreIndex) {
  auto custom = lines.customSpawnAtOnceDict.find(core::QelInt(coreIndex));
  if (custom != lines.customSpawnAtOnceDict.end()) return custom->second;
  return GetGatherButtonSpawnAtOnceCount(coreIndex);
}

}  // namespace board
