/*
 * Checks how large numbers are shortened for display: split into groups by the units of a
 * language, with the highest ones kept, or written with commas when the notation is off. Most
 * tests pass their settings explicitly. The last one uses the overloads that read
 * DisplaySettings::Current(), and so has to restore it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/text/DisplaySettings.h"
#include "core/text/LocalizedTextUtil.h"

namespace core {
namespace {

using LocalizedTextUtil::Postfixed;

constexpr KelmoLanguageCode Ko = KelmoLanguageCode::Ko;
constexpr KelmoLanguageCode Ja = KelmoLanguageCode::Ja;
constexpr KelmoLanguageCode Ch = KelmoLanguageCode::Ch;
constexpr KelmoLanguageCode Tw = KelmoLanguageCode::Tw;
constexpr KelmoLanguageCode En = KelmoLanguageCode::En;

// The second field switches the unit notation on.
DisplaySettings NotationOn(KelmoLanguageCode language) {
  return {language, true, false};
}

// Test numbers go up to 2^128 - 1, which no integer literal can hold, so they are parsed from
// text.
UInt128 Decimal(const char* digits) {
  UInt128 v;
  EXPECT_TRUE(UInt128::TryParse(digits, v)) << digits;
  return v;
}

TEST(Postfixed, GroupsByTheUnitsOfEachLanguage) {
  struct Case {
    KelmoLanguageCode language;
    const char* number;
    const char* expected;
  };
  // Units step by 10,000 in the Asian languages and by 1,000 in English. At most three groups are
  // shown: 123456789012345 splits into 123, 4567, 8901 and 2345, and the 2345 is dropped. Empty
  // groups are skipped, as in "1억 5", and groups are not padded with zeros: 1001 gives "1k 1".
  const std::vector<Case> cases = {
      {Ko, "0", "0"},
      {Ko, "999", "999"},
      {Ko, "10000", "1만"},
      {Ko, "12345", "1만 2345"},
      {Ko, "1000000", "100만"},
      {Ko, "100000005", "1억 5"},
      {Ko, "100010000", "1억 1만"},
      {Ko, "123456789012345", "123조 4567억 8901만"},
      {Ko, "340282366920938463463374607431768211455", "340간 2823구 6692양"},
      {Ja, "123456789012345", "123兆 4567億 8901万"},
      {Ja, "1000000000000000000000000", "1じょ"},
      {Ja, "340282366920938463463374607431768211455", "340澗 2823溝 6692穣"},
      {Ch, "100010000", "1亿 1万"},
      {Ch, "340282366920938463463374607431768211455", "340C 2823B 6692A"},
      {Tw, "12345", "1萬 2345"},
      {Tw, "123456789012345", "123兆 4567億 8901萬"},
      {Tw, "340282366920938463463374607431768211455", "340C 2823B 6692A"},
      {En, "999", "999"},
      {En, "1000", "1k"},
      {En, "1001", "1k 1"},
      {En, "12345", "12k 345"},
      {En, "1000000000", "1g"},
      {En, "123456789012345", "123t 456g 789m"},
      // The English list ends at 10^24, so the leading digits stay together.
      {En, "340282366920938463463374607431768211455", "340282366920938y 463z 463e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " in language " + std::to_string(static_cast<int>(c.language)));
    EXPECT_EQ(Postfixed(Decimal(c.number), NotationOn(c.language)), c.expected);
  }
}

TEST(Postfixed, WritesTheSignBeforeTheGroupedMagnitude) {
  struct Case {
    KelmoLanguageCode language;
    int64_t number;
    const char* expected;
  };
  // The smallest int64_t has a magnitude of 9223372036854775808, one more than the type can hold,
  // so it cannot simply be negated. Its Korean groups are 922, 3372, 0368, 5477 and 5808; "368억"
  // shows that the rest is cut off, not rounded up.
  const std::vector<Case> cases = {
      {En, -100, "-100"},
      {En, -1000, "-1k"},
      {En, -12345, "-12k 345"},
      {Ko, -12345, "-1만 2345"},
      {Ko, -9999, "-9999"},
      {En, std::numeric_limits<int64_t>::min(), "-9e 223p 372t"},
      {Ko, std::numeric_limits<int64_t>::min(), "-922경 3372조 368억"},
      {Ko, std::numeric_limits<int64_t>::max(), "922경 3372조 368억"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Postfixed(c.number, NotationOn(c.language)), c.expected);
  }
}

TEST(Postfixed, WithTheNotationOffOrAnUnknownLanguageGroupsByCommas) {
  for (const KelmoLanguageCode language : {Ko, Ja, Ch, Tw, En}) {
    const DisplaySettings off{language, false, false};
    EXPECT_EQ(Postfixed(int64_t{1234567}, off), "1,234,567");
    EXPECT_EQ(Postfixed(int64_t{-1234567}, off), "-1,234,567");
    EXPECT_EQ(Postfixed(int64_t{999}, off), "999");
    EXPECT_EQ(Postfixed(UInt128(1234567), off), "1,234,567");
  }
  // The notation is on here, but a value that is no language has no units, so commas are used.
  // Texts and fonts fall back to Korean instead.
  const DisplaySettings unknown = NotationOn(static_cast<KelmoLanguageCode>(7));
  EXPECT_EQ(Postfixed(Decimal("123456789012345"), unknown), "123,456,789,012,345");
  EXPECT_EQ(Postfixed(int64_t{-12345}, unknown), "-12,345");
  EXPECT_EQ(Postfixed(UInt128::MaxValue(), {Ko, false, false}), "340,282,366,920,938,463,463,374,607,431,768,211,455");
}

TEST(Postfixed, BigRiceAmountsReadNaturallyInKoreanAndEnglish) {
  // A reference to the shared settings, so each assignment below takes effect in the next call.
  DisplaySettings& settings = DisplaySettings::Current();
  const DisplaySettings saved = settings;
  const UInt128 rice = Decimal("123456789012345");

  settings = NotationOn(Ko);
  EXPECT_EQ(Postfixed(rice), "123조 4567억 8901만");
  EXPECT_EQ(Postfixed(QelUInt128(rice)), "123조 4567억 8901만");
  EXPECT_EQ(Postfixed(QelLong(123456789012345)), "123조 4567억 8901만");
  EXPECT_EQ(Postfixed(QelInt(12345)), "1만 2345");
  EXPECT_EQ(Postfixed(int32_t{-12345}), "-1만 2345");
  EXPECT_EQ(Postfixed(18446744073709551615ull), "1844경 6744조 737억");  // unsigned counts stay positive
  // The units are passed in directly instead of coming from the current language; below 1,000 none
  // of them is used.
  EXPECT_EQ(LocalizedTextUtil::PostfixedForCurrency(-100, CurrencyPostfixes::English()), "-100");
  settings = NotationOn(En);
  EXPECT_EQ(Postfixed(rice), "123t 456g 789m");
  settings.IsBigNumberNotationOn = false;
  EXPECT_EQ(Postfixed(rice), "123,456,789,012,345");

  // There is no fixture to do this. The checks above are all EXPECTs, which do not leave the test
  // early, so this line is reached even after a failure.
  settings = saved;
}

}  // namespace
}  // namespace core
