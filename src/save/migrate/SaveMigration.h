#pragma once

#include "save/record/KelmoSaveData2.h"

namespace save {

// Raises a record one version at a time up to KelmoSaveData2::LatestVersion, giving each member the
// value its version introduced. A record at or above the latest version is left as it is; one whose
// version is below 1 is not a save and is left as it is too.
void MigrateKelmoSaveData2(KelmoSaveData2& data);

}  // namespace save
