/*
 * Paints overview images of an art pack: icons with skin previews, backgrounds, floors, and whole
 * scenes with floor and creatures on top. Each sheet function works out a grid, then paints a
 * picture and its label cell by cell through the shared helpers. Pictures come from the pack in
 * memory, while creatures are read from a folder of finished files. What is missing is left blank,
 * so a sheet can be made from an incomplete pack.
 */
#include "ArtSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace artpack {

namespace {

const QColor kBackground(0xf6, 0xe7, 0xc8);
const QColor kCell(0xff, 0xf7, 0xe6);
const QColor kInk(0x5a, 0x3a, 0x28);

// Drawn inside its cell only, as the game's images clip what bleeds over a picture's edge.
void Paint(QPainter& painter, const QByteArray& svg, const QRectF& target) {
  QSvgRenderer renderer(svg);
  // The save and restore pair keeps the clip from cutting off the label drawn next. The picture is
  // stretched to the target, so callers must pass a rectangle of the right proportions.
  painter.save();
  painter.setClipRect(target);
  renderer.render(&painter, target);
  painter.restore();
}

void Label(QPainter& painter, const QRectF& box, const QString& text, int px = 12) {
  QFont font = painter.font();
  font.setPixelSize(px);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kInk);
  painter.drawText(box, Qt::AlignCenter | Qt::TextWrapAnywhere, text);
}

QImage Sheet(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(kBackground);
  return image;
}

// File numbers start at 0: level 1 is kelm_00_000.svg and level 121 is kelm_00_120.svg. A file
// that can't be opened gives empty bytes, which Creatures skips.
QByteArray Creature(const QString& dir, int level) {
  QFile file(dir + QStringLiteral("/kelm_00_%1.svg").arg(level - 1, 3, 10, QChar('0')));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A few creatures spread over a board the way a player's board looks, small and large, in board units.
void Creatures(QPainter& painter, const QString& dir, const QRectF& board) {
  if (dir.isEmpty()) return;
  struct Spot {
    double x, y;
    int level;
  };
  static const Spot spots[] = {{0.12, 0.08, 1},  {0.42, 0.12, 14}, {0.72, 0.06, 27}, {0.2, 0.34, 45},
                               {0.55, 0.38, 58}, {0.8, 0.3, 67},   {0.08, 0.62, 80}, {0.38, 0.66, 92},
                               {0.66, 0.6, 106}, {0.25, 0.84, 3},  {0.7, 0.84, 121}};
  // Both sides come from the board's width, which keeps the pictures square. On a board 234 px
  // wide they measure 46.8 px; the rightmost spot, at 0.8, then ends exactly at the board's edge.
  const double size = board.width() * 0.2;
  for (const Spot& s : spots) {
    const QByteArray svg = Creature(dir, s.level);
    if (!svg.isEmpty())
      Paint(painter, svg, QRectF(board.x() + s.x * board.width(), board.y() + s.y * board.height(), size, size));
  }
}

// A floor without its column picture is shown plain; without the floor the result is empty and
// nothing is painted.
QByteArray FloorPicture(const ArtPack& pack, int index) {
  const Picture* floor = pack.Find(Kind::Floor, FloorName(index));
  const Picture* column = pack.Find(Kind::FloorColumn, ColumnName(index));
  if (!floor) return {};
  return column ? FloorWithColumns(floor->text, column->text) : floor->text;
}

}  // namespace

int FloorForBackground(int background) {
  // Spring, Winter and Night have no floor of their own name; from Sugar on the names pair up.
  static const int early[] = {0, 3, 0};
  // There is one background more than there are floors, hence the shift: background 3 (Sugar)
  // takes floor 2 (Sugar), and 15 takes 14. The index must lie in 0..15.
  return background < 3 ? early[background] : background - 1;
}

