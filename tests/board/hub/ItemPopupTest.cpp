// The one name of an item on every screen.
#include <memory>

#include <gtest/gtest.h>

#include "board/popups/KelmoBookEntryName.h"
#include "core/tables/Data.h"
#include "support/LogCapture.h"

namespace board {
namespace {

// Levels 1..121 named "Kelmo <level>" with two lines each, and three legends. Without a font manager
// texts stay as written, so references keep their backslash.
struct NamedTables {
  NamedTables() {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>();
    tables->KelmoData.emplace();
    for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
      core::KelmoData row;
      row.id = level;
      row.name = "Kelmo " + std::to_string(level);
      row.desc = "About " + std::to_string(level);
      row.talk = std::vector<core::QelString>{"Hi " + std::to_string(level), "Yo " + std::to_string(level)};
      tables->KelmoData->push_back(row);
    }
    tables->LegendKelmoData.emplace();
    for (int level = -1; level >= -3; --level) {
      core::LegendKelmoData row;
      row.id = level;
      row.name = "Legend " + std::to_string(-level);
      tables->LegendKelmoData->push_back(row);
    }
    core::Data::DataSet = tables;
  }
  ~NamedTables() { core::Data::ResetSharedDataSetForTests(); }
};

TEST(ItemName, NumberedForNormalLevelsBracketedForLegendsAndUnknownOtherwise) {
  NamedTables tables;
  EXPECT_EQ(GetKelmoBookEntryName(5), "\\5. Kelmo 5");
  EXPECT_EQ(GetKelmoBookEntryName(121), "\\121. Kelmo 121");
  EXPECT_EQ(GetKelmoBookEntryName(-3), "\\[3] Legend 3");
  kelmo::test::ExpectLog("Out of range kelmo level");
  for (int level : {0, 122, -4, -12})
    EXPECT_EQ(GetKelmoBookEntryName(level), "\\?. ???") << level;
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 4);
}

}  // namespace
}  // namespace board
