/*
 * Reads a command's words from left to right through one cursor. The taking methods move it past
 * the words they accept and throw a DriveError on a word that does not fit, so callers need no
 * error checks of their own. A command takes its arguments in order and calls End last.
 */
#include <cmath>

#include "driver/DriveCommand.h"
#include "driver/DriveError.h"

namespace driver {

namespace {

std::optional<double> ParseNumber(const QString& word) {
  bool ok = false;
  const double value = word.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

QString Target::Describe() const {
  return IsName() ? QStringLiteral("'%1'").arg(name) : QStringLiteral("(%1, %2)").arg(position.x()).arg(position.y());
}

void CommandArgs::Fail(const QString& message) const {
  throw DriveError(message);
}

bool CommandArgs::NextIsNumber() const {
  return next_ < words_.size() && ParseNumber(words_[next_]).has_value();
}

QString CommandArgs::Text(const char* what) {
  if (next_ >= words_.size()) Fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
  return words_[next_++];
}

double CommandArgs::Number(const char* what) {
  if (next_ >= words_.size()) Fail(QStringLiteral("expected %1, a number").arg(QLatin1String(what)));
  const auto value = ParseNumber(words_[next_]);
  if (!value) {
    Fail(QStringLiteral("expected %1, a number, got '%2'").arg(QLatin1String(what), words_[next_]));
  }
  ++next_;
  return *value;
}

std::optional<double> CommandArgs::OptionalNumber(const char* what) {
  if (next_ >= words_.size()) return std::nullopt;
  // Only a missing word gives none; a word that is there but is no number still fails.
  return Number(what);
}

int CommandArgs::WholeNumber(const char* what) {
  // Kept before Number moves the cursor on, for the message below.
  const QString word = next_ < words_.size() ? words_[next_] : QString();
  const double value = Number(what);
  // The upper bound keeps the cast within int. "1e3" passes as 1000, while "2.5" and "-1" fail.
  if (value != std::floor(value) || value < 0 || value > 1e9) {
    Fail(QStringLiteral("expected %1, a whole number, got '%2'").arg(QLatin1String(what), word));
  }
  return static_cast<int>(value);
}

std::optional<int> CommandArgs::OptionalWholeNumber(const char* what) {
  if (next_ >= words_.size()) return std::nullopt;
  return WholeNumber(what);
}

Target CommandArgs::TakeTarget(const char* what) {
  if (next_ >= words_.size()) {
    Fail(QStringLiteral("expected %1, an object name or X Y").arg(QLatin1String(what)));
  }
  // A word that reads as a number is taken as X, so an object named "12" cannot be reached by
  // name.
  if (!NextIsNumber()) return Target{words_[next_++], {}};
  const double x = Number(what);
  if (!NextIsNumber()) Fail(QStringLiteral("expected the Y of %1 after X").arg(QLatin1String(what)));
  const double y = Number(what);
  return Target{QString(), QPointF(x, y)};
}

void CommandArgs::End() const {
  if (next_ < words_.size()) {
    Fail(QStringLiteral("unexpected '%1'").arg(words_.mid(next_).join(u' ')));
  }
}

}  // namespace driver
