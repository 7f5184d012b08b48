#pragma once

#include <stdexcept>
#include <string>

#include <QtCore/QString>

namespace save {

// A save file that is missing or empty. A ring in which every file is missing belongs to a new player.
class SaveFileNotFoundException : public std::runtime_error {
 public:
  explicit SaveFileNotFoundException(QString path, const std::string& reason = "the save file is missing or empty")
      : std::runtime_error("Path: " + path.toStdString() + " / " + reason), filePath(std::move(path)) {}

  QString filePath;
};

}  // namespace save
