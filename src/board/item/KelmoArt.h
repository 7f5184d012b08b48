#pragma once

#include <QString>
#include <QUrl>

namespace board {

// What the item pictures need beyond the game tables, read once from the art manifest that the content
// build writes beside the atlases (share/kelmo/art/creatures.json), and the naming rule of the pictures.
namespace KelmoArt {

// The scale of a level's creature on its canvas; a mutant body, drawn at scale 1, is scaled by it
// about the ground point. 1 when the manifest or the level is missing.
double SizeOfLevel(int level);
// The ground point of the picture canvas, as a fraction of its side.
constexpr double kGroundX = 128.0 / 256.0;
constexpr double kGroundY = 240.0 / 256.0;

// The whole picture of a level by the pictures' naming rule ("Sprites/kelm/kelm_00_004" for level 5,
// "Sprites/kelm/kelm_-02" for legend -1); empty for 0 and levels outside the game.
QString WholeSpriteOfLevel(int level);
// The folder of a sprite's layers: "Sprites/kelm_parts/" and the sprite's own name.
QString PartsOf(const QString& wholeSprite);
// The topping of a costume picture: its parts name with "_topping".
QString ToppingOf(const QString& costumeSprite);

// The picture of an atlas path, for an Image's source: none for an empty path, the missing-sprite
// picture for a path the atlas lacks.
QUrl UrlOf(const QString& sprite);

}  // namespace KelmoArt
}  // namespace board
