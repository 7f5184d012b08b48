// How a plated reward looks: its glows by kind and by level, and when an item shows as a silhouette.
#include <gtest/gtest.h>

#include "automation/plated/PlatedRewardLook.h"

namespace {

using namespace automation::PlatedRewardLook;
using Type = board::IPlatedReward::RewardType;

TEST(PlatedRewardLook, ItemGlowsComeInBandsOfFiveLevelsAndLegendsTakeTheFirst) {
  // The first colour of a pair is the back glow, the second the other one.
  const Glow first{{244, 189, 136, 100}, {244, 213, 183, 100}};
  const Glow second{{179, 161, 113, 100}, {226, 196, 138, 100}};
  const Glow third{{224, 254, 205, 100}, {178, 216, 142, 100}};
  const Glow fourth{{177, 218, 217, 100}, {135, 208, 231, 100}};
  const Glow last{{150, 133, 140, 100}, {90, 80, 123, 100}};
  // Levels on both sides of each edge, such as 5 and 6 or 20 and 21, pin the bands. From 21 up the
  // last glow holds, and negative levels, the legends, share the glow of levels 1 to 5.
  const struct {
    int level;
    Glow glow;
  } cases[] = {{-11, first}, {-1, first}, {1, first},   {5, first},   {6, second}, {10, second},
               {11, third},  {15, third}, {16, fourth}, {20, fourth}, {21, last},  {121, last}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelGlow(c.level), c.glow) << c.level;
}

TEST(PlatedRewardLook, GemsGlowGreenAndRiceAndTicketsGold) {
  const Glow gold{{255, 255, 25, 100}, {255, 255, 12, 100}};
  EXPECT_EQ(KindGlow(Type::Gem), (Glow{{17, 255, 27, 100}, {15, 255, 21, 100}}));
  for (Type type :
       {Type::Rice, Type::FreeLuckyDrawTicket, Type::FreeLuckyDrawRefillTicket, Type::FreeLuckyDrawDoubleTicket}) {
    EXPECT_EQ(KindGlow(type), gold) << static_cast<int>(type);
  }
}

TEST(PlatedRewardLook, AnItemNotYetHadIsASilhouette) {
  // Reaching a level counts as having had it, so 7 of 7 shows plainly and 8 is the first dark one.
  EXPECT_FALSE(IsSilhouette(7, 7, false));
  EXPECT_TRUE(IsSilhouette(8, 7, false));
  EXPECT_TRUE(IsSilhouette(-3, 121, false)) << "a legend never spawned, however far the player is";
  // For a legend only the last argument decides; the highest level, here 0, plays no part.
  EXPECT_FALSE(IsSilhouette(-3, 0, true));
}

}  // namespace
