#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/numbers/UInt128.h"
#include "core/tables/WhacACatMinigameData.h"
#include "core/tables/WhacACatStageData.h"

namespace minigames {

// The rules of the whack-a-cat game that need no screen: the reward, the score, the clock's text and
// what a peep loop draws for the next figure.
namespace whacacat {

// Seconds after a game's start at which its eleven peep loops begin; the cat faces widen at three of
// them (the highest face index that may be drawn from then on).
struct PeepLoopStart {
  double atSec;
  std::optional<int> maxCatSpriteIndex;
};
inline constexpr PeepLoopStart kPeepLoopStarts[] = {
    {0, {}}, {2.5, {}}, {5, {}}, {7.5, 1}, {10, 2}, {13, 3}, {17, {}}, {21, {}}, {23, {}}, {25, {}}, {27, {}},
};
// A hole is chosen again only after its figure has been completely hidden this long.
inline constexpr double kHiddenBeforeReuseSec = 0.35;
// A loop waits this long, drawn evenly, before it looks for a hole again.
inline constexpr float kPeepIntervalMinSec = 2.0f;
inline constexpr float kPeepIntervalMaxSec = 4.0f;
inline constexpr int kCatFaceCount = 4;

// Hits minus misses, never below zero.
int FinalScore(int hits, int misses);

// The rice for a final score: 1000 + score^(c x L + 1), rounded up to the next thousand, times the
// stage's multiplier; c is the coefficient of the level table's row for the highest item level L (the
// first row for levels 0 and 1). The exponent's product is taken in single precision. A level beyond
// the table is an error (std::out_of_range); an amount beyond 128 bits raises OverflowError.
core::UInt128 RiceReward(int finalScore, int lastKelmoLevel, const std::vector<core::WhacACatMinigameData>& levels,
                         int rewardRiceMultiplier);

// A perfect game scores the cat count of the stage table's last row, whichever stage was played.
bool IsPerfectPlay(int finalScore, const std::vector<core::WhacACatStageData>& stages);

// The remaining play time as "mm:ss.fff".
std::string RemainTimeText(double seconds);

// How a figure comes out of its hole.
enum class Appearance { Peep, ImmediatePop, PeepOnly };

// One figure that a peep loop sends out.
struct PeepDraw {
  int candidate = 0;  // index among the holes that may be chosen
  int face = 0;       // index of the cat face
  Appearance appearance = Appearance::Peep;
  bool wolf = false;
  bool shielded = false;
  // It opens a hittable window that ends the game's count: a cat that peeps or pops.
  bool Scoreable() const { return !wolf && appearance != Appearance::PeepOnly; }
};

// What the game tells the draw.
struct PeepContext {
  int candidates = 0;
  int maxCatSpriteIndex = 0;
  int score = 0;
  int runawayCount = 0;
  int catSpawnCount = 0;
  bool enableWolf = false;
  bool enableShieldedCat = false;
};

// Draws the next figure with the game's random generator, in the game's order: hole, face, kind,
// wolf, shield. The wolf grows likelier as hits and escapes add up: of the N + 10 - s values drawn
// (s hits and escapes, N cats), the top four make a wolf.
PeepDraw DrawPeep(const PeepContext& context);

}  // namespace whacacat
}  // namespace minigames
