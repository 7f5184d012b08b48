// The item quiz's rules: how a session's questions and their choices are built, how picks score, and
// which reward tier a total earns.
#include <algorithm>
#include <map>
#include <memory>
#include <ranges>
#include <set>

#include <gtest/gtest.h>

#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "progression/quiz/KelmoQuizSession.h"
#include "progression/quiz/QuizRewardRules.h"
#include "support/LogCapture.h"

namespace progression {
namespace {

using core::KelmoQuizType;
using core::QuizRewardTimeUnit;

// Levels 1..121 named "Kelmo <level>" with two lines each; texts stay as written without a font manager.
struct NamedTables {
  // Builds the whole table first and publishes it last through the shared core::Data::DataSet,
  // which is where quiz names and lines are looked up. Each test declares a NamedTables before any
  // session, since a session made earlier would not find these rows.
  NamedTables() {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>();
    // The list has to be created here, because the push_back in the loop reaches it through the
    // arrow and needs a value to be there.
    tables->KelmoData.emplace();
    for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
      core::KelmoData row;
      row.id = level;
      row.name = "Kelmo " + std::to_string(level);
      // Sprite numbers start at 0 while levels start at 1, so level 1 gets the name ending in 0
      // and level 18 the one ending in 17.
      row.sprite = "Sprites/kelm/kelm_00_" + std::to_string(level - 1);
      row.talk = std::vector<core::QelString>{"Hi " + std::to_string(level), "Yo " + std::to_string(level)};
      tables->KelmoData->push_back(row);
    }
    core::Data::DataSet = tables;
  }
  // The table is global state, so it is cleared when the test's scope ends, even when an ASSERT
  // returns early; otherwise the next test would start with these names.
  ~NamedTables() { core::Data::ResetSharedDataSetForTests(); }
};

// Arguments follow the order of the assignments below: lo and hi bound the levels a question draws
// from, and seconds is the time to solve it. The ints are easy to swap without a compile error.
core::QuizData Row(int level, int score, int bonus, KelmoQuizType type, int lo, int hi, int seconds) {
  core::QuizData row;
  row.level = core::QelInt(level);
  row.score = core::QelInt(score);
  row.bonusScore = core::QelInt(bonus);
  row.quizType = type;
  row.minKelmoLevel = core::QelInt(lo);
  row.maxKelmoLevel = core::QelInt(hi);
  row.solveTime = core::QelInt(seconds);
  return row;
}

// The level is fixed at 18 because the reward calls below take a score and an income but no level.
// With equal set, the threshold must be hit exactly; otherwise it is a lower bound.
core::QuizRewardData Tier(int threshold, bool equal, QuizRewardTimeUnit unit, int value) {
  core::QuizRewardData tier;
  tier.level = core::QelInt(18);
  tier.threshold = core::QelInt(threshold);
  tier.shouldBeEqual = equal;
  tier.timeUnit = unit;
  tier.timeRewardValue = core::QelInt(value);
  return tier;
}

// A null row table selects the built-in session: two Part questions at 10 points, then two Talk
// questions at 15, each with a bonus equal to its score.
TEST(QuizSession, WithoutRowsTwoPartsThenTwoTalksOverEveryLevelReachedAndNoAnswerTwice) {
  NamedTables tables;
  // The shuffles draw from the operating system, so many sessions stand for "always".
  for (int run = 0; run < 200; ++run) {
    const KelmoQuizSession session(4, 18, nullptr);
    ASSERT_EQ(session.MaxPhase(), 4);
    std::set<int> answers;
    for (int i = 0; i < 4; ++i) {
      const KelmoQuiz& quiz = session.Quiz(i);
      EXPECT_EQ(quiz.Kind(), i < 2 ? KelmoQuizType::Part : KelmoQuizType::Talk);
      EXPECT_EQ(quiz.score, i < 2 ? 10 : 15);
      EXPECT_EQ(quiz.bonusScore, quiz.score);
      EXPECT_EQ(quiz.solveTime, 5.0f);
      ASSERT_EQ(quiz.kelmoChoices.size(), 4u);
      EXPECT_EQ(std::set<int>(quiz.kelmoChoices.begin(), quiz.kelmoChoices.end()).size(), 4u) << "no level twice";
      for (int level : quiz.kelmoChoices) {
        EXPECT_TRUE(level >= 1 && level <= 18) << level;
        // Answers holds those of the earlier questions at this point, as this question's own
        // answer is inserted further down. If that answer repeats an earlier one, the insert
        // reports it instead, so one fault is not counted here as well.
        EXPECT_FALSE(answers.contains(level) && level != quiz.answerKelmoLevel) << "an earlier answer offered again";
      }
      EXPECT_NE(std::ranges::find(quiz.kelmoChoices, quiz.answerKelmoLevel), quiz.kelmoChoices.end());
      EXPECT_TRUE(answers.insert(quiz.answerKelmoLevel).second) << "answer repeated: " << quiz.answerKelmoLevel;
      EXPECT_EQ(quiz.nameStr.toStdString(), "Kelmo " + std::to_string(quiz.answerKelmoLevel));
      // Each level has two lines and either may be drawn. The text is filled in for Part questions
      // too, so the check does not depend on the kind.
      EXPECT_TRUE(quiz.talkStr == QString("Hi %1").arg(quiz.answerKelmoLevel) ||
                  quiz.talkStr == QString("Yo %1").arg(quiz.answerKelmoLevel));
    }
  }
}

// Four choices from three levels must offer each level once and one of them a second time, for
// example 1, 2, 2, 3. Leaving out earlier answers would shrink the pool further, so here they stay
// in.
TEST(QuizSession, FewLevelsRepeatAmongTheChoicesAndAnswersMayRepeat) {
  NamedTables tables;
  bool answerRepeated = false;
  for (int run = 0; run < 200; ++run) {
    const KelmoQuizSession session(4, 3, nullptr);
    std::set<int> answers;
    for (int i = 0; i < session.MaxPhase(); ++i) {
      const KelmoQuiz& quiz = session.Quiz(i);
      std::map<int, int> counts;
      for (int level : quiz.kelmoChoices)
        ++counts[level];
      ASSERT_EQ(quiz.kelmoChoices.size(), 4u);
      ASSERT_EQ(counts.size(), 3u) << "levels 1 to 3 all offered";
      EXPECT_EQ(counts.begin()->first, 1);
      EXPECT_EQ(counts.rbegin()->first, 3);
      EXPECT_EQ(std::ranges::max(counts | std::views::values), 2) << "one of them twice";
      // insert gives false in second when the level is already in the set. The flag gathers this
      // over all runs, so a single repeat is enough.
      answerRepeated |= !answers.insert(quiz.answerKelmoLevel).second;
    }
  }
  EXPECT_TRUE(answerRepeated);
}

TEST(QuizChoices, EarlierAnswersLeaveOnlyWhileEnoughRemainAndBoundsAreRaised) {
  NamedTables tables;
  for (int run = 0; run < 50; ++run) {
    // Five levels, four choices: only the first earlier answer can go.
    std::vector<int> choices = KelmoQuizFactory::MakeChoices(1, 5, 4, {2, 3});
    // The choices come back shuffled, so they are sorted before being compared with a fixed list.
    std::ranges::sort(choices);
    // Dropping 2 from the five levels leaves exactly the four needed. Dropping 3 as well would
    // leave three, so it stays although it was an earlier answer.
    EXPECT_EQ(choices, (std::vector<int>{1, 3, 4, 5}));
    // A lowest level under 1 and a highest under the lowest: level 1 four times.
    EXPECT_EQ(KelmoQuizFactory::MakeChoices(-3, -7, 4, {}), (std::vector<int>{1, 1, 1, 1}));
    // The highest level 7 is raised to the lowest, 10, which leaves one candidate. It is also an
    // earlier answer, but removing it would empty the pool, so it fills all four places.
    choices = KelmoQuizFactory::MakeChoices(10, 7, 4, {10});
    EXPECT_EQ(choices, (std::vector<int>{10, 10, 10, 10})) << "the answer stays when it is all there is";
  }
}

TEST(QuizSession, TableRowsOfTheLevelMakeTheSessionInOrderWithTheirOwnPoints) {
  NamedTables tables;
  const std::vector<core::QuizData> rows{
      Row(20, 20, 5, KelmoQuizType::Talk, 5, 12, 8), Row(19, 99, 99, KelmoQuizType::Part, 1, 19, 3),
      Row(20, 30, 10, KelmoQuizType::Part, 1, 20, 6), Row(20, 40, 0, KelmoQuizType::None, 15, 20, 4)};
  const KelmoQuizSession session(4, 20, &rows);
  // Three of the four rows are for level 20 and the level 19 row is skipped, so the session has
  // three questions, in the order of the rows.
  ASSERT_EQ(session.MaxPhase(), 3);
  EXPECT_EQ(session.Quiz(0).Kind(), KelmoQuizType::Talk);
  EXPECT_EQ(session.Quiz(1).Kind(), KelmoQuizType::Part);
  EXPECT_EQ(session.Quiz(2).Kind(), KelmoQuizType::Talk) << "None asks a line";
  EXPECT_EQ(session.Quiz(0).score, 20);
  EXPECT_EQ(session.Quiz(1).bonusScore, 10);
  EXPECT_EQ(session.Quiz(2).solveTime, 4.0f);
  for (int level : session.Quiz(0).kelmoChoices)
    EXPECT_TRUE(level >= 5 && level <= 12) << level;
  // The header announces the kind's points, not the row's.
  EXPECT_EQ(session.Quiz(0).DefaultScore(), 15);
  EXPECT_EQ(session.Quiz(1).DefaultScore(), 10);
}

// The first question of a built-in session is worth 10 plus a bonus of 10. A right first pick in
// time earns 20 and a right pick later earns 10. A wrong pick in time leaves the question open for
// a second try, while any pick after the time ends it.
TEST(QuizSession, PicksScoreByTimeAndMistakes) {
  NamedTables tables;
  // A pick: the answer or not; `timeLeft` when the timer still runs.
  struct Pick {
    bool right;
    bool timeLeft;
  };
  struct Case {
    const char* what;
    std::vector<Pick> picks;
    int points;
    bool ended;
  };
  const Case cases[] = {
      {"right in time", {{true, true}}, 20, true},
      {"wrong in time, then right", {{false, true}, {true, false}}, 10, true},
      {"wrong in time, then wrong", {{false, true}, {false, false}}, 0, true},
      {"right after the time ran out", {{true, false}}, 10, true},
      {"wrong after the time ran out", {{false, false}}, 0, true},
      {"wrong in time only", {{false, true}}, 0, false},
  };
  for (const Case& c : cases) {
    KelmoQuizSession session(4, 18, nullptr);
    const KelmoQuiz& quiz = *session.CurrentQuiz();
    // Any level other than the answer counts as wrong, so this one need not be among the four
    // offered.
    const int wrong = quiz.answerKelmoLevel == 1 ? 2 : 1;
    session.ResetTime();
    for (const Pick& pick : c.picks) {
      // Time is set to 0 just before the pick, since OnSelect judges the pick by the time left at
      // that moment.
      if (!pick.timeLeft) session.SetRemainTime(0);
      EXPECT_EQ(session.OnSelect(pick.right ? quiz.answerKelmoLevel : wrong), pick.right) << c.what;
    }
    EXPECT_EQ(session.totalScore, c.points) << c.what;
    EXPECT_EQ(session.IsCurrentQuizEnd(), c.ended) << c.what;
    EXPECT_EQ(quiz.IsClear(), c.points > 0) << c.what;
  }
}

TEST(QuizSession, EveryQuestionRightInTimeMakesOneHundred) {
  NamedTables tables;
  KelmoQuizSession session(4, 18, nullptr);
  while (!session.IsSessionEnd()) {
    session.ResetTime();
    // 4.9 of the 5 seconds pass, so every pick still earns its bonus: 20 + 20 + 30 + 30 makes 100.
    session.DecreaseTime(4.9f);
    ASSERT_TRUE(session.OnSelect(session.CurrentQuiz()->answerKelmoLevel));
    // OnSelect scores the question but does not move on; this step brings up the next one and,
    // after the last, ends the loop and leaves no current question.
    session.ProgressPhase();
  }
  EXPECT_EQ(session.totalScore, 100);
  EXPECT_EQ(session.CurrentQuiz(), nullptr);
  session.DecreaseTime(10);
  EXPECT_EQ(session.RemainTime(), 0.0f) << "never below 0";
}

TEST(QuizChoices, AnEmptyChoiceListIsReported) {
  NamedTables tables;
  kelmo::test::ExpectLog("Kelmo quiz is made by empty array");
  // With zero choices asked for, a quiz object still comes back, with -1 as an answer that matches
  // no level.
  const auto quiz = KelmoQuizFactory::MakeQuiz(1, 5, 0, KelmoQuizType::Part, {});
  EXPECT_TRUE(quiz->kelmoChoices.empty());
  EXPECT_EQ(quiz->answerKelmoLevel, -1);
}

TEST(QuizReward, TiersTakeTheirTotalsInTableOrder) {
  const core::QuizRewardData perfect = Tier(100, true, QuizRewardTimeUnit::Minute, 20);
  const core::QuizRewardData seventy = Tier(70, false, QuizRewardTimeUnit::Minute, 10);
  struct Case {
    int score;
    bool perfect;
    bool seventy;
  };
  // The exact tier takes 100 but not 110, although 110 is higher. The other tier takes 70 and
  // everything tried above it, and refuses 69.
  for (const Case& c : {Case{100, true, true}, Case{110, false, true}, Case{99, false, true}, Case{70, false, true},
                        Case{69, false, false}}) {
    EXPECT_EQ(QuizRewardRules::IsIncluding(perfect, c.score), c.perfect) << c.score;
    EXPECT_EQ(QuizRewardRules::IsIncluding(seventy, c.score), c.seventy) << c.score;
  }
  const core::UInt128 income(1);
  // Both tiers include 100 and the first in the list wins: 20 minutes at 1 a second is 20 * 60 =
  // 1200. In the reverse order the 10 minute tier gives 600.
  EXPECT_EQ(QuizRewardRules::RewardFor({perfect, seventy}, 100, income).amount, core::UInt128(1200));
  EXPECT_EQ(QuizRewardRules::RewardFor({seventy, perfect}, 100, income).amount, core::UInt128(600))
      << "an earlier, lower tier wins";
  const QuizRewardRules::Reward none = QuizRewardRules::RewardFor({perfect, seventy}, 40, income);
  EXPECT_EQ(none.amount, core::UInt128());
  EXPECT_TRUE(none.text.empty());
}

TEST(QuizReward, RiceIsTheIncomeOverTheTierTimeAndSaturates) {
  // Income is per second: 2 hours are 7200 seconds, times 5 makes 36,000.
  EXPECT_EQ(QuizRewardRules::CalculateRice(Tier(0, false, QuizRewardTimeUnit::Hour, 2), core::UInt128(5)),
            core::UInt128(36'000));
  EXPECT_EQ(QuizRewardRules::CalculateRice(Tier(0, false, QuizRewardTimeUnit::Minute, 3), core::UInt128(5)),
            core::UInt128(900));
  EXPECT_EQ(QuizRewardRules::CalculateRice(Tier(0, false, QuizRewardTimeUnit::Second, 7), core::UInt128(5)),
            core::UInt128(35));
  // The cast makes a unit that is none of the three used above, and it pays nothing.
  EXPECT_EQ(QuizRewardRules::CalculateRice(Tier(0, false, static_cast<QuizRewardTimeUnit>(9), 7), core::UInt128(5)),
            core::UInt128());
  // A negative time pays nothing; turned into an unsigned 128-bit number it would otherwise become
  // an enormous reward.
  EXPECT_EQ(QuizRewardRules::CalculateRice(Tier(0, false, QuizRewardTimeUnit::Hour, -2), core::UInt128(5)),
            core::UInt128());
  // A sixteenth of the maximum, times 7200 seconds, is far past 128 bits. The result must stop at
  // the maximum, as a wrapped product would be a smaller, wrong amount.
  const core::UInt128 huge = core::UInt128::MaxValue() >> 4;
  EXPECT_EQ(QuizRewardRules::CalculateRice(Tier(0, false, QuizRewardTimeUnit::Hour, 2), huge),
            core::UInt128::MaxValue());
}

}  // namespace
}  // namespace progression
