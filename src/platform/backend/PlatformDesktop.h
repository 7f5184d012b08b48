#pragma once

#include "platform/backend/LocalFilePlatform.h"

namespace platform {

// The back-end of macOS, Windows and Linux players.
class PlatformDesktop : public LocalFilePlatform {
  Q_OBJECT

 public:
  using LocalFilePlatform::LocalFilePlatform;

 protected:
  bool NumbersScreenshots() const override { return false; }
};

}  // namespace platform
