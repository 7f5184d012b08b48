// What an item cell shows of the board and of the mutant looks found.
#include <gtest/gtest.h>

#include "progression/book/KelmoBookEntry.h"

namespace progression {
namespace {

// Sets counts on a bare KelmoBookEntry, with no book or board around it, and reads back what the
// cell would show. Each test reuses one cell for all its cases, so every call must also replace
// what the previous one left. Zero and negative mutant counts give neither badge nor text, and the
// star appears at 11.
TEST(KelmoBookEntry, MutantLooksAreCountedAndStarredWhenAllAreFound) {
  const struct {
    int revealed;
    bool badge;
    const char* text;
  } cases[] = {{0, false, ""}, {-1, false, ""}, {1, true, "1"}, {10, true, "10"}, {11, true, "11★"}};
  KelmoBookEntry cell;
  for (const auto& c : cases) {
    cell.SetMutantRevealCount(c.revealed);
    EXPECT_EQ(cell.MutantIconVisible(), c.badge) << c.revealed;
    EXPECT_EQ(cell.MutantRevealCountText(), QString::fromUtf8(c.text)) << c.revealed;
  }
}

TEST(KelmoBookEntry, ItemsOnTheBoardShowAsMarksOrAsACount) {
  KelmoBookEntry cell;
  const struct {
    int count;
    bool first, second;
  } marks[] = {{0, false, false}, {1, true, false}, {2, true, true}, {7, true, true}};
  for (const auto& m : marks) {
    // Two marks are the most a cell shows, so 7 items look the same as 2.
    cell.SetPossessionMarks(m.count);
    EXPECT_EQ(cell.PossessImageVisible(), m.first) << m.count;
    EXPECT_EQ(cell.Possess2ImageVisible(), m.second) << m.count;
    EXPECT_FALSE(cell.PossessTextVisible()) << m.count;
  }
  // Both marks are still on from the count of 7, so this call has to clear them itself.
  cell.SetPossessionCount(1);
  EXPECT_TRUE(cell.PossessTextVisible());
  EXPECT_EQ(cell.PossessText(), "1");
  EXPECT_FALSE(cell.PossessImageVisible()) << "a count hides the marks";
  EXPECT_FALSE(cell.Possess2ImageVisible());
  cell.SetPossessionCount(0);
  EXPECT_FALSE(cell.PossessTextVisible()) << "none on the board: no count";
}

}  // namespace
}  // namespace progression
