#include "board/placement/KelmoCamera.h"

#include <vector>

#include "engine/Log.h"

namespace board {

namespace {
// The markers alive now: the creation step checks that a scene has exactly one.
std::vector<KelmoCamera*>& Markers() {
  static std::vector<KelmoCamera*> markers;
  return markers;
}
}  // namespace

KelmoCamera::~KelmoCamera() {
  std::erase(Markers(), this);
}

void KelmoCamera::Awake() {
  Markers().push_back(this);
  if (Markers().size() != 1) {
    engine::Log::Error(QStringLiteral("%1 'KelmoCamera' component(s) found. Should be one.").arg(Markers().size()));
    return;
  }
  if (!mainCamera) {
    engine::Log::Error(
        QStringLiteral("A 'KelmoCamera' component found, but it no 'Camera' components attached to it."));
  }
}

}  // namespace board
