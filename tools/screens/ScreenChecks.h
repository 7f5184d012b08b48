#pragma once

#include <vector>

#include <QRectF>
#include <QString>

class QQuickItem;

namespace driver {
class Driver;
}

namespace screens {

// One fault a player would see on the screen as it stands.
struct Finding {
  enum class Kind { RawText, MissingGlyph, CutOff, Overlap, Placeholder };
  Kind kind;
  QString text;
  QRectF rect;
  QString detail;
};

QString KindName(Finding::Kind kind);

// The languages the game speaks, as the driver's `language` command names them.
bool IsKorean(const QString& languageCode);

// Looks at everything shown in the driver's window, in the top layer only when a popup covers the
// scene (what lies under its scrim was looked at before the popup opened):
// - texts that show a text reference instead of a text, or Korean in another language;
// - characters that no font of the text item can draw;
// - texts wider or taller than their box without eliding, elided ones, and texts cut by a clipping
//   parent or the window's edge;
// - shown texts that overlap each other;
// - pictures that failed to load or have no source.
std::vector<Finding> CheckScreen(const driver::Driver& driver, const QString& languageCode);

}  // namespace screens
