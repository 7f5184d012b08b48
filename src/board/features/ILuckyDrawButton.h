#pragma once

namespace board {

// The board's button into the lucky draw, as the hub sees it: the hub shows it once the player has
// passed item level 7 and points the guide arrow at it when that happens during play.
class ILuckyDrawButton {
 public:
  virtual ~ILuckyDrawButton() = default;

  virtual bool IsButtonActive() const = 0;
  virtual void SetButtonActive(bool active) = 0;
  virtual void ShowGuideArrow() = 0;
};

}  // namespace board
