#pragma once

namespace board {

// What the board asks of the daily-reward popup: to refresh its cells after a reward was taken
// anywhere, or to refresh everything.
class IDailyRewardPopup {
 public:
  virtual ~IDailyRewardPopup() = default;

  virtual bool IsOpen() const = 0;
  virtual void UpdateAllButtonStates() = 0;
  virtual void UpdateAll() = 0;
};

}  // namespace board
