#pragma once

#include "save/legacy/KelmoSaveData.h"
#include "save/record/KelmoSaveData2.h"

namespace save::legacy {

// Fills a freshly constructed current record from a first-schema one, masking every number; members
// the first schema did not have keep their constructor values, and the version stays the old one so
// that the migration carries the record on from there. The refill times arrive in milliseconds and in
// microseconds (× 1000, wrapping), so that a later step that reads either finds the period.
// Throws SaveFormatError when the item or plated lists, the shop cooldowns or either achievement record
// is missing: such a file is unreadable.
void LoadFrom(KelmoSaveData2& data, const KelmoSaveData& old);

}  // namespace save::legacy
