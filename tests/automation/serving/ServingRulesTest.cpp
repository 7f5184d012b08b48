// The serving item's range buttons and its choice of item, as plain rules.
#include <gtest/gtest.h>

#include <vector>

#include "automation/serving/ServingRules.h"

namespace {

using automation::PickServingTarget;
using automation::ServingPlate;
using automation::ServingRange;
namespace Buttons = automation::ServingRangeButtons;

TEST(ServingRangeButtons, KeepTheRangeBelowTheHighestLevelAndNeverBelowOne) {
  struct Case {
    const char* what;
    ServingRange (*button)(ServingRange, int);
    ServingRange before;
    int lastLevel;
    ServingRange after;
  };
  const Case cases[] = {
      {"raising the low end lifts the high end with it", Buttons::IncreaseMin, {5, 5}, 20, {6, 6}},
      {"lowering the high end pulls the low end down", Buttons::DecreaseMax, {6, 6}, 20, {5, 5}},
      {"the high end stops below the highest level", Buttons::IncreaseMax, {3, 7}, 8, {3, 7}},
      {"the low end stops there too", Buttons::IncreaseMin, {7, 7}, 8, {7, 7}},
      {"the low end steps down", Buttons::DecreaseMin, {4, 6}, 20, {3, 6}},
      {"nor drops below one", Buttons::DecreaseMin, {1, 6}, 20, {1, 6}},
      {"the high end never drops below one", Buttons::DecreaseMax, {1, 1}, 20, {1, 1}},
      // A serving item gifted before level 2: every button keeps 1..1 rather than 0 or below.
      {"at level 1 raising the low end", Buttons::IncreaseMin, {1, 1}, 1, {1, 1}},
      {"at level 1 raising the high end", Buttons::IncreaseMax, {1, 1}, 1, {1, 1}},
      {"at level 1 lowering the high end", Buttons::DecreaseMax, {1, 1}, 1, {1, 1}},
      {"with no level at all", Buttons::IncreaseMax, {1, 1}, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    const ServingRange got = c.button(c.before, c.lastLevel);
    EXPECT_EQ(got, c.after) << c.what << ": got " << got.min << ".." << got.max;
  }
}

TEST(PickServingTarget, TakesTheLowestItemAboveTheFirstServablePlateButNeverTheHighestLevel) {
  const ServingRange range{3, 5};
  // Plates 4 and 9; items 2, 6, 6 with 12 reached: the first 6 is for plate 4, plate 9 is out of range.
  {
    const std::vector<ServingPlate> plates{{4, false}, {9, false}};
    const std::vector<int> items{2, 6, 6};
    const auto pick = PickServingTarget(plates, range, items, 12);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->itemIndex, 1);
    EXPECT_EQ(pick->plateLevel, 4);
  }
  // Only a level 3 and the one item of the highest level 12: nothing serves plate 5.
  {
    const std::vector<ServingPlate> plates{{5, false}};
    const std::vector<int> items{3, 12};
    EXPECT_FALSE(PickServingTarget(plates, range, items, 12));
  }
  // A loaded plate is skipped; the next plate takes the closest level, and items it may not take
  // (given as 0) are passed over.
  {
    const std::vector<ServingPlate> plates{{3, true}, {4, false}};
    const std::vector<int> items{0, 9, 5, 4, 5};
    const auto pick = PickServingTarget(plates, range, items, 12);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->itemIndex, 3);
    EXPECT_EQ(pick->plateLevel, 4);
  }
  // A plate nobody can serve gives way to a later one.
  {
    const std::vector<ServingPlate> plates{{5, false}, {3, false}};
    const std::vector<int> items{4, 3};
    const auto pick = PickServingTarget(plates, range, items, 12);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->itemIndex, 1);
    EXPECT_EQ(pick->plateLevel, 3);
  }
}

}  // namespace
