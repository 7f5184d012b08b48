#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace core {

// The bytes of a built-in data file.
struct KelmoTextAsset {
  // Throws DataLoadError naming the file when it is missing or unreadable.
  static std::vector<uint8_t> Load(const std::filesystem::path& fullPath);
};

}  // namespace core
