/*
 * Turns script text into numbered word lists: ParseScript cuts it into rows and SplitWords scans
 * each row character by character. One bad row throws out of the whole parse, so callers never get
 * a partial list.
 */
#include "driver/Script.h"

namespace driver {

namespace {

QStringList SplitWords(const QString& line, int number) {
  QStringList words;
  QString word;
  // Tracked apart from the word's content so that "" yields an empty word instead of vanishing.
  bool inWord = false;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      // A backslash escapes only a quote or another backslash; before anything else it stays in
      // the word, so "a\n" keeps both characters.
      if (c == u'\\' && i + 1 < line.size() && (line[i + 1] == u'"' || line[i + 1] == u'\\')) {
        word += line[++i];
      } else if (c == u'"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c.isSpace()) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else if (c == u'#' && !inWord) {
      break;
    } else if (c == u'"') {
      quoted = true;
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw ScriptSyntaxError(number, QStringLiteral("the quote is never closed"));
  if (inWord) words << word;
  return words;
}

}  // namespace

std::vector<ScriptLine> ParseScript(const QString& script) {
  std::vector<ScriptLine> lines;
  const QStringList rows = script.split(u'\n');
  for (qsizetype i = 0; i < rows.size(); ++i) {
    QString text = rows[i];
    if (text.endsWith(u'\r')) text.chop(1);
    const int number = static_cast<int>(i) + 1;
    QStringList words = SplitWords(text, number);
    if (!words.isEmpty()) lines.push_back({number, text.trimmed(), std::move(words)});
  }
  return lines;
}

}  // namespace driver
