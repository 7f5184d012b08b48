#pragma once

#include <utility>
#include <vector>

#include <QtCore/QString>

#include "engine/Component.h"
#include "engine/Log.h"

namespace platform {

// A sink that would post each log line to a remote log service, shaped as a handler of the game's
// log. Nothing registers it. It posts only to the configured address, and plain http only on this
// computer.
class PlatformLog : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // The form's fields, in order: local time, the handler's own stack, the message, the device model,
  // whether in the editor, the log level's name and the application's version.
  static std::vector<std::pair<QString, QString>> Form(const QString& logString, engine::Log::Level type);
  // Whether a line may go to that address: https anywhere, http only to this computer.
  static bool MaySendTo(const QString& address);

  void HandleLog(const QString& logString, const QString& stackTrace, engine::Log::Level type);

 private:
  engine::Routine Send(QByteArray body);
};

}  // namespace platform
