#pragma once

#include <cstdint>

namespace board {
class IKelmoSpawner;
}

namespace automation {

// Replays `usec` microseconds spent away into the board's timers, in this order: the production lines'
// refills, both kinds of loot box, the shop's cooldowns (whole seconds), the merge machines and the quiz.
// Rice income is not replayed. A span of whole seconds beyond 32 bits counts as the longest such span
// rather than wrapping round into a negative one, which would lengthen the shop's cooldowns.
void ReplayTimeAway(board::IKelmoSpawner& hub, int64_t usec);

}  // namespace automation
