#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "Picture.h"

namespace artpack {

// The skins of the board scene, in the order of the selectors' types: index i is type i.
inline const char* const kBackgroundTypes[] = {
    "Spring",  "Winter", "Night",    "Sugar",  "Antarctica", "Desert", "Forest",        "Cosmos",
    "Unicorn", "Alice",  "Mushroom", "Frozen", "Star",       "Ocean",  "MahjongSilver", "MahjongGold"};
inline const char* const kFloorTypes[] = {"Wood",   "Grass",  "Sugar",   "Ice",           "Desert",
                                          "Forest", "Cosmos", "Unicorn", "Alice",         "Mushroom",
                                          "Frozen", "Star",   "Ocean",   "MahjongSilver", "MahjongGold"};
inline constexpr int kBackgroundCount = 16, kFloorCount = 15;

// The hand-drawn pictures of content/art (icons, backgrounds, floors, ui) checked and laid out the way
// the game reads them from share/kelmo/art.
struct ArtPack {
  std::vector<Picture> pictures;
  // Built files by path below the art folder: "icons/gem_small.svg", "floors/floor_03_column.svg",
  // the shop's skin previews "icons/skin_floor_03.svg" and the manifest "skins.json".
  std::map<QString, QByteArray> files;
  std::vector<std::string> errors;

  // Reads and checks every picture below `contentArt`; a picture with faults is left out of `files`.
  static ArtPack Build(const QString& contentArt);
  // Writes `files` below `outDir`; false with a message in `errors` when a file cannot be written.
  bool Write(const QString& outDir);

  const Picture* Find(Kind kind, const QString& name) const;
};

// "background_07", "floor_03", "floor_03_column": the file names of the skins by index.
QString BackgroundName(int index);
QString FloorName(int index);
QString ColumnName(int index);

// The floor with its stripes laid over it where the board scene puts them, as one picture.
QByteArray FloorWithColumns(const QByteArray& floor, const QByteArray& column);
// A picture's markup with its root's size set to `sizePx` and its view cut to `view` (canvas units).
QByteArray Reframed(const QByteArray& svg, QSize sizePx, QRect view);

}  // namespace artpack
