/*
 * Walks the colour tags from left to right, escaping the text between and inside them separately.
 */
#include "core/text/ColourMarkup.h"

#include <QtCore/QRegularExpression>

namespace core {

QString ColourTagsToMarkup(const QString& text) {
  static const QRegularExpression tag(QStringLiteral("<color=([#A-Za-z0-9]+)>(.*?)</color>"),
                                      QRegularExpression::DotMatchesEverythingOption);
  auto plain = [](const QString& part) {
    return part.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  };
  QString html;
  qsizetype at = 0;
  for (auto it = tag.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    html += plain(text.mid(at, m.capturedStart() - at));
    // The two-argument arg() fills both places in one pass, so a "%1" inside the game text is not
    // replaced. The pattern limits the colour to #, letters and digits.
    html += QStringLiteral("<font color=\"%1\">%2</font>").arg(m.captured(1), plain(m.captured(2)));
    at = m.capturedEnd();
  }
  return html + plain(text.mid(at));
}

}  // namespace core
