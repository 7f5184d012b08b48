#include "ScreenChecks.h"

#include <algorithm>
#include <map>

#include <QFont>
#include <QGlyphRun>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextLayout>
#include <QUrl>

#include "driver/Driver.h"
#include "driver/ItemTree.h"

namespace screens {

namespace {

// Geometry slack, in window pixels: rounding and a line height above 1 make a text a pixel or two
// taller than the box that fits it.
constexpr double kSlackPx = 2.5;
// Two texts overlap when they share at least this much of the smaller one's drawn area.
constexpr double kOverlapShare = 0.15;
// The part of a text's height at its top and at its bottom that is leading rather than letters.
constexpr double kLeadingShare = 0.15;
// Below this a text is fading in or out, and passes over others on its way.
constexpr double kSteadyOpacity = 0.95;
// One line may stand a little over its box, as it is centred on it; more shows as a spill.
constexpr double kOverHeightShare = 1.4;
// A cover is a layer over the scene when it spans at least this much of the window.
constexpr double kCoverShare = 0.9;

// Qt's alignment and elide values as QML reads them.
constexpr int kAlignRight = 0x2;
constexpr int kAlignHCenter = 0x4;
constexpr int kAlignBottom = 0x40;
constexpr int kAlignVCenter = 0x80;
constexpr int kElideNone = 3;
constexpr int kImageError = 3;

// The language names of the language menu are each written in their own language.
const QStringList kOwnNames{QStringLiteral("한국어")};

bool IsText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

bool IsAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
  for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
    if (i == ancestor) return true;
  }
  return false;
}

bool InFlickable(const QQuickItem* item) {
  for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
    if (i->inherits("QQuickFlickable")) return true;
  }
  return false;
}

// The part of the item's box that its text actually covers, in window pixels.
QRectF DrawnRect(const QQuickItem* item) {
  const double w = item->width();
  const double h = item->height();
  const double cw = std::max(0.0, item->property("contentWidth").toDouble());
  const double ch = std::max(0.0, item->property("contentHeight").toDouble());
  QVariant hAlign = item->property("effectiveHorizontalAlignment");
  if (!hAlign.isValid()) hAlign = item->property("horizontalAlignment");
  const int h2 = hAlign.toInt();
  const int v = item->property("verticalAlignment").toInt();
  double x = 0;
  if (h2 & kAlignRight) x = w - cw;
  if (h2 & kAlignHCenter) x = (w - cw) / 2;
  double y = 0;
  if (v & kAlignBottom) y = h - ch;
  if (v & kAlignVCenter) y = (h - ch) / 2;
  return item->mapRectToScene(QRectF(x, y, cw, ch));
}

// The rectangle that the item's clipping ancestors and the window leave shown.
QRectF ClipOf(const QQuickItem* item, const QRectF& window, bool* byParent) {
  QRectF clip = window;
  *byParent = false;
  for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem()) {
    if (!i->clip()) continue;
    clip &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    *byParent = true;
  }
  return clip;
}

// The item's opacity as drawn, its parents' included.
double DrawnOpacity(const QQuickItem* item) {
  double opacity = 1;
  for (const QQuickItem* i = item; i; i = i->parentItem())
    opacity *= i->opacity();
  return opacity;
}

// The rice that an item makes rises from it as a number and fades: it is meant to pass over things.
bool IsFloating(const QQuickItem* item) {
  for (const QQuickItem* i = item; i; i = i->parentItem()) {
    if (i->objectName() == QLatin1String("Gather Rice Text")) return true;
  }
  return false;
}

double Area(const QRectF& r) {
  return r.isValid() ? r.width() * r.height() : 0;
}

// Characters that no font (the item's own or a fallback) has a glyph for.
QString MissingCharacters(const QFont& font, const QString& text) {
  static std::map<std::pair<QString, uint>, bool> known;
  QString missing;
  const QList<uint> codes = text.toUcs4();
  for (const uint code : codes) {
    const QChar::Category category = QChar::category(char32_t(code));
    if (QChar::isSpace(char32_t(code)) || category == QChar::Other_Control || category == QChar::Other_Format ||
        category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) {
      continue;
    }
    const auto key = std::make_pair(font.key(), code);
    auto found = known.find(key);
    if (found == known.end()) {
      const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
      QTextLayout layout(one, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      bool drawn = false;
      for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
          drawn = drawn || glyph != 0;
      }
      found = known.emplace(key, drawn).first;
    }
    if (!found->second) missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
  }
  return missing;
}

