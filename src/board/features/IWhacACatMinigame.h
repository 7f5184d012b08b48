#pragma once

#include "engine/Published.h"

namespace board {

// What the board's timed features ask of the whack-a-cat game: whether its window is open (no fever
// starts or waits and no order is drawn then) and whether a game is being played (a running fever
// gives way at once). A scene without the game wires none, and the board behaves as if it were closed.
class IWhacACatMinigame {
 public:
  virtual ~IWhacACatMinigame() = default;
  virtual bool IsOpen() const = 0;
  virtual bool IsPlaying() const = 0;
};

// The stage popup's option that switches the hit shake off; the save keeps it. The popup publishes
// itself while its scene lives.
class IWhacACatStagePopup {
 public:
  virtual ~IWhacACatStagePopup() = default;
  virtual bool IsShakeSuppressionOn() const = 0;
  virtual void SetShakeSuppressionOn(bool on) = 0;

  static inline engine::Published<IWhacACatStagePopup> Instance;
};

}  // namespace board
