#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "driver/DriveError.h"

namespace driver {

// A line that cannot be read as words.
class ScriptSyntaxError : public DriveError {
 public:
  ScriptSyntaxError(int line, const QString& message) : DriveError(message), line(line) {}
  int line;
};

// One command line of a drive script: its 1-based line number, the line as written, and its words.
struct ScriptLine {
  int number = 0;
  QString text;
  QStringList words;
};

// Splits a script into command lines. Words are separated by spaces; "double quotes" keep spaces
// (\" and \\ inside them); a word starting with # begins a comment. Blank and comment lines are
// left out. An unclosed quote throws ScriptSyntaxError.
std::vector<ScriptLine> ParseScript(const QString& script);

}  // namespace driver
