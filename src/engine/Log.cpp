/*
 * Sends every message through Write, which drops muted info messages and hands the rest to one
 * replaceable sink. After CaptureQtMessages, Qt's own messages take the same path.
 */
#include "engine/Log.h"

#include <cstdio>

#include <QtGlobal>

namespace engine::Log {

namespace {
bool infoEnabled = true;

void StandardSink(Level level, const QString& message) {
  const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
  std::fprintf(stderr, "[%s] %s\n", tag, message.toUtf8().constData());
}

Sink& CurrentSink() {
  // Created on first use, so logging works even during static initialisation.
  static Sink sink = StandardSink;
  return sink;
}

void QtHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
      Write(Level::Info, message);
      break;
    case QtWarningMsg:
      Write(Level::Warning, message);
      break;
    case QtCriticalMsg:
    // A fatal message is only logged here; Qt ends the process after the handler returns.
    case QtFatalMsg:
      Write(Level::Error, message);
      break;
  }
}
}  // namespace

void Write(Level level, const QString& message) {
  if (level == Level::Info && !infoEnabled) return;
  CurrentSink()(level, message);
}

void Info(const QString& message) {
  Write(Level::Info, message);
}
void Warning(const QString& message) {
  Write(Level::Warning, message);
}
void Error(const QString& message) {
  Write(Level::Error, message);
}

Sink SetSink(Sink sink) {
  Sink previous = CurrentSink();
  // An empty sink restores the standard one, so Write can call the sink unchecked.
  CurrentSink() = sink ? std::move(sink) : Sink(StandardSink);
  return previous;
}

void CaptureQtMessages() {
  qInstallMessageHandler(QtHandler);
}

void SetInfoEnabled(bool enabled) {
  infoEnabled = enabled;
}

}  // namespace engine::Log