// The part of the window that the item's scene draws on: its stage's canvas, or the whole window.
QRectF SceneArea(const QQuickItem* item, const QRectF& window) {
  for (const QQuickItem* i = item; i && i->parentItem(); i = i->parentItem()) {
    if (driver::TypeName(i->parentItem()) == QLatin1String("Stage")) return driver::WindowRect(i) & window;
  }
  return window;
}

// The layer that the player looks at: the last cover of the whole scene in paint order that stops
// touches (a popup's scrim), or the whole window when none is open.
const QQuickItem* TopLayer(const driver::Driver& driver) {
  const QRectF window(QPointF(0, 0), driver.Window().size());
  const QQuickItem* top = nullptr;
  for (QQuickItem* item : driver.FindAll([](QQuickItem* i) { return i->inherits("QQuickMouseArea"); })) {
    if (!item->isEnabled() || !item->parentItem()) continue;
    const QRectF area = driver::WindowRect(item) & window;
    if (Area(area) < kCoverShare * Area(SceneArea(item, window))) continue;
    const QQuickItem* layer = item->parentItem();
    if (layer == driver.Window().contentItem()) continue;
    top = layer;
  }
  return top;
}

void CheckText(const QQuickItem* item, const QString& text, const QString& language, const QRectF& window,
               std::vector<Finding>& out) {
  static const QRegularExpression hangul(QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{AC00}-\\x{D7A3}]"));
  static const QRegularExpression label(QStringLiteral("\\$[^$]*[\\x{AC00}-\\x{D7A3}][^$]*\\$"));
  static const QRegularExpression reference(QStringLiteral("\\\\[^\\x{0}-\\x{7f}]"));
  static const QRegularExpression format(QStringLiteral("\\{\\d+(:[^}]*)?\\}"));
  const QRectF box = driver::WindowRect(item);
  const auto add = [&](Finding::Kind kind, const QString& detail) { out.push_back({kind, text, box, detail}); };

  if (label.match(text).hasMatch() || reference.match(text).hasMatch()) {
    add(Finding::Kind::RawText, QStringLiteral("a text reference shown as it is"));
  } else if (format.match(text).hasMatch()) {
    add(Finding::Kind::RawText, QStringLiteral("an unfilled placeholder"));
  } else if (!IsKorean(language) && hangul.match(text).hasMatch() && !kOwnNames.contains(text.trimmed())) {
    add(Finding::Kind::RawText, QStringLiteral("Korean in the %1 screen").arg(language));
  }

  const QString missing = MissingCharacters(item->property("font").value<QFont>(), text);
  if (!missing.isEmpty()) add(Finding::Kind::MissingGlyph, QStringLiteral("no glyph for \"%1\"").arg(missing));

  const double scale = box.width() / std::max(1.0, item->width());
  const double slack = kSlackPx / std::max(0.01, scale);
  if (item->inherits("QQuickText")) {
    if (item->property("truncated").toBool()) {
      add(Finding::Kind::CutOff, QStringLiteral("elided"));
    } else if (item->property("elide").toInt() == kElideNone && item->width() > 0 && item->height() > 0) {
      const double cw = item->property("contentWidth").toDouble();
      const double ch = item->property("contentHeight").toDouble();
      if (cw > item->width() + slack) {
        add(Finding::Kind::CutOff, QStringLiteral("%1 wide in a box of %2").arg(cw, 0, 'f', 0).arg(item->width()));
      } else if (ch > item->height() + slack &&
                 (item->property("lineCount").toInt() > 1 || ch > item->height() * kOverHeightShare)) {
        add(Finding::Kind::CutOff, QStringLiteral("%1 tall in a box of %2").arg(ch, 0, 'f', 0).arg(item->height()));
      }
    }
  }
  // A row half under a scrolling list's edge is how a list looks while it scrolls.
  if (InFlickable(item)) return;
  bool byParent = false;
  const QRectF clip = ClipOf(item, window, &byParent);
  const QRectF drawn = DrawnRect(item);
  if (Area(drawn) > 0) {
    const QRectF kept = drawn & clip;
    const double lostW = drawn.width() - kept.width();
    const double lostH = drawn.height() - kept.height();
    if (lostW > kSlackPx || lostH > kSlackPx) {
      add(Finding::Kind::CutOff, byParent && window.contains(drawn) ? QStringLiteral("cut by a clipping parent")
                                                                    : QStringLiteral("cut by the window's edge"));
    }
  }
}

}  // namespace

