#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace core {

// The runtime platform codes that the game tests against; the values are fixed because saves and
// configuration files carry them.
namespace runtime_platform {
inline constexpr int kMacDesktop = 1;
inline constexpr int kWindowsDesktop = 2;
inline constexpr int kIPhone = 8;
inline constexpr int kAndroid = 11;
inline constexpr int kLinuxDesktop = 13;
inline constexpr int kConsole = 32;

// The platform this program was built for.
#if defined(Q_OS_ANDROID)
inline constexpr int kBuildTarget = kAndroid;
#elif defined(Q_OS_IOS)
inline constexpr int kBuildTarget = kIPhone;
#elif defined(Q_OS_MACOS)
inline constexpr int kBuildTarget = kMacDesktop;
#elif defined(Q_OS_WIN)
inline constexpr int kBuildTarget = kWindowsDesktop;
#else
inline constexpr int kBuildTarget = kLinuxDesktop;
#endif

// A short name for log lines; an unknown code prints as its number.
QString Name(int code);
}  // namespace runtime_platform

}  // namespace core
