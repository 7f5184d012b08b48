#pragma once

#include <cstdint>
#include <vector>

#include "minigames/tilerules/MahjongJob.h"
#include "minigames/tilerules/MahjongRule.h"

namespace minigames {

// The link rule over the generator's board record, with packed cells, for the worker threads.
class MahjongRuleForJob {
 public:
  using MoveDirection = MahjongRule::MoveDirection;
  using Path = std::vector<uint32_t>;

  static bool Search(const MahjongJobOutput& output, uint32_t s, uint32_t e);
  // Whether Search would find a link, without the path: straight runs from both ends joined by one
  // straight run. Much cheaper than a search that fails, so the generator asks it first.
  static bool CanLink(const MahjongJobOutput& output, uint32_t s, uint32_t e);
  static bool Search(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                     MoveDirection moveDirection);
  static bool TryR(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                   MoveDirection moveDirection);
  static bool TryL(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                   MoveDirection moveDirection);
  static bool TryT(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                   MoveDirection moveDirection);
  static bool TryB(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                   MoveDirection moveDirection);
  static int NextTurnCount(int turnCount, MoveDirection moveDirection, MoveDirection nextMoveDirection);
  static int Distance(uint32_t a, uint32_t b);
};

}  // namespace minigames
