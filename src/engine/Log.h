#pragma once

#include <functional>

#include <QString>

namespace engine {

// The game's log. Errors in components are logged here and the game goes on; tests install a sink
// that fails on unexpected warnings and errors.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const QString&)>;

void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
void Write(Level level, const QString& message);

// Replaces the sink and returns the previous one. An empty sink restores the standard one (stderr).
Sink SetSink(Sink sink);
// Routes Qt's own messages (QML warnings among them) into this log.
void CaptureQtMessages();
// Info lines can be switched off; warnings and errors always pass.
void SetInfoEnabled(bool enabled);

}  // namespace Log
}  // namespace engine
