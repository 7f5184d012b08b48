/*
 * Draws ball types from the group's own generator, advancing it each time.
 */
#include "minigames/ballboard/BallGroup.h"

namespace minigames {

int BallGroup::DrawBallType(int typeCount) {
  if (typeCount <= 0) return 0;
  return static_cast<int>(core::UniformIndex(random_, static_cast<uint64_t>(typeCount)));
}

}  // namespace minigames
