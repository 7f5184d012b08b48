#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Colour.h"

namespace artgen {

// The creature table: named colours, families, and one row per level, legend, mutant body and costume.
// It says which hand-drawn parts make up each creature; the composer turns a row into pictures.
struct CreatureTable {
  struct Family {
    std::string id;
    int firstLevel = 0, lastLevel = 0;
    std::string about;
    int line = 0;
  };
  // A normal level (1..121) or a legend (-1..-11): parts named without their kind prefix.
  struct Creature {
    int level = 0;
    std::string family;
    std::string body, pattern, face;  // pattern is empty for none
    std::vector<std::string> accessories;
    std::vector<std::string> colours;  // body, then accessory, then pattern colour
    double size = 1;                   // scale of the creature in its picture, about the ground point
    int line = 0;
  };
  struct Mutant {
    int id = 0;
    std::string body;
    std::vector<std::string> colours;
    int line = 0;
  };
  struct Costume {
    int id = 0;
    int level = 0;
    std::string topping;
    std::vector<std::string> colours;
    int line = 0;
  };

  std::string file;
  std::map<std::string, Colour> colours;
  std::vector<Family> families;
  std::vector<Creature> levels;   // index i is level i + 1
  std::vector<Creature> legends;  // index i is level -(i + 1)
  std::vector<Mutant> mutants;    // index i is id i + 1
  std::vector<Costume> costumes;  // index i is id i + 1

  static constexpr int kLevelCount = 121;
  static constexpr int kLegendCount = 11;
  static constexpr int kMutantCount = 11;
  static constexpr int kMinCostumeCount = 74;
  // Neighbouring levels' body colours must lie at least this far apart in RGB (channels 0..1).
  static constexpr double kMinNeighbourColourDistance = 0.09;

  // Reads the text form; every fault is appended to errors as "file:line: reason".
  static CreatureTable Parse(std::string_view text, std::string fileName, std::vector<std::string>& errors);

  const Costume* CostumeOfLevel(int level) const;
};

}  // namespace artgen