QString KindName(Finding::Kind kind) {
  switch (kind) {
    case Finding::Kind::RawText:
      return QStringLiteral("raw text");
    case Finding::Kind::MissingGlyph:
      return QStringLiteral("missing glyph");
    case Finding::Kind::CutOff:
      return QStringLiteral("cut off");
    case Finding::Kind::Overlap:
      return QStringLiteral("overlap");
    case Finding::Kind::Placeholder:
      return QStringLiteral("placeholder");
  }
  return {};
}

bool IsKorean(const QString& languageCode) {
  return languageCode == QLatin1String("ko");
}

std::vector<Finding> CheckScreen(const driver::Driver& driver, const QString& languageCode) {
  const QRectF window(QPointF(0, 0), driver.Window().size());
  const QQuickItem* layer = TopLayer(driver);
  const auto inLayer = [layer](const QQuickItem* i) { return !layer || i == layer || IsAncestor(layer, i); };

  std::vector<Finding> findings;
  struct Shown {
    const QQuickItem* item;
    QString text;
    QRectF drawn;
  };
  std::vector<Shown> texts;
  for (QQuickItem* item : driver.FindAll([&](QQuickItem* i) { return IsText(i) && inLayer(i); })) {
    const auto text = driver::ShownTextOf(item);
    if (!text || text->trimmed().isEmpty()) continue;
    CheckText(item, *text, languageCode, window, findings);
    // A number that floats up and fades out passes over whatever lies in its way.
    if (DrawnOpacity(item) < kSteadyOpacity || IsFloating(item)) continue;
    bool byParent = false;
    // A line's box holds leading above and below its letters; only the letters may not touch.
    QRectF drawn = DrawnRect(item) & ClipOf(item, window, &byParent);
    drawn.adjust(0, drawn.height() * kLeadingShare, 0, -drawn.height() * kLeadingShare);
    texts.push_back({item, *text, drawn});
  }

  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Shown& a = texts[i];
      const Shown& b = texts[j];
      if (IsAncestor(a.item, b.item) || IsAncestor(b.item, a.item)) continue;
      const QRectF both = a.drawn & b.drawn;
      if (both.width() < kSlackPx || both.height() < kSlackPx) continue;
      // An outline or a shadow is the same text drawn twice, a little apart.
      if (a.text == b.text && both.width() > 0.8 * std::min(a.drawn.width(), b.drawn.width())) continue;
      if (Area(both) < kOverlapShare * std::min(Area(a.drawn), Area(b.drawn))) continue;
      findings.push_back({Finding::Kind::Overlap, a.text, a.drawn, QStringLiteral("under \"%1\"").arg(b.text)});
    }
  }

  for (QQuickItem* item : driver.FindAll([&](QQuickItem* i) { return i->inherits("QQuickImageBase") && inLayer(i); })) {
    const QRectF box = driver::WindowRect(item);
    if (box.width() < 1 || box.height() < 1) continue;
    const QUrl source = item->property("source").toUrl();
    if (item->property("status").toInt() == kImageError) {
      findings.push_back(
          {Finding::Kind::Placeholder, source.toString(), box, QStringLiteral("the picture failed to load")});
    } else if (source.isEmpty()) {
      findings.push_back(
          {Finding::Kind::Placeholder, item->objectName(), box, QStringLiteral("a picture with no source")});
    }
  }
  return findings;
}

}  // namespace screens
