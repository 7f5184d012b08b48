#pragma once

#include <QString>

#include "engine/Scenes.h"

namespace shell {

// The one loader of scene switches: it allows one load at a time and drops overlapping requests.
class KelmoScene {
 public:
  // Starts loading `sceneName`; logs and ignores the request while another load started here runs.
  static void Load(const QString& sceneName, engine::LoadSceneMode mode);
  static bool IsLoading() { return isLoading_; }
  static void SetIsLoading(bool loading) { isLoading_ = loading; }

 private:
  static inline bool isLoading_ = false;
};

}  // namespace shell
