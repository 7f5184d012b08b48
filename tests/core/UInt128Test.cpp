/*
 * Checks the 128-bit amount type, the masked number wrappers and the big-integer byte form against
 * literals or results worked out by other means. Amounts are built from small integers, from
 * shifts, or from a low and a high 64-bit half. The tests share no state and can run in any order.
 * Many inputs sit next to a limit, such as 2^64 or 2^128, where a carry, a sign or a width would
 * go wrong first.
 */
#include <gtest/gtest.h>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/numbers/UInt128BigInteger.h"

using core::UInt128;

TEST(UInt128, GroupsDigitsOnlyForLowerCaseN0) {
  struct Case {
    UInt128 value;
    const char* n0;
    // Expected both for "N0" and for no format at all.
    const char* plain;
  };
  // 999 and 1000 lie on either side of the first separator, and the maximum has 39 digits, which
  // make 13 full groups.
  const Case cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1,000", "1000"},
      {UInt128::MaxValue(), "340,282,366,920,938,463,463,374,607,431,768,211,455",
       "340282366920938463463374607431768211455"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToString("n0"), c.n0);
    EXPECT_EQ(c.value.ToString("N0"), c.plain);
    EXPECT_EQ(c.value.ToString(), c.plain);
  }
}

TEST(UInt128, AdditionRaisesButSubtractionWraps) {
  EXPECT_THROW(UInt128::MaxValue() + UInt128::One(), core::OverflowError);
  EXPECT_THROW(UInt128::MaxValue() * UInt128(2), core::OverflowError);
  // No error is raised here, so code that must not wrap has to compare the amounts before
  // subtracting.
  EXPECT_EQ(UInt128::Zero() - UInt128::One(), UInt128::MaxValue());
}

TEST(UInt128, NegativeSignedOperandIsSmallerThanEveryAmount) {
  // If -1 were converted to unsigned it would become the maximum, and then 5 < -1 and MaxValue ==
  // -1 would both hold.
  for (UInt128 v : {UInt128::Zero(), UInt128(5), UInt128::MaxValue()}) {
    EXPECT_FALSE(v < -1);
    EXPECT_FALSE(v == -1);
    EXPECT_TRUE(v > -1);
    EXPECT_TRUE(v != -1);
  }
}

TEST(UInt128, ClampsToNarrowerIntegers) {
  // 2^63 is one more than INT64_MAX, so it is the smallest amount that has to be clamped; 2^32
  // plays the same part for the 32-bit case below.
  EXPECT_EQ(core::BigIntegerUtil::ToClampedLong(UInt128(1) << 63), INT64_MAX);
  EXPECT_EQ(core::BigIntegerUtil::ToClampedUInt(UInt128(1) << 32), UINT32_MAX);
  EXPECT_EQ(core::BigIntegerUtil::ToClampedUInt(UInt128(5)), 5u);
}

TEST(Masked, DefaultValueReadsAsTheMask) {
  // A default-constructed wrapper does not stand for zero: it reads as the mask, as a stored word
  // of 0 does under exclusive-or. Code that wants zero must pass 0 explicitly.
  EXPECT_EQ(core::QelInt().ToInt(), static_cast<int32_t>(core::masks::kInt));
  EXPECT_EQ(core::QelLong().ToLong(), static_cast<int64_t>(core::masks::kLong));
  EXPECT_EQ(core::QelUInt128().ToUInt128(), UInt128(core::masks::kUInt128Low, core::masks::kUInt128High));
  EXPECT_EQ(core::QelInt(7).ToInt(), 7);
  EXPECT_NE(core::QelInt(7).value, 7);
}

