/*
 * Paints sheets that show the finished SVG pictures side by side in labelled cells. CreatureSheet
 * and CostumeSheet each set up a Grid, hand it a paint callback per cell and return its image,
 * while PaintSvg renders one document into a rectangle. Pictures are found in the ArtSet by path,
 * so the paths built here must match those they were stored under.
 */
#include "ContactSheet.h"

#include <QPainter>
#include <QSvgRenderer>

namespace artgen {

namespace {

// A family row has room for 11 levels, and the legends -1 to -11 fill their row exactly.
constexpr int kColumns = 11;
constexpr int kLabelColumnPx = 120;
const QColor kBackground(0xf6, 0xe7, 0xc8);
const QColor kCell(0xff, 0xf7, 0xe6);
const QColor kInk(0x5a, 0x3a, 0x28);

void PaintSvg(QPainter& painter, const std::string& svg, const QRectF& target) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  renderer.render(&painter, target);
}

// An absent path gives an empty text, for which nothing is painted, so the cell shows as a bare
// card. The empty string is static because a reference to it is returned.
const std::string& File(const ArtSet& art, const std::string& path) {
  static const std::string empty;
  auto it = art.files.find(path);
  return it == art.files.end() ? empty : it->second;
}

// Owns an image and the painter at work on it. image is declared first so that it outlives
// painter, which must be ended before the image is handed out. With cellPx 100, columns are 108
// apart and rows 130, leaving room for a label under the cell.
struct Grid {
  int cellPx, rows;
  QImage image;
  QPainter painter;

  Grid(int cellPx, int rows)
      : cellPx(cellPx),
        rows(rows),
        image(kLabelColumnPx + kColumns * (cellPx + 8) + 8, rows * (cellPx + 30) + 16, QImage::Format_ARGB32) {
    image.fill(kBackground);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  }

  QRectF Cell(int row, int column) const {
    return QRectF(kLabelColumnPx + column * (cellPx + 8) + 8, row * (cellPx + 30) + 8, cellPx, cellPx);
  }

  void RowLabel(int row, const QString& text) {
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(8, row * (cellPx + 30) + 8, kLabelColumnPx - 12, cellPx),
                     Qt::AlignVCenter | Qt::TextWordWrap, text);
  }

  // paint is called at once and not kept, so callers may capture locals by reference.
  void Picture(int row, int column, const QString& label, const std::function<void(const QRectF&)>& paint) {
    QRectF cell = Cell(row, column);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCell);
    painter.drawRoundedRect(cell.adjusted(-3, -3, 3, 24), 10, 10);
    paint(cell);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(false);
    painter.setFont(font);
    // Text is drawn with the pen, so the NoPen set for the card would leave the label out.
    painter.setPen(kInk);
    painter.drawText(QRectF(cell.left(), cell.bottom(), cell.width(), 20), Qt::AlignCenter, label);
  }
};

}  // namespace

QImage RenderSvg(const std::string& svg, int sizePx) {
  QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSvg(painter, svg, QRectF(0, 0, sizePx, sizePx));
  return image;
}

QImage CreatureSheet(const CreatureTable& table, const ArtSet& art, int cellPx, bool happy) {
  auto paintCreature = [&](QPainter& painter, int level, const QRectF& r) {
    // Either the one finished file, or the separate layers stacked back to front with face_b as
    // the face.
    if (!happy) {
      PaintSvg(painter, File(art, "kelm/" + SpriteName(level) + ".svg"), r);
      return;
    }
    for (const char* layer : {"back", "body", "pattern", "face_b", "front"})
      PaintSvg(painter, File(art, "kelm_parts/" + SpriteName(level) + "_" + layer + ".svg"), r);
  };
  int familyRows = static_cast<int>(table.families.size());
  Grid grid(cellPx, familyRows + 2);
  for (int f = 0; f < familyRows; ++f) {
    const auto& family = table.families[f];
    grid.RowLabel(f,
                  QString::fromStdString(family.id) + QString("\n%1-%2").arg(family.firstLevel).arg(family.lastLevel));
    for (int level = family.firstLevel; level <= family.lastLevel; ++level)
      grid.Picture(f, level - family.firstLevel, QString::number(level),
                   [&](const QRectF& r) { paintCreature(grid.painter, level, r); });
  }
  // Level -1 goes to column 0 and level -11 to column 10.
  grid.RowLabel(familyRows, "legends\n-1..-11");
  for (const auto& legend : table.legends)
    grid.Picture(familyRows, -legend.level - 1, QString::number(legend.level),
                 [&](const QRectF& r) { paintCreature(grid.painter, legend.level, r); });
  // Each mutant body is shown swapped into one sample level, as the board shows it.
  grid.RowLabel(familyRows + 1, "mutants\non levels");
  for (const auto& mutant : table.mutants) {
    // Mutant 1 is shown on level 6 and mutant 2 on level 17, so the table needs a row at that
    // level for each mutant.
    int level = (mutant.id - 1) * 11 + 6;
    const auto& row = table.levels[level - 1];
    std::string parts = "kelm_parts/" + SpriteName(level) + "_";
    grid.Picture(familyRows + 1, mutant.id - 1, QString("m%1 L%2").arg(mutant.id).arg(level), [&](const QRectF& r) {
      PaintSvg(grid.painter, File(art, parts + "back.svg"), r);
      grid.painter.save();
      // Pixels per canvas unit: a cell of 128 gives 0.5, so the ground point lies 64 right of and
      // 120 below its corner. The mutant body is drawn at size 1 while the other layers already
      // hold their scaling, so the painter is scaled about that point for this file alone.
      double ground = r.width() / Composer::kCanvas;
      QPointF pivot(r.left() + Composer::kGroundX * ground, r.top() + Composer::kGroundY * ground);
      grid.painter.translate(pivot);
      grid.painter.scale(row.size, row.size);
      grid.painter.translate(-pivot);
      PaintSvg(grid.painter, File(art, "kelm_parts/" + MutantName(mutant.id) + ".svg"), r);
      grid.painter.restore();
      for (const char* layer : {"pattern.svg", "face_a.svg", "front.svg"})
        PaintSvg(grid.painter, File(art, parts + layer), r);
    });
  }
  grid.painter.end();
  return grid.image;
}

QImage CostumeSheet(const CreatureTable& table, const ArtSet& art, int cellPx) {
  // Rounds up: 22 costumes need 2 rows and 23 need 3.
  int rows = (static_cast<int>(table.costumes.size()) + kColumns - 1) / kColumns;
  Grid grid(cellPx, rows);
  for (size_t i = 0; i < table.costumes.size(); ++i) {
    const auto& costume = table.costumes[i];
    int row = static_cast<int>(i) / kColumns;
    if (i % kColumns == 0) grid.RowLabel(row, QString("costumes\n%1-").arg(costume.id));
    std::string svg = File(art, "kelm/" + CostumeName(costume.id) + ".svg");
    grid.Picture(row, static_cast<int>(i) % kColumns, QString("c%1 L%2").arg(costume.id).arg(costume.level),
                 [&](const QRectF& r) { PaintSvg(grid.painter, svg, r); });
  }
  grid.painter.end();
  return grid.image;
}

}  // namespace artgen
