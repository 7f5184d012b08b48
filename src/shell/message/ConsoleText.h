#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariant>

#include "engine/Log.h"

namespace shell {

// Appends a line to the on-screen text of a console fallback; without one the line goes to the log.
inline void AppendConsoleLine(QQuickItem* consoleText, const QString& line) {
  if (!consoleText) {
    engine::Log::Info(line);
    return;
  }
  consoleText->setProperty("text", consoleText->property("text").toString() + line + QLatin1Char('\n'));
}

}  // namespace shell
