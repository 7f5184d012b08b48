#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace driver {

class Driver;

// Where a script stopped and why.
struct ScriptFailure {
  int line = 0;
  QString command;
  QString message;
  // "walk.drive:12: tap startButton: No object named 'startButton'"
  QString Describe(const QString& scriptName) const;
};

// Runs a drive script line by line on a driver. It checks every line's command name before the
// first one runs, so a typo costs no playing time, and stops at the first line that fails.
class ScriptRunner {
 public:
  using Print = std::function<void(const QString&)>;
  ScriptRunner(Driver& driver, Print print) : driver_(driver), print_(std::move(print)) {}

  std::optional<ScriptFailure> Run(const QString& script);

 private:
  Driver& driver_;
  Print print_;
};

}  // namespace driver
