#pragma once

#include <functional>

namespace platform {

// Runs `work` on the main thread once `realSeconds` of real time have passed, as an outside service
// answers a moment after it was asked. Without a running loop it runs at once.
void RunLater(double realSeconds, std::function<void()> work);

// The moment the local stand-ins take to answer, long enough to see their progress messages.
inline constexpr double kLocalAnswerSec = 0.5;

}  // namespace platform
