// The cat game's reward, its draw of the next figure, the figure's animation and the shipped tables.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/tables/Data.h"
#include "core/util/GlobalRandom.h"
#include "minigames/whackacat/WhacACatAnimator.h"
#include "minigames/whackacat/WhacACatRules.h"
#include "minigames/whackacat/WhacACatStagePopup.h"
#include "support/LogCapture.h"

namespace {

using core::UInt128;
using minigames::WhacACatAnimator;
namespace rules = minigames::whacacat;

// 121 level rows, all with coefficient `c`.
std::vector<core::WhacACatMinigameData> Levels(float c) {
  std::vector<core::WhacACatMinigameData> rows(121);
  for (int i = 0; i < 121; ++i) {
    rows[static_cast<size_t>(i)].level = core::QelInt(i + 1);
    rows[static_cast<size_t>(i)].rewardCoefficient = core::QelFloat(c);
  }
  return rows;
}

TEST(WhacACatReward, GrowsWithScoreAndLevelAndRoundsUpToThousands) {
  struct Case {
    int finalScore, level, multiplier;
    float c;
    uint64_t rice;
  } cases[] = {
      {30, 20, 1, 0.05f, 2'000},   // e = 2: 1000 + 900 rounds up to 2000
      {30, 20, 7, 0.05f, 14'000},  // times the stage's multiplier
      {0, 20, 3, 0.05f, 3'000},    // a final score of 0 still pays 1000 each
      {10, 20, 1, 0.05f, 2'000},   // 1000 + 100 = 1100 -> 2000
      {10, 10, 1, 0.2f, 2'000},    // 1000 + 1000 is a thousand already
      {45, 1, 1, 1.0f, 4'000},     // level 1: e = 2, 1000 + 2025 -> 4000
      {45, 0, 1, 1.0f, 2'000},     // level 0 takes the first row, but L = 0 makes e = 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::RiceReward(c.finalScore, c.level, Levels(c.c), c.multiplier), UInt128(c.rice))
        << c.finalScore << " at level " << c.level;
  }
}

TEST(WhacACatReward, ReadsTheRowOfTheHighestLevelAndNothingBeyondTheTable) {
  std::vector<core::WhacACatMinigameData> rows = Levels(0);
  rows[19].rewardCoefficient = core::QelFloat(0.05f);
  EXPECT_EQ(rules::RiceReward(30, 20, rows, 1), UInt128(2'000u)) << "row 19 serves level 20";
  EXPECT_EQ(rules::RiceReward(30, 21, rows, 1), UInt128(2'000u)) << "e = 1 there: 1030 rounds up";
  rows.resize(10);
  EXPECT_THROW(rules::RiceReward(30, 20, rows, 1), std::out_of_range);
  EXPECT_THROW(rules::RiceReward(50, 121, Levels(1.0f), 1), core::OverflowError);
}

TEST(WhacACatScore, FinalScoreIsHitsLessMissesNeverBelowZeroAndPerfectMeansTheLastStage) {
  EXPECT_EQ(rules::FinalScore(32, 2), 30);
  EXPECT_EQ(rules::FinalScore(3, 3), 0);
  EXPECT_EQ(rules::FinalScore(1, 9), 0);
  // A perfect game is the cat count of the table's last stage, whichever stage was played.
  std::vector<core::WhacACatStageData> stages(2);
  stages[0].catSpawnCount = core::QelInt(45);
  stages[1].catSpawnCount = core::QelInt(50);
  EXPECT_FALSE(rules::IsPerfectPlay(45, stages));
  EXPECT_TRUE(rules::IsPerfectPlay(50, stages));
  EXPECT_FALSE(rules::IsPerfectPlay(0, {}));
  EXPECT_EQ(rules::RemainTimeText(29.9876), "00:29.987");
  EXPECT_EQ(rules::RemainTimeText(75.5), "01:15.500");
}

TEST(WhacACatDraw, WolvesComeOnlyWhenAllowedAndCrowdInAsTheGameEnds) {
  core::GlobalRandom::Seed(7);
  rules::PeepContext calm{.candidates = 9, .maxCatSpriteIndex = 3, .catSpawnCount = 45};
  std::set<rules::Appearance> seen;
  for (int i = 0; i < 400; ++i) {
    const rules::PeepDraw draw = rules::DrawPeep(calm);
    EXPECT_FALSE(draw.wolf);
    EXPECT_FALSE(draw.shielded) << "no shields unless the stage has them";
    EXPECT_GE(draw.candidate, 0);
    EXPECT_LT(draw.candidate, 9);
    EXPECT_LE(draw.face, 3);
    seen.insert(draw.appearance);
  }
  EXPECT_EQ(seen.size(), 3u);

  // With hits and escapes at N + 9 the only value drawn is N + 9, above N + 5: always a wolf.
  rules::PeepContext late{.candidates = 9, .score = 50, .runawayCount = 4, .catSpawnCount = 45, .enableWolf = true};
  for (int i = 0; i < 50; ++i)
    EXPECT_TRUE(rules::DrawPeep(late).wolf);

  rules::PeepContext shields{.candidates = 9, .catSpawnCount = 45, .enableShieldedCat = true};
  int shielded = 0;
  for (int i = 0; i < 1000; ++i) {
    const rules::PeepDraw draw = rules::DrawPeep(shields);
    if (draw.appearance == rules::Appearance::PeepOnly) {
      EXPECT_FALSE(draw.shielded);
    }
    shielded += draw.shielded ? 1 : 0;
  }
  EXPECT_NEAR(shielded, 180, 50) << "one in five of the nine in ten that peep or pop";
}

// The animator with counters on its hooks, stepped at 60 frames a second.
struct Figure {
  int weakWindows = 0;
  int hidden = 0;
  WhacACatAnimator animator{{
      .beginWeak = [this] { ++weakWindows; },
      .enterCompletelyHidden = [this] { ++hidden; },
  }};
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
      animator.Step(1.0 / 60);
  }
};

TEST(WhacACatAnimator, PeepAndPopOpenAWindowAndStayOutUntilSentBack) {
  for (auto trigger : {WhacACatAnimator::Trigger::StartPeep, WhacACatAnimator::Trigger::StartImmediatePop}) {
    Figure figure;
    figure.animator.SetTrigger(trigger);
    figure.Run(1.5);
    EXPECT_EQ(figure.weakWindows, 1);
    EXPECT_EQ(figure.animator.CurrentState(), WhacACatAnimator::State::Out);
    EXPECT_EQ(figure.animator.Rise(), 1.0);
    figure.Run(5);
    EXPECT_EQ(figure.animator.CurrentState(), WhacACatAnimator::State::Out) << "out until hit or retreat";
    figure.animator.SetTrigger(WhacACatAnimator::Trigger::SafeRetreat);
    figure.Run(0.5);
    EXPECT_EQ(figure.animator.CurrentState(), WhacACatAnimator::State::CompletelyHidden);
    EXPECT_EQ(figure.hidden, 1);
  }
}

TEST(WhacACatAnimator, PeepOnlyLooksAndSinksBackWithoutAWindow) {
  Figure figure;
  figure.animator.SetTrigger(WhacACatAnimator::Trigger::StartPeepOnly);
  figure.Run(0.5);
  EXPECT_GT(figure.animator.Rise(), 0.0);
  EXPECT_LT(figure.animator.Rise(), 1.0);
  figure.Run(2);
  EXPECT_EQ(figure.weakWindows, 0);
  EXPECT_EQ(figure.animator.CurrentState(), WhacACatAnimator::State::CompletelyHidden);
  EXPECT_EQ(figure.hidden, 1);
}

TEST(WhacACatAnimator, AHiddenFigureTakesTheHitLeftFromTheLastGame) {
  // The end of a game fires "Hit" at every hole, hidden ones too. The next appearance must still
  // open its window, or its cat never ends and the bonus time never does.
  Figure figure;
  figure.animator.SetTrigger(WhacACatAnimator::Trigger::Hit);
  figure.Run(1);
  EXPECT_FALSE(figure.animator.IsSet(WhacACatAnimator::Trigger::Hit));
  figure.animator.SetTrigger(WhacACatAnimator::Trigger::StartImmediatePop);
  figure.Run(1);
  EXPECT_EQ(figure.weakWindows, 1);
  EXPECT_EQ(figure.animator.CurrentState(), WhacACatAnimator::State::Out);

  // A hit while it rises, as at the end of a game, sends it back before any window.
  Figure rising;
  rising.animator.SetTrigger(WhacACatAnimator::Trigger::StartPeep);
  rising.Run(0.3);
  rising.animator.SetTrigger(WhacACatAnimator::Trigger::Hit);
  rising.Run(1);
  EXPECT_EQ(rising.weakWindows, 0);
  EXPECT_EQ(rising.animator.CurrentState(), WhacACatAnimator::State::CompletelyHidden);
}

TEST(WhacACatTables, TheShippedTablesHoldWhatTheGameReads) {
  core::Data::ResetSharedDataSetForTests();
  const auto tables = core::Data::LoadSharedDataSet();
  ASSERT_TRUE(tables && tables->WhacACatStageData && tables->WhacACatMinigameData);
  const auto& levels = *tables->WhacACatMinigameData;
  const auto& stages = *tables->WhacACatStageData;

  ASSERT_EQ(levels.size(), 121u) << "a row for every item level";
  for (size_t i = 0; i < levels.size(); ++i)
    EXPECT_EQ(levels[i].level.ToInt(), static_cast<int>(i) + 1);

  ASSERT_EQ(stages.size(), static_cast<size_t>(minigames::WhacACatStagePopup::kStageButtonCount)) << "a row per button";
  EXPECT_EQ(stages.front().unlockScore.ToInt(), 0) << "the first stage is open from the start";
  constexpr int kHolesOnTheBoard = 16;
  int bestOpenScore = 0;
  for (size_t i = 0; i < stages.size(); ++i) {
    const core::WhacACatStageData& stage = stages[i];
    SCOPED_TRACE(i + 1);
    EXPECT_LE(stage.unlockScore.ToInt(), bestOpenScore) << "reachable on an earlier stage";
    bestOpenScore = std::max(bestOpenScore, stage.catSpawnCount.ToInt());
    EXPECT_GT(stage.weakTotalTime.ToFloat(), 0);
    EXPECT_GT(stage.shieldWeakTotalTime.ToFloat(), 0);
    EXPECT_GT(stage.holeRows.ToInt(), 0);
    EXPECT_GT(stage.holeColumns.ToInt(), 0);
    EXPECT_LE(stage.holeRows.ToInt() * stage.holeColumns.ToInt(), kHolesOnTheBoard);
    EXPECT_GT(stage.holeScale.ToFloat(), 0);
    // The peep loops start within 27 s and bring about 50 cats in 30 s.
    EXPECT_NEAR(stage.totalTimeSec.ToInt(), 30, 5);
    EXPECT_NEAR(stage.catSpawnCount.ToInt(), 47, 5);
    EXPECT_GT(stage.rewardRiceMultiplier.ToInt(), 0);
    // A perfect game at any level pays an amount that fits.
    for (int level = 0; level <= 121; ++level)
      EXPECT_NO_THROW(
          rules::RiceReward(stage.catSpawnCount.ToInt(), level, levels, stage.rewardRiceMultiplier.ToInt()));
  }
  core::Data::ResetSharedDataSetForTests();
}

}  // namespace
