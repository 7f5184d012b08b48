#pragma once

#include <cstdint>

#include "board/features/IPlatedReward.h"

namespace automation::PlatedRewardLook {

// 8-bit RGBA.
struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The two glows behind a plate's picture.
struct Glow {
  Rgba back;
  Rgba front;
  friend bool operator==(const Glow&, const Glow&) = default;
};

// The glows of a kind other than an item: golden for rice and tickets, green for gems.
Glow KindGlow(board::IPlatedReward::RewardType type);
// The glows of an item plate, by bands of five levels; every legendary level falls in the first band.
Glow LevelGlow(int level);

// An item the player has not yet had shows as a dark, half-clear silhouette: a normal level above the
// highest reached, a legendary level never spawned.
bool IsSilhouette(int level, int lastKelmoLevel, bool legendSeenOnce);

// Picture heights by kind, in canvas units.
inline constexpr float kKelmoImageHeight = 80;
inline constexpr float kAmountImageHeight = 50;

}  // namespace automation::PlatedRewardLook
