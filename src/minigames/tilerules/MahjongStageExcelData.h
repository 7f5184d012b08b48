#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace minigames {

namespace MahjongStage {
// A cell of a stage layout.
enum class BlockValue : int32_t { Empty = 0, Block = 1, Stone = 2 };
}  // namespace MahjongStage

// One stage of the tile game: its layout (rows first, top row first; one BlockValue a cell), its time
// limit and the effects it switches on.
struct MahjongStageExcelData {
  std::string Name;  // "Stage001"
  int rows = 0;
  int columns = 0;
  std::vector<int32_t> StageData;  // row-major, rows x columns
  int32_t Time = 0;                // seconds
  bool IsGrayscale = false;
  bool IsBlink = false;
  int32_t TimeEffectCount = 0;  // pairs of time-effect tiles, 0..3
  bool IsTilt = false;
  bool IsTransparentStageTitle = false;

  int32_t At(int r, int c) const { return StageData.at(size_t(r) * columns + c); }
};

// The 200 stages, built in code once on first use and never changed. Stage id s is List()[s - 1].
class MahjongStageExcelDataList {
 public:
  static std::span<const MahjongStageExcelData> List();
};

}  // namespace minigames
