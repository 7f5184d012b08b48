#pragma once

namespace board {

class IKelmoSpawner;

// Where a legendary item is in the game, and when the legendary items open up at all. The collection
// book and the shop share these; legendary levels are negative (-1 .. -11).
namespace LegendKelmoRules {

// The highest level reached is above 23, or a legendary item has appeared at least once.
bool LegendKelmoFeatureUnlocked(IKelmoSpawner& hub);

bool IsLegendKelmoLevelStashed(IKelmoSpawner& hub, int level);
bool IsLegendKelmoLevelSpawned(IKelmoSpawner& hub, int level);
// Waiting on a plate beside the board.
bool IsLegendKelmoLevelPlated(IKelmoSpawner& hub, int level);
// Neither in the stash, nor on the board, nor on a plate.
bool IsLegendKelmoUnavailable(IKelmoSpawner& hub, int level);

// Brings every stashed item of a legendary level onto the board (on), or puts every one on the board
// into the stash (off). Bringing out is refused with the capacity warning when the board has no room
// for all of them; false then, true otherwise (also when there was nothing to move).
bool ToggleLegendKelmoLevel(IKelmoSpawner& hub, int level, bool on);

}  // namespace LegendKelmoRules

}  // namespace board
