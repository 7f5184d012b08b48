#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Diagnostics.h"

namespace contentc {

// The pictures that the art build made: the creatures its manifest (creatures.json) lists, and every
// .svg or .png in the folders that sprite names map to.
class ArtIndex {
 public:
  // Reads the manifest of the art folder; a missing or unreadable manifest is an error.
  static ArtIndex Read(const std::filesystem::path& artFolder, Diagnostics& diagnostics);

  // The sprite folders the build checks, as table fields name them ("Sprites/Icons"); nullopt for a
  // name outside them.
  static std::optional<std::string> CheckedFolder(std::string_view sprite);
  static const std::set<std::string>& CheckedFolders();

  bool Has(std::string_view sprite) const;

 private:
  std::filesystem::path folder_;
  std::set<std::string, std::less<>> listed_;
};

}  // namespace contentc
