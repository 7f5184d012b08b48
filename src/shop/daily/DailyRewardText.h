#pragma once

#include <QtCore/QString>

namespace shop::DailyRewardText {

// The dialogs' texts carry colour tags ("<color=red>…</color>"); the dialog draws styled text, so the
// tags become font colours and the line breaks breaks. A text without tags stays plain.
inline QString ForDialog(QString text) {
  if (!text.contains(QLatin1String("<color="))) return text;
  text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  text.replace(QLatin1String("</color>"), QLatin1String("</font>"));
  text.replace(QLatin1String("<color="), QLatin1String("<font color="));
  text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
  return text;
}

}  // namespace shop::DailyRewardText
