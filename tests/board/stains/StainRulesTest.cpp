// What a wipe pays, who must walk away from a stain and where, and where a dropped stain lands.
#include <vector>

#include <gtest/gtest.h>

#include "board/pool/KelmoOrderedSet.h"
#include "board/stain/StainDrag.h"
#include "board/stain/StainRules.h"

namespace board {
namespace {

TEST(StainRules, ThreeLayersPayOneOneAndFiveTimesTheEventRatio) {
  struct Case {
    int64_t ratio;
    std::vector<int64_t> rewards;
  };
  // With a ratio of 2 the three wipes pay 1 * 2, 1 * 2 and 5 * 2. A ratio of 0 or below counts as
  // 1, so a missing event never takes the reward away.
  const Case cases[] = {{1, {1, 1, 5}}, {2, {2, 2, 10}}, {0, {1, 1, 5}}, {-3, {1, 1, 5}}};
  for (const Case& c : cases) {
    int remain = 3;
    for (size_t i = 0; i < c.rewards.size(); ++i) {
      const StainRules::Wipe wipe = StainRules::WipeOnce(remain, 1, 5, c.ratio);
      EXPECT_EQ(wipe.rewardGem, c.rewards[i]) << "ratio " << c.ratio << " wipe " << i;
      EXPECT_EQ(wipe.finished, i == 2) << "ratio " << c.ratio << " wipe " << i;
      // Feeds the remaining layers into the next wipe; the rule keeps no state between calls.
      remain = wipe.remainAfter;
    }
    EXPECT_EQ(remain, 0);
  }
  // A template with a single layer finishes at once and pays the finishing reward.
  EXPECT_TRUE(StainRules::WipeOnce(1, 1, 5, 1).finished);
  EXPECT_EQ(StainRules::WipeOnce(1, 1, 5, 1).rewardGem, 5);
}

TEST(StainRules, ItemsInsideTheRadiusAreSentBeyondItOnTheFarSide) {
  const QVector3D stain(10, -20, 0);
  struct Case {
    QVector3D item;
    std::optional<QVector3D> target;
  };
  // Reach is 130 and the target lies 143 from the stain, along the line from the stain through the
  // item. The item at (-60, 80) is 100 away, so its direction is (-0.6, 0.8). Exactly 130 is
  // already out of reach. An item right on the stain gets the stain's own place as its target.
  const Case cases[] = {
      {stain + QVector3D(129, 0, 0), stain + QVector3D(143, 0, 0)},
      {stain + QVector3D(0, -50, 0), stain + QVector3D(0, -143, 0)},
      {stain + QVector3D(-60, 80, 0), stain + QVector3D(-0.6f * 143, 0.8f * 143, 0)},
      {stain + QVector3D(130, 0, 0), std::nullopt},
      {stain + QVector3D(92, 92, 0), std::nullopt},  // 130.1 away
      {stain, stain},                                // no direction to flee in
  };
  for (const Case& c : cases) {
    const std::optional<QVector3D> target = StainRules::EvasionTarget(stain, c.item);
    // Stops the test before an empty target could be dereferenced below.
    ASSERT_EQ(target.has_value(), c.target.has_value()) << c.item.x() << "," << c.item.y();
    if (target) {
      // Normalising the direction rounds, so the points are compared by distance and not for
      // equality.
      EXPECT_LT((*target - *c.target).length(), 1e-3f) << c.item.x() << "," << c.item.y();
    }
  }
}

TEST(StainRules, PushAwaySendsOnlyActiveItemsInReach) {
  // The items are only identities here; their places come from the access functions.
  std::array<int, 4> storage{};
  // The addresses of the ints pose as item pointers and are never dereferenced as items. The
  // access function below turns one back into its index by subtracting the start of the array.
  auto item = [&](int i) { return reinterpret_cast<Kelmo*>(&storage[i]); };
  KelmoOrderedSet items;
  for (int i = 0; i < 4; ++i)
    items.Add(item(i));
  // Items 0 and 3 are within 130, item 1 is too far away and item 2 has no place at all, so two
  // are sent.
  const std::array<std::optional<QVector3D>, 4> places = {QVector3D(50, 0, 0), QVector3D(200, 0, 0),
                                                          std::nullopt /* inactive */, QVector3D(0, -129, 0)};
  std::vector<std::pair<Kelmo*, QVector3D>> sent;
  StainRules::ItemAccess access{
      [&](const Kelmo* k) { return places[reinterpret_cast<const int*>(k) - storage.data()]; },
      [&](Kelmo* k, QVector3D to) { sent.emplace_back(k, to); }};
  EXPECT_EQ(StainRules::PushAway(QVector3D(), items, access), 2);
  ASSERT_EQ(sent.size(), 2u);
  // The items are visited in the order they were added, so the sent list can be checked by
  // position.
  EXPECT_EQ(sent[0].first, item(0));
  EXPECT_LT((sent[0].second - QVector3D(143, 0, 0)).length(), 1e-3f);
  EXPECT_EQ(sent[1].first, item(3));
  EXPECT_LT((sent[1].second - QVector3D(0, -143, 0)).length(), 1e-3f);
  // Without the items' side wired nothing moves.
  EXPECT_EQ(StainRules::PushAway(QVector3D(), items, {}), 0);
}

TEST(StainDrag, ADroppedStainIsPulledBackIntoItsArea) {
  struct Case {
    QVector3D dropped, kept;
  };
  // The area is centred on the origin, so 480 by 360 allows x up to 240 and y up to 180 either
  // way. Each axis is clamped on its own, z passes through unchanged, and a point on the edge
  // stays.
  const Case cases[] = {
      {{10, -20, 0}, {10, -20, 0}}, {{300, 0, 0}, {240, 0, 0}},     {{-241, 181, 0}, {-240, 180, 0}},
      {{0, -500, 2}, {0, -180, 2}}, {{240, 180, 0}, {240, 180, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StainDrag::ClampedIntoArea(c.dropped, 480, 360), c.kept) << c.dropped.x() << "," << c.dropped.y();
}

}  // namespace
}  // namespace board
