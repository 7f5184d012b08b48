#pragma once

#include <functional>
#include <optional>
#include <span>

#include <QPointF>
#include <QString>
#include <QStringList>

namespace driver {

class Driver;

// What a command names: an object by its objectName, or a position in window pixels.
struct Target {
  QString name;
  QPointF position;
  bool IsName() const { return !name.isEmpty(); }
  QString Describe() const;
};

// The words after a command's name, taken in order. Each one names what it expects, so that a
// bad line ends in a message such as "expected SECONDS, a number, got 'soon'".
class CommandArgs {
 public:
  explicit CommandArgs(QStringList words) : words_(std::move(words)) {}

  QString Text(const char* what);
  double Number(const char* what);
  std::optional<double> OptionalNumber(const char* what);
  int WholeNumber(const char* what);
  std::optional<int> OptionalWholeNumber(const char* what);
  // An object name, or two numbers X Y.
  Target TakeTarget(const char* what);
  // Everything taken: extra words are an error.
  void End() const;

 private:
  [[noreturn]] void Fail(const QString& message) const;
  bool NextIsNumber() const;

  QStringList words_;
  qsizetype next_ = 0;
};

// Where a command runs: the driver, its arguments, and the script's output.
struct DriveContext {
  Driver& driver;
  CommandArgs& args;
  std::function<void(const QString&)> print;
};

// One row of the command table: how a script names the command, what it takes, what it does.
// New commands (setting up a game state, for instance) are one more row in DriveCommands.cpp.
struct DriveCommand {
  const char* name;
  const char* arguments;
  const char* help;
  void (*run)(DriveContext& context);
};

std::span<const DriveCommand> DriveCommands();
const DriveCommand* FindDriveCommand(const QString& name);
// The table as a help text: one paragraph a command.
QString DriveCommandsHelp();

}  // namespace driver
