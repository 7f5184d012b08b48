#pragma once

#include <vector>

#include <QImage>
#include <QString>

namespace screens {

// One screenshot on a sheet and the words under it.
struct SheetTile {
  QString label;
  QString picturePath;
  // Findings of the checks on that screen; a tile with any is framed in red.
  int findings = 0;
  // The screen exists only in Korean.
  bool koreanOnly = false;
  // The walk stopped short of the screen; the picture shows where.
  bool stopped = false;
};

// Lays the screenshots out in rows under a title, each scaled to `tileWidth` pixels and labelled.
QImage ComposeSheet(const QString& title, const std::vector<SheetTile>& tiles, int tileWidth, int columns);

}  // namespace screens
