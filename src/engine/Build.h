#pragma once

namespace engine {

// Switches of the running build, set once at start from the configuration.
struct Build {
  // Runs as inside the engine's editor (developer tools, log on).
  static inline bool editor = false;
  // A development build: the splash waits for its start button.
  static inline bool developmentBuild = false;
};

}  // namespace engine
