#include <gtest/gtest.h>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"

using core::UInt128;

TEST(UInt128, GroupsDigitsOnlyForLowerCaseN0) {
  struct Case {
    UInt128 value;
    const char* n0;
    const char* plain;
  };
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
  EXPECT_EQ(UInt128::Zero() - UInt128::One(), UInt128::MaxValue());
}

TEST(UInt128, NegativeSignedOperandIsSmallerThanEveryAmount) {
  for (UInt128 v : {UInt128::Zero(), UInt128(5), UInt128::MaxValue()}) {
    EXPECT_FALSE(v < -1);
    EXPECT_FALSE(v == -1);
    EXPECT_TRUE(v > -1);
    EXPECT_TRUE(v != -1);
  }
}

TEST(UInt128, ClampsToNarrowerIntegers) {
  EXPECT_EQ(core::BigIntegerUtil::ToClampedLong(UInt128(1) << 63), INT64_MAX);
  EXPECT_EQ(core::BigIntegerUtil::ToClampedUInt(UInt128(1) << 32), UINT32_MAX);
  EXPECT_EQ(core::BigIntegerUtil::ToClampedUInt(UInt128(5)), 5u);
}

TEST(Masked, DefaultValueReadsAsTheMask) {
  EXPECT_EQ(core::QelInt().ToInt(), static_cast<int32_t>(core::masks::kInt));
  EXPECT_EQ(core::QelLong().ToLong(), static_cast<int64_t>(core::masks::kLong));
  EXPECT_EQ(core::QelUInt128().ToUInt128(), UInt128(core::masks::kUInt128Low, core::masks::kUInt128High));
  EXPECT_EQ(core::QelInt(7).ToInt(), 7);
  EXPECT_NE(core::QelInt(7).value, 7);
}
