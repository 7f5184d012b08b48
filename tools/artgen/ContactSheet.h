#pragma once

#include <QImage>
#include <string>

#include "ArtSet.h"

namespace artgen {

// Renders composed pictures the way the game does (Qt's SVG renderer, layers stacked on one canvas).
QImage RenderSvg(const std::string& svg, int sizePx);

// Pictures of every level, legend and mutant body (shown on a sample level), or of every costume, at play
// size in a labelled grid: what an artist looks at to judge the set.
// With happy set, every creature wears its second face (blinking, merging, fever) in place of the first.
QImage CreatureSheet(const CreatureTable& table, const ArtSet& art, int cellPx, bool happy = false);
QImage CostumeSheet(const CreatureTable& table, const ArtSet& art, int cellPx);

}  // namespace artgen
