/*
 * Sets environment variables that libraries read at startup; a preset platform or sound log level
 * is kept, the render loop is overwritten.
 */
#include "driver/Process.h"

#include <QByteArray>
#include <QtGlobal>

namespace driver {

void PrepareProcess() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
  }
  qputenv("QSG_RENDER_LOOP", "basic");
  if (qEnvironmentVariableIsEmpty("ALSOFT_LOGLEVEL")) qputenv("ALSOFT_LOGLEVEL", "0");
}

}  // namespace driver
