#pragma once

#include <cstdint>

namespace engine {

// The game clock. Only `Loop::Step` advances it; game code reads it and never the wall clock.
struct Time {
  // Scaled game time: stands still at time scale 0 and in the background state.
  static inline double time = 0;
  static inline double deltaTime = 0;
  // Unscaled time: frame steps regardless of the time scale.
  static inline double unscaledTime = 0;
  static inline double unscaledDeltaTime = 0;
  // Real time since start; keeps running in the background.
  static inline double realtimeSinceStartup = 0;
  static inline double timeScale = 1;
  static inline double fixedDeltaTime = 0.02;
  static inline int64_t frameCount = 0;

  static void Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = realtimeSinceStartup = 0;
    timeScale = 1;
    frameCount = 0;
  }
};

}  // namespace engine
