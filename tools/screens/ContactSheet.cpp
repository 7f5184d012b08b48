#include "ContactSheet.h"

#include <algorithm>

#include <QFont>
#include <QPainter>

namespace screens {

namespace {

constexpr int kMarginPx = 16;
constexpr int kGapPx = 12;
constexpr int kTitlePx = 44;
constexpr int kLabelPx = 26;
constexpr int kFramePx = 4;
const QColor kPaper(0xfb, 0xf3, 0xe4);
const QColor kInk(0x4a, 0x33, 0x28);
const QColor kFault(0xd8, 0x3a, 0x2e);

}  // namespace

QImage ComposeSheet(const QString& title, const std::vector<SheetTile>& tiles, int tileWidth, int columns) {
  std::vector<QImage> pictures;
  int tileHeight = 1;
  for (const SheetTile& tile : tiles) {
    // A file that cannot be read gives a null image. It is stored all the same, so that
    // pictures[i] keeps belonging to tiles[i], and its height of 0 leaves the row height alone.
    QImage picture(tile.picturePath);
    if (!picture.isNull()) picture = picture.scaledToWidth(tileWidth, Qt::SmoothTransformation);
    tileHeight = std::max(tileHeight, picture.height());
    pictures.push_back(std::move(picture));
  }
  // The lower bound of 1 keeps the division below valid for an empty list.
  columns = std::max(1, std::min<int>(columns, static_cast<int>(tiles.size())));
  // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = static_cast<int>((tiles.size() + columns - 1) / columns);
  const int cellW = tileWidth + kGapPx;
  const int cellH = tileHeight + kLabelPx + kGapPx;
  // Each cell carries a gap after it, and the last gap is taken off: 3 columns of 200 px make 32 +
  // 3 * 212 - 12 = 656 px.
  QImage sheet(2 * kMarginPx + columns * cellW - kGapPx, 2 * kMarginPx + kTitlePx + rows * cellH - kGapPx,
               QImage::Format_RGB32);
  sheet.fill(kPaper);

  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont titleFont(QStringLiteral("Noto Sans CJK KR"));
  titleFont.setPixelSize(26);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.setPen(kInk);
  painter.drawText(QRect(kMarginPx, kMarginPx, sheet.width() - 2 * kMarginPx, kTitlePx), Qt::AlignLeft | Qt::AlignTop,
                   title);
  QFont labelFont(QStringLiteral("Noto Sans CJK KR"));
  labelFont.setPixelSize(15);
  painter.setFont(labelFont);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int x = kMarginPx + static_cast<int>(i % columns) * cellW;
    const int y = kMarginPx + kTitlePx + static_cast<int>(i / columns) * cellH;
    const QRect frame(x, y, tileWidth, tileHeight);
    if (pictures[i].isNull()) {
      painter.fillRect(frame, QColor(0xe8, 0xdc, 0xc8));
      painter.setPen(kInk);
      painter.drawText(frame, Qt::AlignCenter,
                       tiles[i].koreanOnly ? QStringLiteral("(only in Korean)") : QStringLiteral("(not reached)"));
    } else {
      painter.drawImage(x, y, pictures[i]);
    }
    if (tiles[i].findings > 0 || tiles[i].stopped) {
      painter.setPen(QPen(kFault, kFramePx));
      // A pen paints half its width to either side of the line, so the rectangle moves in by 2 px
      // to keep the frame on its own picture.
      painter.drawRect(frame.adjusted(kFramePx / 2, kFramePx / 2, -kFramePx / 2, -kFramePx / 2));
    }
    painter.setPen(tiles[i].findings > 0 || tiles[i].stopped ? kFault : kInk);
    QString label = tiles[i].label;
    if (tiles[i].stopped) label += QStringLiteral("  (walk stopped here)");
    if (tiles[i].findings > 0) label += QStringLiteral("  (%1 found)").arg(tiles[i].findings);
    painter.drawText(QRect(x, y + tileHeight + 2, tileWidth, kLabelPx - 2), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(label, Qt::ElideRight, tileWidth));
  }
  return sheet;
}

}  // namespace screens
