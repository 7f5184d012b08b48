/*
 * Draws the highest level reached against the hours of active play, from a PacingLog, and returns
 * the picture. The scales are settled first, and one mapping from time and level to pixels then
 * places everything. Painting goes from back to front: grid, frame and titles, curve, milestones.
 * An empty curve still gives a grid, one hour wide.
 */
#include "CurvePlot.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace playthrough {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 720;
// Left, top, right, bottom. They leave 1080 by 590 pixels for the plot.
constexpr QMargins kMargins{80, 60, 40, 70};
// Top of the vertical scale; a higher level is drawn on the upper edge.
constexpr int kTopLevel = 121;

// A round step for about `ticks` divisions of `span`.
double NiceStep(double span, int ticks) {
  const double raw = span / ticks;
  // The largest power of ten not above the raw step. A span of 37 in 10 parts gives 3.7 and a
  // power of 1; 1 and 2 are too small, so the step is 5. The span must be above zero for the
  // logarithm.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= m * power) return m * power;
  }
  // Reached only if rounding in the logarithm leaves the power too small.
  return 10 * power;
}

}  // namespace

QImage DrawCurve(const PacingLog& log, const QString& title) {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0xFF, 0xF8, 0xE8));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(image.rect()).marginsRemoved(kMargins.toMarginsF());

  const auto& curve = log.Curve();
  // At least one hour, which keeps the step and the divisions by xMax clear of zero.
  const double hours = std::max(1.0, curve.empty() ? 1.0 : curve.back().activeSec / 3600);
  const double xStep = NiceStep(hours, 10);
  // Rounded up to a whole step, so the axis ends on a grid line: 37 hours in steps of 5 give 40.
  const double xMax = std::ceil(hours / xStep) * xStep;
  // The level is subtracted from the bottom because y grows downwards. With xMax 40, hour 20 falls
  // at x = 80 + 540 = 620.
  const auto at = [&](double activeSec, double level) {
    return QPointF(area.left() + area.width() * activeSec / 3600 / xMax,
                   area.bottom() - area.height() * std::min(level, double(kTopLevel)) / kTopLevel);
  };

  QFont font = p.font();
  font.setPixelSize(15);
  p.setFont(font);
  const QColor ink(0x5A, 0x3E, 0x2B);
  const QColor grid(0xE8, 0xD9, 0xBC);
  for (int level : {0, 20, 40, 60, 80, 100, kTopLevel}) {
    const QPointF left = at(0, level);
    p.setPen(QPen(grid, 1));
    p.drawLine(left, QPointF(area.right(), left.y()));
    p.setPen(ink);
    p.drawText(QRectF(0, left.y() - 10, kMargins.left() - 10, 20), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(level));
  }
  // Adding the step over and over gathers rounding errors; the small allowance keeps the last line
  // from being lost.
  for (double h = 0; h <= xMax + 1e-9; h += xStep) {
    const QPointF bottom = at(h * 3600, 0);
    p.setPen(QPen(grid, 1));
    p.drawLine(bottom, QPointF(bottom.x(), area.top()));
    p.setPen(ink);
    p.drawText(QRectF(bottom.x() - 40, area.bottom() + 6, 80, 20), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(h, 'g', 4));
  }
  p.setPen(QPen(ink, 2));
  p.drawRect(area);
  p.drawText(QRectF(area.left(), kHeight - 32, area.width(), 24), Qt::AlignCenter,
             QStringLiteral("hours of active play"));
  // The origin moves first and the turn follows, so the label is centred on its own place.
  // Restoring keeps the rest upright.
  p.save();
  p.translate(22, area.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-100, -12, 200, 24), Qt::AlignCenter, QStringLiteral("highest level"));
  p.restore();
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(area.left(), 14, area.width(), 32), Qt::AlignLeft | Qt::AlignVCenter, title);

  if (!curve.empty()) {
    QPainterPath path(at(curve.front().activeSec, curve.front().level));
    for (const Standing& s : curve)
      path.lineTo(at(s.activeSec, s.level));
    p.setPen(QPen(QColor(0xE0, 0x8A, 0x1E), 3));
    // Without this the painter could fill the area enclosed by the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }

  // Milestones: a dot on the curve and a short label, staggered so that neighbours stay readable.
  font.setPixelSize(12);
  font.setBold(false);
  p.setFont(font);
  int row = 0;
  for (const Milestone& m : log.Milestones()) {
    // Takes the last standing at or before the milestone, which relies on the curve being in order
    // of time. A milestone before the first standing sits at level 0.
    int level = 0;
    for (const Standing& s : curve) {
      if (s.activeSec > m.activeSec + 1e-6) break;
      level = s.level;
    }
    const QPointF dot = at(m.activeSec, level);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3B, 0x8E, 0x6B));
    p.drawEllipse(dot, 4.5, 4.5);
    p.setPen(QColor(0x2F, 0x6B, 0x52));
    const QString label = QStringLiteral("%1 (%2)").arg(m.name, PacingLog::Clock(m.activeSec));
    // Labels fall 14, 28 and 42 pixels below their dots in turn, then start again at 14.
    const QPointF textAt = dot + QPointF(8, 14 + 14 * (row++ % 3));
    p.drawText(QRectF(textAt.x(), textAt.y() - 12, 260, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
  }
  return image;
}

}  // namespace playthrough
