#include "minigames/tilerules/MahjongRuleForJob.h"

#include <cstdlib>

#include "minigames/tilerules/LinkSearch.h"

namespace minigames {

namespace {

struct JobShape {
  using Cell = uint32_t;
  using Grid = MahjongJobOutput;
  static int Row(uint32_t cell) { return int(cell & 0xFFu); }
  static int Col(uint32_t cell) { return int((cell >> 8) & 0xFFu); }
  static int Rows(const MahjongJobOutput& grid) { return grid.RowSize; }
  static int Cols(const MahjongJobOutput& grid) { return grid.ColSize; }
  static bool IsEmpty(const MahjongJobOutput& grid, uint32_t cell) { return grid.GetGridData(cell) == 0; }
  static uint32_t Right(uint32_t cell) { return GetRightIndex(cell); }
  static uint32_t Left(uint32_t cell) { return GetLeftIndex(cell); }
  static uint32_t Top(uint32_t cell) { return GetTopIndex(cell); }
  static uint32_t Bottom(uint32_t cell) { return GetBottomIndex(cell); }
  static int Distance(uint32_t a, uint32_t b) { return MahjongRuleForJob::Distance(a, b); }
};

using Rule = detail::LinkSearch<JobShape>;

}  // namespace

bool MahjongRuleForJob::Search(const MahjongJobOutput& output, uint32_t s, uint32_t e) {
  Path path;
  path.reserve(64);
  return Search(path, output, s, e, 0, MoveDirection::X);
}

bool MahjongRuleForJob::Search(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                               MoveDirection moveDirection) {
  return Rule::Search(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryR(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryR(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryL(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryL(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryT(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryT(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryB(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryB(path, output, s, e, turnCount, moveDirection);
}

int MahjongRuleForJob::NextTurnCount(int turnCount, MoveDirection moveDirection, MoveDirection nextMoveDirection) {
  return Rule::NextTurnCount(turnCount, moveDirection, nextMoveDirection);
}

int MahjongRuleForJob::Distance(uint32_t a, uint32_t b) {
  const int dr = std::abs(int(a & 0xFFu) - int(b & 0xFFu));
  const int dc = std::abs(int((a >> 8) & 0xFFu) - int((b >> 8) & 0xFFu));
  return dr + dc;
}

}  // namespace minigames
