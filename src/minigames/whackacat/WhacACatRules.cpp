/*
 * Computes score, rice reward, clock text and the random draw for the next figure from the
 * arguments alone. Nothing is kept between calls except the state of the shared random generator,
 * which DrawPeep advances.
 */
#include "minigames/whackacat/WhacACatRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/util/KelmoRandom.h"

namespace minigames::whacacat {

int FinalScore(int hits, int misses) {
  return std::max(0, hits - misses);
}

core::UInt128 RiceReward(int finalScore, int lastKelmoLevel, const std::vector<core::WhacACatMinigameData>& levels,
                         int rewardRiceMultiplier) {
  const size_t row = static_cast<size_t>(std::max(0, lastKelmoLevel - 1));
  if (row >= levels.size())
    throw std::out_of_range("no whack-a-cat reward row for item level " + std::to_string(lastKelmoLevel));
  const float coefficient = levels[row].rewardCoefficient.ToFloat();
  const double exponent = static_cast<double>(coefficient * static_cast<float>(lastKelmoLevel)) + 1.0;
  const double power = std::pow(static_cast<double>(std::max(0, finalScore)), exponent);
  // The literal rounds to 2^128 as a double, so this stops every finite power too large for 128
  // bits before FromDouble converts it.
  if (power >= 340282366920938463463374607431768211455.0) throw core::OverflowError("whack-a-cat reward overflow");
  core::UInt128 value = core::UInt128(1000u) + core::UInt128::FromDouble(power);
  // Only a remainder rounds up. Score 10 with exponent 2 gives 1000 + 100 = 1100, hence 2000, and
  // a multiplier of 3 pays 6000.
  if (value % 1000u != 0) value = (value / 1000u + core::UInt128(1u)) * core::UInt128(1000u);
  return value * core::UInt128::FromSigned(std::max(0, rewardRiceMultiplier));
}

bool IsPerfectPlay(int finalScore, const std::vector<core::WhacACatStageData>& stages) {
  return !stages.empty() && finalScore == stages.back().catSpawnCount.ToInt();
}

std::string RemainTimeText(double seconds) {
  // Milliseconds are cut off, not rounded, and negative time counts as zero: 75.25 s becomes 75250
  // and reads 01:15.250.
  const auto totalMsec = static_cast<long long>(std::max(0.0, seconds) * 1000.0);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", totalMsec / 60000, totalMsec / 1000 % 60, totalMsec % 1000);
  return text;
}

PeepDraw DrawPeep(const PeepContext& context) {
  using core::KelmoRandom;
  PeepDraw draw;
  draw.candidate = KelmoRandom::Range(0, context.candidates);
  draw.face = KelmoRandom::Range(0, context.maxCatSpriteIndex + 1);
  const int kind = KelmoRandom::Range(0, 10);
  if (context.enableWolf) {
    // The upper bound is exclusive. With 45 cats and no hits or escapes, r runs from 0 to 54 and
    // 51 to 54 make a wolf; at 45 hits and escapes it is four values of ten.
    const int r = KelmoRandom::Range(context.score + context.runawayCount, context.catSpawnCount + 10);
    draw.wolf = r > context.catSpawnCount + 5;
  }
  // Of ten kinds, 0 to 5 peep, 6 to 8 pop at once and 9 only peeps. The shield is drawn only for
  // the first two and only when enabled, so the number of random values used varies.
  if (kind <= 5) {
    draw.appearance = Appearance::Peep;
    draw.shielded = context.enableShieldedCat && KelmoRandom::Range(0, 5) == 0;
  } else if (kind <= 8) {
    draw.appearance = Appearance::ImmediatePop;
    draw.shielded = context.enableShieldedCat && KelmoRandom::Range(0, 5) == 0;
  } else {
    draw.appearance = Appearance::PeepOnly;
  }
  return draw;
}

}  // namespace minigames::whacacat
