#pragma once

#include <stdexcept>

#include <QtCore/QString>

namespace core {

// A failed file operation: the message names the path and the reason the system gave.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace core
