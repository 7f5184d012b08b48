/*
 * Creates the shared settings on the first call and returns that same mutable object afterwards.
 */
#include "core/text/DisplaySettings.h"

namespace core {

DisplaySettings& DisplaySettings::Current() {
  static DisplaySettings settings;
  return settings;
}

}  // namespace core
