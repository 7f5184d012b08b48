#pragma once

#include <QString>

#include "engine/Published.h"

namespace board {

// What the board and the counters ask of the achievements popup: to refresh one achievement group (or
// all of them, with an empty key), which keeps the badge of the achievements button current even
// while the popup is hidden.
class IAchievementPopup {
 public:
  virtual ~IAchievementPopup() = default;

  virtual void UpdateAchievementTab(const QString& updateGroupKey) = 0;
  // Shows the badge of the achievements button if it is hidden.
  virtual void OnNewImage() = 0;
  virtual void Close() = 0;

  // The popup of the running main scene; absent elsewhere.
  static inline engine::Published<IAchievementPopup> Instance;
};

}  // namespace board
