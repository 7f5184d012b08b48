// The shipped recipes: every legend can be researched by play. Each has steps that end at 100 %,
// ask for normal levels a player reaches, and fit the lab's oven.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "progression/lab/LabRules.h"

namespace {

TEST(LabTable, EveryLegendHasARecipeAPlayerCanFinish) {
  const auto tables = core::Data::LoadSharedDataSet();
  ASSERT_TRUE(tables && tables->LegendKelmoData);
  const int lastLevel = tables->KelmoDataLast().id.ToInt();
  std::set<int> legends;
  for (const core::LegendKelmoData& legend : *tables->LegendKelmoData)
    legends.insert(legend.id.ToInt());
  for (int id = -1; id >= -core::DataSet::LegendKelmoDataCount; --id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(legends.count(id)) << "a legend row for every recipe";
    const std::vector<progression::LabStep> steps = progression::RecipeOf(*tables, id);
    ASSERT_FALSE(steps.empty());
    int before = 0;
    for (const progression::LabStep& step : steps) {
      EXPECT_GT(step.progress, before) << "each step moves the research on";
      before = step.progress;
      EXPECT_GE(step.levels.size(), 1u);
      EXPECT_LE(step.levels.size(), static_cast<size_t>(progression::kLabPlateCount)) << "one plate an item";
      for (int level : step.levels) {
        EXPECT_GE(level, 1);
        EXPECT_LE(level, lastLevel) << "a level the board can make";
      }
    }
    EXPECT_EQ(steps.back().progress, 100);
  }
}

}  // namespace
