#pragma once

#include <initializer_list>
#include <string_view>

#include <QString>

#include "core/text/LocalizedTextUtil.h"

namespace shell {

// A text reference of the shell resolved in the current language, as Qt text for the screen.
inline QString LocalizedText(std::string_view reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}
inline QString LocalizedText(std::string_view reference, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

}  // namespace shell
