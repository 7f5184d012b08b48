#pragma once

#include "engine/Published.h"

namespace online {

// What the save loader asks of the main scene's notice component: a quiet look for a changed notice
// after every load of the board and after the last welcome dialog of a first start. Scenes without a
// notice component publish none, and nothing is checked there.
class INoticeManager {
 public:
  virtual ~INoticeManager() = default;
  virtual void CheckNoticeSilently() = 0;

  static inline engine::Published<INoticeManager> Instance;
};

}  // namespace online
