#pragma once

#include <stdexcept>

#include <QString>

namespace driver {

// A step the driver could not take: an object that is not there, a wait that ran out, a bad command.
class DriveError : public std::runtime_error {
 public:
  explicit DriveError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

}  // namespace driver
