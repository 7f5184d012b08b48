#pragma once

#include "platform/backend/LocalFilePlatform.h"

namespace platform {

// The back-end of the editor, and of any runtime platform the game does not know.
class PlatformEditor : public LocalFilePlatform {
  Q_OBJECT

 public:
  using LocalFilePlatform::LocalFilePlatform;

 protected:
  bool NumbersScreenshots() const override { return true; }
};

}  // namespace platform