QImage IconSheet(const ArtPack& pack) {
  // Has to be filled completely before the loop below takes pointers to its elements, since a
  // later push_back could move them.
  std::vector<Picture> previews;
  for (const auto& [path, bytes] : pack.files)
    if (path.startsWith("icons/skin_")) previews.push_back({QFileInfo(path).completeBaseName(), path, bytes});
  std::vector<const Picture*> icons;
  for (const Picture& p : pack.pictures)
    if (p.kind == Kind::Icon || p.kind == Kind::Ui) icons.push_back(&p);
  for (const Picture& p : previews)
    icons.push_back(&p);
  constexpr int kColumns = 8, kCellW = 150, kCellH = 150;
  // Rounds up, so a last row that is partly filled gets its space: 9 icons give (9 + 7) / 8 = 2
  // rows.
  const int rows = int(icons.size() + kColumns - 1) / kColumns;
  QImage image = Sheet({kColumns * kCellW + 8, rows * kCellH + 8});
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < int(icons.size()); ++i) {
    const QRectF cell(8 + (i % kColumns) * kCellW, 8 + (i / kColumns) * kCellH, kCellW - 8, kCellH - 8);
    // Set again for each cell, because Label leaves its ink pen on the painter and the next cell
    // would get an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCell);
    painter.drawRoundedRect(cell, 10, 10);
    // Both copies are fitted from the picture's own canvas to keep its proportions: 100 x 50
    // becomes 96 x 48, then 32 x 16.
    const QSize canvas = CanvasOf(icons[i]->text);
    // Shop size on the left, a HUD-sized copy beside it.
    QSizeF fit = QSizeF(canvas).scaled(96, 96, Qt::KeepAspectRatio);
    Paint(painter, icons[i]->text, QRectF(cell.x() + 6, cell.y() + 6, fit.width(), fit.height()));
    fit = QSizeF(canvas).scaled(32, 32, Qt::KeepAspectRatio);
    Paint(painter, icons[i]->text, QRectF(cell.right() - 38, cell.y() + 40, fit.width(), fit.height()));
    Label(painter, QRectF(cell.x() + 2, cell.bottom() - 38, cell.width() - 4, 36), icons[i]->name, 11);
  }
  return image;
}

QImage BackgroundSheet(const ArtPack& pack) {
  constexpr int kColumns = 4, kW = 270, kH = 480;
  // Four rows of four hold exactly the 16 backgrounds; a larger kBackgroundCount needs another row
  // here and in SceneSheet. The extra 32 px per row hold the label and the gap.
  QImage image = Sheet({kColumns * (kW + 12) + 12, 4 * (kH + 32) + 12});
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < kBackgroundCount; ++i) {
    const QRectF cell(12 + (i % kColumns) * (kW + 12), 12 + (i / kColumns) * (kH + 32), kW, kH);
    if (const Picture* bg = pack.Find(Kind::Background, BackgroundName(i))) Paint(painter, bg->text, cell);
    Label(painter, QRectF(cell.x(), cell.bottom() + 2, kW, 26), QStringLiteral("%1 %2").arg(i).arg(kBackgroundTypes[i]),
          15);
  }
  return image;
}

QImage FloorSheet(const ArtPack& pack, const QString& creatureDir) {
  constexpr int kColumns = 5, kW = 250, kH = 320;
  // Three rows of five hold exactly the 15 floors.
  QImage image = Sheet({kColumns * (kW + 12) + 12, 3 * (kH + 32) + 12});
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < kFloorCount; ++i) {
    const QRectF cell(12 + (i % kColumns) * (kW + 12), 12 + (i / kColumns) * (kH + 32), kW, kH);
    Paint(painter, FloorPicture(pack, i), cell);
    Creatures(painter, creatureDir, cell.adjusted(8, 8, -8, -16));
    Label(painter, QRectF(cell.x(), cell.bottom() + 2, kW, 26), QStringLiteral("%1 %2").arg(i).arg(kFloorTypes[i]), 15);
  }
  return image;
}

QImage SceneSheet(const ArtPack& pack, const QString& creatureDir) {
  constexpr int kColumns = 4, kW = 270, kH = 480;
  QImage image = Sheet({kColumns * (kW + 12) + 12, 4 * (kH + 32) + 12});
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Canvas units to sheet pixels: 270 / 540 = 0.5, which suits the height too, as 480 is half of
  // 960. The board's corner at 20, 170 thus lands 10, 85 px into the cell.
  const double s = kW / 540.0;
  for (int i = 0; i < kBackgroundCount; ++i) {
    const QRectF cell(12 + (i % kColumns) * (kW + 12), 12 + (i / kColumns) * (kH + 32), kW, kH);
    if (const Picture* bg = pack.Find(Kind::Background, BackgroundName(i))) Paint(painter, bg->text, cell);
    // Where the board scene puts the board: 20, 170, 500 x 640 of the 540 x 960 canvas.
    const QRectF board(cell.x() + 20 * s, cell.y() + 170 * s, kFloorWidth * s, kFloorHeight * s);
    const int floor = FloorForBackground(i);
    // Painted after the background and before the creatures, as later pictures cover earlier ones.
    Paint(painter, FloorPicture(pack, floor), board);
    Creatures(painter, creatureDir, board.adjusted(6, 6, -6, -14));
    Label(painter, QRectF(cell.x(), cell.bottom() + 2, kW, 26),
          QStringLiteral("%1 %2 + %3").arg(i).arg(kBackgroundTypes[i]).arg(kFloorTypes[floor]), 14);
  }
  return image;
}

}  // namespace artpack
