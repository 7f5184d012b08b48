/*
 * Maps a platform code to a back-end kind, testing the editor flag first: in the editor on a Mac
 * the answer is Editor, not Desktop. The three desktop codes share one kind.
 */
#include "platform/backend/BackendChoice.h"

#include "core/storage/RuntimePlatform.h"

namespace platform {

std::optional<BackendKind> ChooseBackend(bool inEditor, int runtimePlatform) {
  namespace rp = core::runtime_platform;
  if (inEditor) return BackendKind::Editor;
  switch (runtimePlatform) {
    case rp::kAndroid:
      return BackendKind::Android;
    case rp::kIPhone:
      return BackendKind::Ios;
    case rp::kConsole:
      return BackendKind::Switch;
    case rp::kMacDesktop:
    case rp::kWindowsDesktop:
    case rp::kLinuxDesktop:
      return BackendKind::Desktop;
    default:
      return std::nullopt;
  }
}

}  // namespace platform
