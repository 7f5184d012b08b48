#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "save/record/KelmoSaveData2.h"

namespace save {

// A save stream that cannot be turned into a record: not a well-formed graph, a type that a save never
// holds, a root of the wrong type or a member of the wrong shape. The loader counts it as unreadable.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a save file for the record: one graph, written the same way every time.
std::vector<uint8_t> SerializeKelmoSaveData2(const KelmoSaveData2& data);

// The record a save file holds, of whatever version, not migrated. A file of the first schema is
// converted to the current record on the way. Members the file does not hold are all-zero bits.
// Throws SaveFormatError.
KelmoSaveData2 DeserializeKelmoSaveData2(std::span<const uint8_t> bytes);

}  // namespace save
