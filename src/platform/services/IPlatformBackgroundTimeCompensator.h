#pragma once

#include <QtCore/QObject>

namespace platform {

// Keeps the game in its background state while a full-screen ad runs.
class IPlatformBackgroundTimeCompensator {
 public:
  virtual ~IPlatformBackgroundTimeCompensator() = default;

  // The given component starts or stops holding the background state.
  virtual void BeginBackgroundState(QObject* component) = 0;
  virtual void EndBackgroundState(QObject* component) = 0;
};

}  // namespace platform
