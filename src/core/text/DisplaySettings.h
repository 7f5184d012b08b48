#pragma once

#include "core/tables/StrBaseData.h"

namespace core {

// The display options of the running game that every text reads: the language and the big-number
// notation. One holder per process; the data component owns it in a scene and the settings write it.
struct DisplaySettings {
  KelmoLanguageCode CurrentLanguageCode = KelmoLanguageCode::Ko;
  bool IsBigNumberNotationOn = false;
  bool IsBigScreenOn = false;

  static DisplaySettings& Current();
};

}  // namespace core
