/*
 * Turns a platform code into a readable name through one switch, falling back to the digits of the
 * code.
 */
#include "core/storage/RuntimePlatform.h"

namespace core::runtime_platform {

QString Name(int code) {
  switch (code) {
    case kMacDesktop:
      return QStringLiteral("macOS desktop");
    case kWindowsDesktop:
      return QStringLiteral("Windows desktop");
    case kIPhone:
      return QStringLiteral("iPhone");
    case kAndroid:
      return QStringLiteral("Android");
    case kLinuxDesktop:
      return QStringLiteral("Linux desktop");
    // kBuildTarget never takes this value, so it comes from a setting rather than from the build.
    case kConsole:
      return QStringLiteral("Switch console");
    default:
      return QString::number(code);
  }
}

}  // namespace core::runtime_platform
