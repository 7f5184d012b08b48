#pragma once

#include "engine/Published.h"

namespace board {

// The board's round button into the tile game, as the hub sees it: shown past item level 23, with the
// guide arrow pointing at it when that level is crossed in play. The button publishes itself.
class IMahjongButton {
 public:
  virtual ~IMahjongButton() = default;

  static inline engine::Published<IMahjongButton> Instance;

  virtual bool IsButtonActive() const = 0;
  virtual void SetButtonActive(bool active) = 0;
  virtual void ShowGuideArrow() = 0;
};

}  // namespace board