TEST(UInt128, ConvertsToAndFromBigIntegers) {
  using core::BigInteger;
  using core::UInt128BigInteger::FromBigInteger;
  using core::UInt128BigInteger::ToBigInteger;
  const BigInteger two64 = BigInteger(1) << 64;
  // The values straddle the border between the halves: two64 - 1 fills the low half, two64 sets
  // only the high one, and the last is the largest that fits.
  for (const BigInteger& b : std::vector<BigInteger>{BigInteger(0), BigInteger(1), two64 - 1, two64, two64 + 12345,
                                                     (BigInteger(1) << 127) + 3, (BigInteger(1) << 128) - 1}) {
    EXPECT_EQ(ToBigInteger(FromBigInteger(b)), b) << b;
  }
  // The constructor takes the low half first: 2^64 + 7 is low 7, high 1.
  EXPECT_EQ(FromBigInteger(two64 + 7), UInt128(7, 1));
  EXPECT_THROW(FromBigInteger(BigInteger(1) << 128), core::OverflowError);
  EXPECT_THROW(FromBigInteger(BigInteger(-1)), core::OverflowError);
  EXPECT_THROW(core::QelBigInteger(-5).ToUInt128(), core::OverflowError);
  // 2^100 is 2^36 times 2^64, so the low half is 0 and the high half is 2^36.
  EXPECT_EQ(core::QelBigInteger(BigInteger(1) << 100).ToUInt128(), UInt128(0, uint64_t{1} << 36));
}

// The masked big integer relies on exclusive-or over the infinite two's-complement form.
TEST(BigInteger, BitwiseOperatorsActOnTwosComplement) {
  using core::BigInteger;
  const int64_t values[] = {0, 1, -1, 5, -5, 255, -256, INT64_MAX, INT64_MIN, static_cast<int64_t>(core::masks::kLong)};
  for (int64_t a : values) {
    for (int64_t b : values) {
      // The native 64-bit operators supply the expected value, since they work on two's complement
      // too.
      EXPECT_EQ(BigInteger(a) ^ BigInteger(b), BigInteger(a ^ b)) << a << " ^ " << b;
      EXPECT_EQ(BigInteger(a) & BigInteger(b), BigInteger(a & b)) << a << " & " << b;
    }
  }
  // Beyond 64 bits: -(2^100 + 7) ^ 3 = ~(2^100 + 6) ^ 3 = -(2^100 + 6).
  const BigInteger big = (BigInteger(1) << 100) + 7;
  // The low bits 110 of 2^100 + 6 turn into 101, which gives ~(2^100 + 5), and that equals -(2^100
  // + 6).
  EXPECT_EQ(BigInteger(-big) ^ BigInteger(3), -(big - 1));
  // The masked value is negative exactly when one of plain and mask is.
  const core::QelBigInteger negative(BigInteger(-big));
  EXPECT_EQ(negative.value < 0, core::QelBigInteger::Mask() >= 0);
  EXPECT_EQ(negative.ToBigInteger(), -big);
  EXPECT_EQ(core::QelBigInteger::Parse("-123456789012345678901234567890").ToString(),
            "-123456789012345678901234567890");
  EXPECT_THROW(core::QelBigInteger::Parse("12a"), std::invalid_argument);
}

TEST(BigInteger, ShortestTwosComplementBytes) {
  using core::BigInteger;
  namespace B = core::BigIntegerBytes;
  struct Case {
    int64_t value;
    std::vector<uint8_t> bytes;
  };
  // Bytes run from lowest to highest, and the top bit of the last one is the sign. So 128 needs an
  // extra 0x00, because 0x80 alone means -128, and -129 needs a 0xFF after 0x7F.
  const Case cases[] = {
      {0, {0x00}},          {1, {0x01}},
      {127, {0x7F}},        {128, {0x80, 0x00}},
      {-1, {0xFF}},         {-128, {0x80}},
      {-129, {0x7F, 0xFF}}, {255, {0xFF, 0x00}},
      {256, {0x00, 0x01}},  {INT64_MIN, {0, 0, 0, 0, 0, 0, 0, 0x80}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(B::ToTwosComplement(BigInteger(c.value)), c.bytes) << c.value;
    EXPECT_EQ(B::FromTwosComplement(c.bytes), BigInteger(c.value)) << c.value;
  }
  // Needs more than 64 bits, which the table's int64_t values cannot reach.
  const BigInteger huge = -(BigInteger(1) << 200) + 12345;
  EXPECT_EQ(B::FromTwosComplement(B::ToTwosComplement(huge)), huge);
}
