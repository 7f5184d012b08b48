#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CreatureTable.h"
#include "PartLibrary.h"

namespace artgen {

// Turns table rows into SVG pictures made only of what the game's SVG renderer draws (no clipping, filters or
// text). Every layer of a creature shares one 256 x 256 canvas, so the item template stacks them unmoved.
class Composer {
 public:
  static constexpr int kCanvas = 256;
  // The creature stands on this point and grows from it.
  static constexpr double kGroundX = 128, kGroundY = 240;

  // The pictures of one creature, back to front; each is the inside of an <svg>, empty when the layer is bare.
  struct Layers {
    std::string back, body, pattern, faceA, faceB, front;
  };

  Composer(const CreatureTable& table, const PartLibrary& parts) : table(table), parts(parts) {}

  // Faults are appended as "file:line: reason"; a result is given only when there were none.
  std::optional<Layers> Compose(const CreatureTable::Creature& creature, std::vector<std::string>& errors) const;
  // A mutant body drawn at size 1; the template scales it by the level's size about the ground point.
  std::optional<std::string> ComposeMutant(const CreatureTable::Mutant& mutant, std::vector<std::string>& errors) const;
  // A costume's topping, fitted to the anchors and size of its level.
  std::optional<std::string> ComposeTopping(const CreatureTable::Costume& costume,
                                            std::vector<std::string>& errors) const;

  // A whole SVG document of the given layer insides, drawn in order.
  static std::string Document(const std::vector<const std::string*>& layers);

 private:
  const CreatureTable& table;
  const PartLibrary& parts;
};

}  // namespace artgen
