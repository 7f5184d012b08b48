/*
 * Turns the drawn stage layouts into the finished stage table and adds each stage's time limit and
 * effects from small lists keyed by stage id. The first call of List builds the table; later calls
 * hand out the same storage. A wrong layout count, uneven rows or an unknown cell throws
 * std::logic_error out of that first call, and since the static is then still unbuilt, the next
 * call tries again. Stage ids start at 1, while the layouts and the table are indexed from 0.
 */
#include "minigames/tilerules/MahjongStageExcelData.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "minigames/tilerules/MahjongStageLayouts.h"

namespace minigames {

namespace {

// Must equal the number of layouts, which BuildTable checks before it indexes them.
constexpr int kStageCount = 200;

// Time limits in seconds: 60 for the first forty stages, 65 after, but for these.
constexpr std::array<std::pair<int, int32_t>, 15> kTimeExceptions{{{129, 10},
                                                                   {137, 25},
                                                                   {156, 5},
                                                                   {157, 15},
                                                                   {162, 35},
                                                                   {164, 10},
                                                                   {165, 10},
                                                                   {169, 30},
                                                                   {170, 25},
                                                                   {179, 30},
                                                                   {186, 30},
                                                                   {187, 35},
                                                                   {188, 30},
                                                                   {189, 30},
                                                                   {200, 30}}};
constexpr std::array kBlinkStages{39, 61, 80};
// Pairs of stage id and count; a stage that is not listed gets 0.
constexpr std::array<std::pair<int, int32_t>, 8> kTimeEffectCounts{
    {{37, 1}, {44, 1}, {49, 1}, {52, 1}, {54, 1}, {95, 1}, {56, 2}, {100, 3}}};
// The stage title fades on these and on every stage from 101.
constexpr std::array kTransparentTitleStages{56, 57, 61, 69, 71, 73, 75, 77, 79, 80,
                                             81, 84, 85, 86, 87, 90, 91, 95, 96};

template <class List>
bool Contains(const List& list, int stage) {
  return std::ranges::find(list, stage) != std::ranges::end(list);
}

// An exception wins over the default: stage 129 gives 10, while 40 gives 60 and 41 gives 65.
int32_t TimeOf(int stage) {
  for (const auto& [id, seconds] : kTimeExceptions)
    if (id == stage) return seconds;
  return stage <= 40 ? 60 : 65;
}

int32_t TimeEffectCountOf(int stage) {
  for (const auto& [id, count] : kTimeEffectCounts)
    if (id == stage) return count;
  return 0;
}

// A drawn layout into cells. A malformed drawing is a fault of this file, found by the table's test.
void ParseLayout(std::string_view text, MahjongStageExcelData& record) {
  while (!text.empty()) {
    // find returns npos on the last row when no line break follows; min turns that into the
    // remaining length.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view row = text.substr(0, end);
    // Drops the row and its line break. For a last row "##", end + 1 is 3 but only 2 characters
    // are left, and remove_prefix must not go past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    // A line break at the start or end of a drawing therefore adds no row.
    if (row.empty()) continue;
    // The first row that holds cells sets the width that the later rows must match.
    if (record.columns == 0) record.columns = int(row.size());
    if (int(row.size()) != record.columns) throw std::logic_error(record.Name + " has rows of different lengths");
    for (const char cell : row) {
      switch (cell) {
        case '#':
          record.StageData.push_back(int32_t(MahjongStage::BlockValue::Block));
          break;
        case 'o':
          record.StageData.push_back(int32_t(MahjongStage::BlockValue::Stone));
          break;
        case '.':
          record.StageData.push_back(int32_t(MahjongStage::BlockValue::Empty));
          break;
        default:
          throw std::logic_error(record.Name + " holds an unknown cell");
      }
    }
    // Counted after the whole row is stored, so StageData holds rows x columns values.
    ++record.rows;
  }
}

std::vector<MahjongStageExcelData> BuildTable() {
  const std::span<const std::string_view> layouts = StageLayoutTexts();
  if (layouts.size() != size_t(kStageCount)) throw std::logic_error("the tile game needs 200 stage layouts");
  std::vector<MahjongStageExcelData> table;
  table.reserve(kStageCount);
  for (int stage = 1; stage <= kStageCount; ++stage) {
    MahjongStageExcelData record;
    const std::string digits = std::to_string(stage);
    // Pads the id to three digits, 7 to "Stage007". The subtraction is unsigned, so ids must stay
    // below 1000.
    record.Name = "Stage" + std::string(3 - digits.size(), '0') + digits;
    // Name has to be set by now, because the parser's error messages quote it.
    ParseLayout(layouts[size_t(stage - 1)], record);
    record.Time = TimeOf(stage);
    record.IsGrayscale = stage == 38;
    record.IsBlink = Contains(kBlinkStages, stage);
    record.TimeEffectCount = TimeEffectCountOf(stage);
    record.IsTilt = stage == 96;
    record.IsTransparentStageTitle = stage > 100 || Contains(kTransparentTitleStages, stage);
    table.push_back(std::move(record));
  }
  return table;
}

}  // namespace

std::span<const MahjongStageExcelData> MahjongStageExcelDataList::List() {
  // The language runs this initialisation once even when threads race for it, and the span stays
  // valid because the vector is not changed afterwards.
  static const std::vector<MahjongStageExcelData> table = BuildTable();
  return table;
}

}  // namespace minigames
