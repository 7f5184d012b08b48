/*
 * Checks the core helpers for random draws, list picks, queued actions, network time text and
 * calendar dates, without starting a game. Range tests seed the process-wide generator, so a run
 * of draws can be replayed. Shuffles are either followed through a scripted generator or counted
 * over thousands of runs and compared with fair odds. The queue tests record names as actions run,
 * which makes nesting and waiting visible. The date tests go through text and calendar fields and
 * back, including input that must be refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/ActionQueueContext.h"
#include "core/util/ArrayExtensions.h"
#include "core/util/DateTime.h"
#include "core/util/GlobalRandom.h"
#include "core/util/KelmoRandom.h"
#include "core/util/UDateTime.h"

namespace core {
namespace {

// Hands out a fixed list of draws, so a test can follow a shuffle step by step.
struct ScriptedGenerator {
  using result_type = uint32_t;
  // With result_type, min, max and the call operator this meets the standard's requirements for a
  // random bit generator. The full 32-bit span means a scripted draw can be any uint32_t value.
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xFFFFFFFFu; }
  // at() throws once the list is used up, so a shuffle that draws more often than scripted fails
  // its test instead of reading past the end.
  result_type operator()() { return draws.at(next++); }

  std::vector<uint32_t> draws;
  size_t next = 0;
};

TEST(KelmoRandom, IntegerRangesExcludeTheirMaximum) {
  GlobalRandom::Seed(7);
  bool seen[2] = {false, false};
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(KelmoRandom::Range(0, 1), 0);
    const int v = KelmoRandom::Range(0, 2);
    // This has to be an ASSERT: v indexes seen on the next line, and a value outside 0 and 1 would
    // write beyond the array.
    ASSERT_TRUE(v == 0 || v == 1) << v;
    seen[v] = true;
    const int w = KelmoRandom::Range(-3, 4);
    EXPECT_TRUE(w >= -3 && w < 4) << w;
  }
  // With fair draws, 200 rounds miss one of the two values with a chance of about 2 in 2^200, so a
  // failure here means a value can't be reached.
  EXPECT_TRUE(seen[0] && seen[1]);
  // Equal bounds give the bound itself, although an exclusive maximum would leave that range
  // empty.
  EXPECT_EQ(KelmoRandom::Range(5, 5), 5);
  EXPECT_EQ(KelmoRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min() + 1),
            std::numeric_limits<int32_t>::min());
}

TEST(KelmoRandom, FloatAndLongRangesStayInside) {
  GlobalRandom::Seed(11);
  for (int i = 0; i < 1000; ++i) {
    const float f = KelmoRandom::Range(-2.5f, 3.0f);
    // Unlike the integer ranges, float and 64-bit ranges may return their maximum.
    EXPECT_TRUE(f >= -2.5f && f <= 3.0f) << f;
    const int64_t l = KelmoRandom::Range(int64_t{-1000}, int64_t{1000});
    EXPECT_TRUE(l >= -1000 && l <= 1000) << l;
    const Vector2 p = KelmoRandom::InsideUnitCircle();
    EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
    const Vector3 q = KelmoRandom::OnUnitSphere();
    // The squared length is compared with a tolerance, because normalising in floats rarely gives
    // exactly 1.
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
  }
  EXPECT_EQ(KelmoRandom::Range(2.0f, 2.0f), 2.0f);
  // A long range has the precision of a float, and never steps past the 64-bit range.
  const int64_t huge = KelmoRandom::Range(std::numeric_limits<int64_t>::max() - 1, std::numeric_limits<int64_t>::max());
  // Near 2^63 floats lie far apart, so both bounds round to 2^63, one more than an int64_t can
  // hold. The result therefore has to be clamped to the maximum before it is converted back.
  EXPECT_EQ(huge, std::numeric_limits<int64_t>::max());
}

TEST(KelmoRandom, ColoursComeFromTheirHueSaturationAndValue) {
  // The arguments below are pairs of minimum and maximum for hue, saturation and value. Each pair
  // is equal, which takes the chance out of the draw and leaves just the conversion to check.
  auto expectColour = [](Rgba c, float r, float g, float b) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_EQ(c.a, 1.0f);
  };
  expectColour(KelmoRandom::ColorHSV(0, 0, 1, 1, 1, 1), 1, 0, 0);
  expectColour(KelmoRandom::ColorHSV(1.0f / 3, 1.0f / 3, 1, 1, 1, 1), 0, 1, 0);
  expectColour(KelmoRandom::ColorHSV(2.0f / 3, 2.0f / 3, 1, 1, 0.5f, 0.5f), 0, 0, 0.5f);
  // Saturation 0 makes the hue irrelevant: the three channels all equal the value, 0.25.
  expectColour(KelmoRandom::ColorHSV(0.3f, 0.3f, 0, 0, 0.25f, 0.25f), 0.25f, 0.25f, 0.25f);
  expectColour(KelmoRandom::HsvToRgb(1.0f, 1, 1), 1, 0, 0);  // the hue circle closes
}

TEST(KelmoRandom, ShuffleFillsTheLastPositionFirst) {
  // Draws 0 then 0: swap(0, 2) gives c b a, then swap(0, 1) gives b c a.
  ScriptedGenerator scripted{{0, 0}};
  std::vector<char> list = {'a', 'b', 'c'};
  KelmoRandom::Shuffle(list, scripted);
  EXPECT_EQ(std::string(list.begin(), list.end()), "bca");
  // Three elements take two draws, since the element left over for position 0 has no choice.
  EXPECT_EQ(scripted.next, 2u);

  // Lists of 0 and 1 elements draw nothing.
  ScriptedGenerator none{{}};
  std::vector<int> empty;
  std::array<int, 1> one = {9};
  // The generator's list is empty, so a single draw would throw and fail the test.
  KelmoRandom::Shuffle(empty, none);
  KelmoRandom::Shuffle(one, none);
  EXPECT_EQ(one[0], 9);
}

TEST(KelmoRandom, ShuffleOfTwoSwapsHalfTheTimeAndRepeatsWithTheSameSeed) {
  constexpr int kRuns = 20000;
  // Builds a fresh generator on each call, so the same seed replays the whole run and must count
  // the same swaps.
  auto swapsWith = [&](uint64_t seed) {
    std::mt19937_64 random(seed);
    int swaps = 0;
    for (int i = 0; i < kRuns; ++i) {
      std::vector<int> pair = {1, 2};
      KelmoRandom::Shuffle(pair, random);
      swaps += pair[0] == 2;
    }
    return swaps;
  };
  const int swaps = swapsWith(2024);
  // 20000 fair coins: five standard deviations are about 354.
  EXPECT_GT(swaps, kRuns / 2 - 400);
  EXPECT_LT(swaps, kRuns / 2 + 400);
  EXPECT_EQ(swapsWith(2024), swaps);

  // The process generator shuffles too, and every order of three turns up about equally often.
  std::map<std::vector<int>, int> orders;
  // No seed is set here, so the bounds must hold for practically any run. Six orders share 6000
  // runs, 1000 each on average with a standard deviation of about 29, and the tolerance of 200 is
  // nearly seven of those.
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> three = {1, 2, 3};
    KelmoRandom::Shuffle(three);
    ++orders[three];
  }
  // An order that never came up has no entry in the map, so the loop below could not notice it;
  // the size check does.
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders)
    EXPECT_NEAR(count, 1000, 200);
}

TEST(KelmoRandom, TheGlobalSeedReplaysRangesButLeavesShufflesAlone) {
  auto draws = [] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
      out.push_back(KelmoRandom::Range(0, 1000));
    return out;
  };
  GlobalRandom::Seed(99);
  const auto first = draws();
  const uint64_t shuffleDraw = KelmoRandom::Rng()();
  GlobalRandom::Seed(99);
  EXPECT_EQ(draws(), first);
  EXPECT_TRUE(GlobalRandom::IsSeededFromConfiguration());
  // Both draws from Rng() follow a Seed(99) and eight ranges. If the seed also reset this
  // generator, the two would be equal.
  EXPECT_NE(KelmoRandom::Rng()(), shuffleDraw);
}

TEST(ArrayExtensions, RandomElementPicksEveryElementAndRefusesAnEmptyList) {
  GlobalRandom::Seed(5);
  const std::vector<std::string> names = {"rice", "gem", "cat"};
  std::map<std::string, int> picks;
  for (int i = 0; i < 300; ++i)
    ++picks[ArrayExtensions::RandomElement(names)];
  EXPECT_EQ(picks.size(), 3u);
  EXPECT_EQ(ArrayExtensions::RandomElement(std::vector<int>{42}), 42);
  // An empty list has no element to return, so the pick throws instead of giving a default.
  EXPECT_THROW(ArrayExtensions::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(ActionQueueContext, RunsActionsInOrderNestedInsideTheFirstCall) {
  std::vector<std::string> events;
  int depth = 0;
  // The name is captured by value because the parameter is gone when step returns, while events
  // and depth are shared by reference. ExecuteNext runs the next action before it returns, so
  // depth counts the actions still open: b starts inside a and records 1.
  auto step = [&](std::string name) {
    return [&, name](const std::shared_ptr<ActionQueueContext>& queue) {
      events.push_back(name + "@" + std::to_string(depth));
      ++depth;
      queue->ExecuteNext();
      --depth;
    };
  };
  const auto queue = ActionQueueContext::Start({step("a"), step("b"), step("c")});
  EXPECT_EQ(events, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
  EXPECT_EQ(queue->CurrentIndex(), 3);
  // Past the last action ExecuteNext returns false and the index stays at 3, the number of
  // actions, however often it is called.
  EXPECT_FALSE(queue->ExecuteNext());
  EXPECT_FALSE(queue->ExecuteNext());
  EXPECT_EQ(queue->CurrentIndex(), 3);
}

TEST(ActionQueueContext, AnActionThatDoesNotContinueHoldsTheQueue) {
  std::vector<std::string> events;
  std::shared_ptr<ActionQueueContext> heldBy;  // a popup that continues the queue when it closes
  const auto queue = ActionQueueContext::Start({
      [&](const auto& q) {
        events.push_back("a");
        q->ExecuteNext();
      },
      [&](const auto& q) {
        events.push_back("b");
        // Keeping the shared pointer instead of calling ExecuteNext is what holds the queue: c
        // stays pending until somebody continues it.
        heldBy = q;
      },
      [&](const auto&) { events.push_back("c"); },
  });
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(heldBy);
  EXPECT_TRUE(heldBy->ExecuteNext());  // the popup closes
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));

  // Empty lists do nothing; empty actions are stepped over; failures reach the caller.
  EXPECT_EQ(ActionQueueContext::Start({})->CurrentIndex(), 0);
  int ran = 0;
  ActionQueueContext::Start({nullptr, [&](const auto&) { ++ran; }});
  EXPECT_EQ(ran, 1);
  // The first action runs inside Start, so its exception comes out of Start itself.
  EXPECT_THROW(ActionQueueContext::Start({[](const auto&) { throw std::runtime_error("popup failed"); }}),
               std::runtime_error);
}

TEST(UDateTime, TravelsAsNetworkTimeText) {
  // The extra 250 milliseconds show that the text carries whole seconds: they are dropped, not
  // rounded or written out.
  UDateTime saved = *DateTime::FromCivil(2020, 1, 1, 13, 5, 9) + TimeSpan::FromMilliseconds(250);
  saved.OnBeforeSerialize();
  EXPECT_EQ(saved.SerializedText(), "2020-01-01T13:05:09Z");

  struct Case {
    const char* text;
    DateTime expected;
  };
  // After two valid texts come an empty one, a 29 February outside a leap year, a space for the T,
  // a missing Z, hour 24 and a letter among the digits. Such texts load as MinValue and raise no
  // error.
  const std::vector<Case> cases = {
      {"2020-01-01T00:00:00Z", *DateTime::FromCivil(2020, 1, 1)},
      {"2024-02-29T23:59:59Z", *DateTime::FromCivil(2024, 2, 29, 23, 59, 59)},
      {"", DateTime::MinValue()},
      {"2023-02-29T00:00:00Z", DateTime::MinValue()},
      {"2020-01-01 00:00:00Z", DateTime::MinValue()},
      {"2020-01-01T00:00:00", DateTime::MinValue()},
      {"2020-01-01T24:00:00Z", DateTime::MinValue()},
      {"20x0-01-01T00:00:00Z", DateTime::MinValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UDateTime loaded;
    loaded.SetSerializedText(c.text);
    loaded.OnAfterDeserialize();
    EXPECT_EQ(static_cast<DateTime>(loaded), c.expected);
  }
}

TEST(DateTime, CalendarFieldsRoundTrip) {
  const CivilTime max = DateTime::MaxValue().ToCivil();
  EXPECT_EQ(max.year, 9999);
  EXPECT_EQ(max.month, 12);
  EXPECT_EQ(max.day, 31);
  // A second has 10,000,000 ticks, so the last moment of year 9999 ends in 9,999,999.
  EXPECT_EQ(max.subSecondTicks, 9'999'999);
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1)->ticks, DateTime::kUnixEpochTicks);
  EXPECT_EQ(DateTime::FromCivil(2024, 3, 5)->DayOfWeek(), 2);  // a Tuesday
  // 1 January of year 1 is a Monday in the Gregorian calendar carried backwards, which fits
  // Tuesday being 2 above.
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1);
  // Fields outside the calendar give an empty result, so a caller must check it before
  // dereferencing.
  EXPECT_FALSE(DateTime::FromCivil(0, 1, 1));
  EXPECT_FALSE(DateTime::FromCivil(2024, 13, 1));
  EXPECT_EQ(ToNetworkTimeText(DateTime::MinValue()), "0001-01-01T00:00:00Z");
}

}  // namespace
}  // namespace core
