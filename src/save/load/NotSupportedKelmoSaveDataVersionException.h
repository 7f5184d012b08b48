#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace save {

// A save file written by a newer game than this one: only an update can read it.
class NotSupportedKelmoSaveDataVersionException : public std::runtime_error {
 public:
  explicit NotSupportedKelmoSaveDataVersionException(int32_t saveFileVersion)
      : std::runtime_error("The save file's version " + std::to_string(saveFileVersion) +
                           " is newer than this game can read"),
        saveFileVersion_(saveFileVersion) {}

  int32_t SaveFileVersion() const { return saveFileVersion_; }

 private:
  int32_t saveFileVersion_;
};

}  // namespace save
