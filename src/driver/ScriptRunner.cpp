/*
 * Runs a script in three passes: parse everything, look up each command name, then execute in
 * order. Parse errors and exceptions from commands come back as a ScriptFailure. Commands that
 * finished before a failure are not undone.
 */
#include "driver/ScriptRunner.h"

#include <exception>

#include "driver/DriveCommand.h"
#include "driver/DriveError.h"
#include "driver/Script.h"

namespace driver {

QString ScriptFailure::Describe(const QString& scriptName) const {
  if (command.isEmpty()) return QStringLiteral("%1:%2: %3").arg(scriptName).arg(line).arg(message);
  // Command and message go in through one arg() call, so a "%4" inside the command is not mistaken
  // for the message's placeholder.
  return QStringLiteral("%1:%2: %3: %4").arg(scriptName).arg(line).arg(command, message);
}

std::optional<ScriptFailure> ScriptRunner::Run(const QString& script) {
  std::vector<ScriptLine> lines;
  try {
    lines = ParseScript(script);
  } catch (const ScriptSyntaxError& e) {
    // The empty command makes Describe leave that part out.
    return ScriptFailure{e.line, QString(), e.Message()};
  }
  for (const ScriptLine& line : lines) {
    if (!FindDriveCommand(line.words.first())) {
      return ScriptFailure{
          line.number, line.text,
          QStringLiteral("unknown command '%1'; kelmo-drive --help lists them").arg(line.words.first())};
    }
  }
  for (const ScriptLine& line : lines) {
    const DriveCommand* command = FindDriveCommand(line.words.first());
    CommandArgs args(line.words.mid(1));
    DriveContext context{driver_, args, print_};
    try {
      command->run(context);
    } catch (const DriveError& e) {
      return ScriptFailure{line.number, line.text, e.Message()};
    } catch (const std::exception& e) {
      return ScriptFailure{line.number, line.text, QString::fromUtf8(e.what())};
    }
  }
  return std::nullopt;
}

}  // namespace driver
