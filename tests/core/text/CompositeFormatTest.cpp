/*
 * Runs lists of formats, arguments and expected texts through CompositeFormat. An item consists of
 * an argument index, an optional width and an optional code, and the text around it is copied. The
 * first tests use the standard codes, with one list of results and one of formats that must raise
 * FormatError. The later ones pass KelmoCustomFormatter as a third argument, which adds codes for
 * durations and plurals.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/text/CompositeFormat.h"
#include "core/text/KelmoCustomFormatter.h"

namespace core {
namespace {

// The error test leaves expected empty and does not read it.
struct Case {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

// Clock codes work on dates, so a duration is turned into a time on the first day of the calendar:
// 3725 seconds become 01:02:05.
DateTime MinPlusSeconds(int64_t seconds) {
  return DateTime::MinValue() + TimeSpan::FromSeconds(seconds);
}

TEST(CompositeFormat, WritesTheCodesTheGameUses) {
  // Some rows with their reasons: 1.25 is an exact half and gives 1.3, while 1.005 is stored
  // slightly below the half and gives 1.00. A result of zero loses its sign, so -0.04 gives 0.0.
  // 16777216 is written out although the smaller 1e7 becomes 1E+07, so size alone does not decide
  // on the exponent form. 90061 seconds are one day, one hour, one minute and one second; HH:mm:ss
  // drops the day, the default text keeps it.
  const std::vector<Case> cases = {
      // Grouping and digits.
      {"{0:n0}", {1234567}, "1,234,567"},
      {"{0:N0}", {int64_t{-1234567}}, "-1,234,567"},
      {"{0:n0}", {999}, "999"},
      {"{0:N}", {1234}, "1,234.00"},
      {"{0:D2}", {5}, "05"},
      {"{0:D3}", {-7}, "-007"},
      {"{0:D2}", {123}, "123"},
      {"{0:00}", {7}, "07"},
      {"{0:000}", {12}, "012"},
      {"{0:000}", {1234}, "1234"},
      {"{0:#,##0.00}", {1234.5}, "1,234.50"},
      {"{0:0.#}", {2.0}, "2"},
      {"{0:X}", {-1}, "FFFFFFFF"},
      {"{0:x4}", {255}, "00ff"},
      // Fixed point: halves round away from zero, on the exact binary value.
      {"{0:f0}", {2.5}, "3"},
      {"{0:F0}", {-2.5}, "-3"},
      {"{0:F0}", {2.4f}, "2"},
      {"{0:F1}", {1.25}, "1.3"},
      {"{0:F2}", {1.005}, "1.00"},
      {"{0:F3}", {1.5f}, "1.500"},
      {"{0:F3}", {0.1f}, "0.100"},
      {"{0:F1}", {-0.04}, "0.0"},
      {"{0:F2}", {5}, "5.00"},
      {"{0:F0}", {QelFloat(9.5f)}, "10"},
      {"{0:E2}", {12345.0}, "1.23E+004"},
      {"{0:n0}", {std::numeric_limits<float>::infinity()}, "∞"},
      // Default texts.
      {"{0} {1} {2}", {1.5f, 0.1, 1e20}, "1.5 0.1 1E+20"},
      {"{0} {1} {2} {3}", {1234567890123456.0, 1e15, 16777216.0f, 1e7f}, "1234567890123456 1E+15 16777216 1E+07"},
      {"{0} {1} {2}", {0.0001, 0.00001, -0.0}, "0.0001 1E-05 0"},
      {"{0:G3} {1:G2}", {1234.5678, 12345}, "1.23E+03 1.2E+04"},
      {"{0}", {QString::fromUtf8("켈모")}, "켈모"},
      {"{0}|{1}|{2}", {true, FormatArg(), QelInt(-3)}, "True||-3"},
      {"{0}", {QelString("맛있는 켈모")}, "맛있는 켈모"},
      // Amounts group only for exactly "n0".
      {"{0:n0}", {UInt128(12345)}, "12,345"},
      {"{0:N0}", {UInt128(12345)}, "12345"},
      {"{0:n0}", {QelUInt128(UInt128(1000))}, "1,000"},
      // Clock texts: minutes wrap at the hour.
      {"{0:mm:ss}", {MinPlusSeconds(3725)}, "02:05"},
      {"{0:HH:mm:ss}", {MinPlusSeconds(3725)}, "01:02:05"},
      {"{0:mm:ss.fff}", {MinPlusSeconds(30)}, "00:30.000"},
      {"{0:mm:ss}", {TimeSpan::FromSeconds(3725)}, "02:05"},
      {"{0:HH:mm:ss}", {TimeSpan::FromSeconds(90061)}, "01:01:01"},
      {"{0}", {TimeSpan::FromSeconds(-90061)}, "-1.01:01:01"},
      {"{0:yyyy/MM/dd HH:mm:ss}", {*DateTime::FromCivil(2024, 3, 5, 7, 8, 9)}, "2024/03/05 07:08:09"},
      {"{0:s}", {*DateTime::FromCivil(2020, 1, 1)}, "2020-01-01T00:00:00"},
      // Widths count characters, not bytes.
      {"{0,-10}|", {"abc"}, "abc       |"},
      {"{2,12:n0}", {0, 0, 1234567}, "   1,234,567"},
      {"{0,5}", {"키"}, "    키"},
      {"{0,-40}:", {"x"}, "x                                       :"},
      {"{0,2}", {"long"}, "long"},
      // Escapes, reused and out-of-order arguments, codes on texts.
      {"{{{0}}}", {5}, "{5}"},
      {"a}}b{{c", {}, "a}b{c"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0:n0}", {"abc"}, "abc"},
      {"{0 , 3 :D2}", {5}, " 05"},
  };
  for (const Case& c : cases) {
    // The rows share one assertion, so the trace adds the format to a failure message to tell
    // which row failed.
    SCOPED_TRACE(c.format);
    EXPECT_EQ(CompositeFormat(c.format, c.args), c.expected);
  }
}

TEST(CompositeFormat, RaisesFormatErrorForBrokenItemsAndCodesThatCannotReadTheirArgument) {
  // The first rows break the item itself: a missing or single brace, an index that is no number or
  // is past the arguments, a width without digits. The others are well formed but have a code that
  // is unknown or does not suit the argument, such as D2 and X, which need whole numbers and here
  // get 2.5 and 1.0.
  const std::vector<Case> cases = {
      {"{0", {1}, ""},
      {"{0}}", {1}, ""},
      {"}", {}, ""},
      {"{", {}, ""},
      {"{a}", {1}, ""},
      {"{-1}", {1}, ""},
      {"{1}", {1}, ""},
      {"{0,}", {1}, ""},
      {"{0:{}", {1}, ""},
      {"{0:D2}", {2.5}, ""},
      {"{0:X}", {1.0f}, ""},
      {"{0:Q}", {1}, ""},
      {"{0:F100}", {1}, ""},
      {"{0:0E0}", {1}, ""},
      {"{0:zzz}", {DateTime::MinValue()}, ""},
      {"{0:Q}", {DateTime::MinValue()}, ""},
      {"{0:hh:mq}", {TimeSpan::FromSeconds(1)}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_THROW(CompositeFormat(c.format, c.args), FormatError);
  }
}

TEST(KelmoCustomFormatter, WritesDurationsAndPlurals) {
  // msec3 divides by 1000, so 1500 gives 1.500. usec3 divides by 1,000,000, so 2,500,000 gives
  // 2.500, but a value as short as 250 is shown as a rate per second: 1,000,000 / 250 gives 4,000,
  // and 0 gives the infinity sign. The plural codes take the singular for 1, also as 1.0 or as the
  // text "1.000", and the plural for 0.
  const std::vector<Case> cases = {
      {"{0:msec3}", {1500}, "1.500"},
      {"{0:msec3}", {QelLong(2500)}, "2.500"},
      {"{0:msec3}", {UInt128(1500)}, "1.500"},
      {"{0:msec3}", {-250}, "-0.250"},
      {"{0:usec3}", {250}, "4,000"},
      {"{0:usec3}", {2'500'000}, "2.500"},
      {"{0:usec3}", {1000}, "0.001"},
      {"{0:usec3}", {0}, "∞"},
      {"{0} item{0:plural_s}", {1}, "1 item"},
      {"{0} item{0:plural_s}", {2}, "2 items"},
      {"{0:plural_s}", {"1.000"}, ""},
      {"{0:plural_s}", {1.0}, ""},
      {"{0:plural_s}", {0}, "s"},
      {"{0:plural_yies}|{1:plural_yies}", {1, 3}, "y|ies"},
      {"{0:plural_isare}|{1:plural_isare}", {"1", "2"}, "is|are"},
      // Other codes, and these codes on arguments they cannot read, fall back to the standard ones.
      {"{0:n0}", {1234}, "1,234"},
      {"{0:msec3}", {"1500"}, "1500"},
      {"{0:plural_s}", {true}, "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(CompositeFormat(c.format, c.args, &KelmoCustomFormatter::Shared()), c.expected);
  }
}

// A fraction is refused and not rounded. The largest 128-bit amount is whole but raises the error
// too, so being whole is not enough for a duration.
TEST(KelmoCustomFormatter, DurationsOfNumbersThatAreNotWholeRaiseFormatError) {
  const KelmoCustomFormatter& formatter = KelmoCustomFormatter::Shared();
  EXPECT_THROW(CompositeFormat("{0:msec3}", {1.5}, &formatter), FormatError);
  EXPECT_THROW(CompositeFormat("{0:usec3}", {QelFloat(0.25f)}, &formatter), FormatError);
  EXPECT_THROW(CompositeFormat("{0:usec3}", {UInt128::MaxValue()}, &formatter), FormatError);
}

}  // namespace
}  // namespace core
