#pragma once

#include "core/storage/RuntimePlatform.h"

namespace platform {

// Facts fixed when the build is made.
struct ApplicationUtil {
  // The runtime platform code of the build's target, whatever the configuration says it runs on.
  static constexpr int platform = core::runtime_platform::kBuildTarget;
};

}  // namespace platform
