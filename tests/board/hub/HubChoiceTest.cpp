// Which hub a scene publishes, and how a destroyed hub reads.
#include <gtest/gtest.h>

#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"

namespace board {
namespace {

// The pointers go in by priority and Instance must hold the first that is not null, so with main
// null, contest wins over mahjong. The rows share one global: the last row follows a published
// mahjong and still reads null, so publishing nothing clears the earlier choice.
TEST(HubChoice, FirstPresentOfMainContestAndTileGame) {
  KelmoSpawner main;
  KelmoSpawnerBase contest;
  KelmoSpawnerBase mahjong;
  struct Case {
    KelmoSpawner* main;
    KelmoSpawnerBase* contest;
    KelmoSpawnerBase* mahjong;
    IKelmoSpawner* chosen;
  };
  const Case cases[] = {
      {&main, &contest, &mahjong, &main},      {&main, nullptr, nullptr, &main},
      {nullptr, &contest, &mahjong, &contest}, {nullptr, nullptr, &mahjong, &mahjong},
      {nullptr, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    KelmoSpawner::PublishFirstPresent(c.main, c.contest, c.mahjong);
    EXPECT_EQ(KelmoSpawner::Instance.Get(), c.chosen);
  }
}

TEST(HubChoice, ADestroyedHubReadsAsAbsent) {
  auto main = std::make_unique<KelmoSpawner>();
  KelmoSpawner::PublishFirstPresent(main.get(), nullptr, nullptr);
  // Asserted before the reset, so that the absent reading below can come only from the
  // destruction.
  ASSERT_TRUE(KelmoSpawner::Instance);
  main.reset();
  EXPECT_FALSE(KelmoSpawner::Instance);
}

}  // namespace
}  // namespace board
