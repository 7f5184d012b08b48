#pragma once

#include <map>
#include <string>
#include <vector>

#include "Composer.h"

namespace artgen {

// Every picture of the creature table, by file path below the art folder, plus the manifest that tells the item
// templates which file each layer loads. Paths mirror the sprite names: "kelm/..." for whole pictures,
// "kelm_parts/..." for layers and mutant bodies.
struct ArtSet {
  std::map<std::string, std::string> files;
  std::vector<std::string> errors;
  CreatureTable table;  // the table the set was composed from

  // Reads creatures.txt and the parts/ folder of a source folder, and composes everything.
  static ArtSet Build(const std::string& sourceFolder);
  static ArtSet Build(const CreatureTable& table, const PartLibrary& parts);

  // Writes the files that changed and removes pictures no longer made; false with a reason on failure.
  bool Write(const std::string& outFolder, std::string& failure) const;
};

// Sprite names as the game tables and templates use them.
std::string SpriteName(int level);        // "kelm_00_000" for level 1, "kelm_-02" for legend -1
std::string TemplateName(int level);      // "kelm_00" for level 1, "kelm_-02" for legend -1
std::string MutantName(int id);           // "kelm_mutant_01"
std::string CostumeName(int id);          // "kelm_costume_001"
extern const char* const kLayerNames[6];  // back, body, pattern, face_a, face_b, front

}  // namespace artgen
