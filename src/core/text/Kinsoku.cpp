#include "core/text/Kinsoku.h"

#include <QString>

namespace core {

namespace {

// Never at the start of a line: closing brackets and marks, small kana, the long-vowel mark, the
// iteration marks and the full-width stops.
constexpr char16_t kNoLineStart[] =
    u"、。，．・：；？！゛゜ヽヾゝゞ々〻ー〜～…‥）〕］｝〉》」』】〙〗〟’”｠»"
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
// Never at the end of a line: opening brackets.
constexpr char16_t kNoLineEnd[] = u"（〔［｛〈《「『【〘〖〝‘“｟«";

constexpr char16_t kJoiner = u'\u2060';

bool In(const char16_t* set, QChar c) {
  for (const char16_t* p = set; *p; ++p)
    if (*p == c.unicode()) return true;
  return false;
}

}  // namespace

std::string WithKinsoku(std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QString out;
  out.reserve(text.size() + text.size() / 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool afterText = !out.isEmpty() && out.back() != u'\n' && out.back() != kJoiner;
    if (afterText && In(kNoLineStart, c)) out += kJoiner;
    out += c;
    const bool beforeText = i + 1 < text.size() && text[i + 1] != u'\n';
    if (beforeText && In(kNoLineEnd, c)) out += kJoiner;
  }
  if (out.size() == text.size()) return std::string(utf8);
  return out.toStdString();
}

}  // namespace core
