// Japanese line breaking: laid out in a narrow column, no line starts with a closing mark or a small
// kana and none ends with an opening bracket.
#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTextLayout>

#include "core/text/Kinsoku.h"

namespace {

// Shared by both tests: the input is UTF-8 and the result a QString, which the layout test can
// hand straight to Qt.
QString Joined(const char* utf8) {
  return QString::fromStdString(core::WithKinsoku(utf8));
}

TEST(Kinsoku, JoinsWhereABreakIsNotAllowedAndLeavesOtherTextAlone) {
  // U+2060 is the word joiner, an invisible character that forbids a line break at its place. The
  // joined text differs from its input by nothing else.
  const QString wj(QChar(0x2060));
  const std::pair<const char*, QString> cases[] = {
      {"はい。", QStringLiteral("はい") + wj + QStringLiteral("。")},
      {"「OK」", QStringLiteral("「") + wj + QStringLiteral("OK") + wj + QStringLiteral("」")},
      {"ちょっと", QStringLiteral("ち") + wj + QStringLiteral("ょ") + wj + QStringLiteral("っと")},
      {"ケーキ", QStringLiteral("ケ") + wj + QStringLiteral("ーキ")},
      // Not at the very start, nor right after a line break.
      {"。\n、x", QStringLiteral("。\n、x")},
      {"Level 1.5 (max)!", QStringLiteral("Level 1.5 (max)!")},
      {"합치기, 완료.", QStringLiteral("합치기, 완료.")},
  };
  for (const auto& [text, joined] : cases)
    EXPECT_EQ(Joined(text), joined) << text;
}

TEST(Kinsoku, ANarrowColumnNeverStartsALineWithAForbiddenMark) {
  const QString text =
      Joined("それでは、下の「OK」ボタンを押して、ケルモの世界へのちょっとした旅を始めましょう。ショートケーキ！");
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPixelSize(20);
  const QString forbiddenStart = QStringLiteral("、。」ょっーャ！");
  const QString forbiddenEnd = QStringLiteral("「");
  // With 20-pixel type, 60 to 240 pixels hold about 3 to 12 full-width characters, so the breaks
  // fall in many different places.
  for (int width = 60; width <= 240; width += 10) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
      line.setLineWidth(width);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      QString shown = text.mid(line.textStart(), line.textLength());
      // A joiner at the edge of a line would otherwise be taken for its first or last character
      // and hide a forbidden mark.
      shown.remove(QChar(0x2060));
      // front() and back() need at least one character.
      if (shown.isEmpty()) continue;
      // The first line starts where the text does, not at a break, so its start proves nothing;
      // the last line's end is skipped below for the same reason.
      if (i > 0) {
        EXPECT_FALSE(forbiddenStart.contains(shown.front())) << width << ": " << shown.toStdString();
      }
      if (i + 1 < layout.lineCount()) {
        EXPECT_FALSE(forbiddenEnd.contains(shown.back())) << width << ": " << shown.toStdString();
      }
    }
  }
}

}  // namespace
