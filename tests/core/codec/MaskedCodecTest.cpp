#include <gtest/gtest.h>

#include "core/codec/CodecTestSupport.h"
#include "core/tables/RewardType.h"

using codectest::Bytes;
using codectest::Hex;
using codectest::Read;
using codectest::Write;
using core::QelInt;
using core::QelLong;

// Masked words travel as a one-element array holding the word in its shortest integer form.
TEST(MaskedCodec, WordsTakeTheirShortestEncoding) {
  struct Case {
    int64_t word;
    Bytes intBytes;  // after the 0x91 array header
  };
  const Case cases[] = {
      {0, {0x00}},
      {127, {0x7f}},
      {128, {0xcc, 0x80}},
      {65535, {0xcd, 0xff, 0xff}},
      {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
      {-1, {0xff}},
      {-32, {0xe0}},
      {-33, {0xd0, 0xdf}},
      {-200, {0xd1, 0xff, 0x38}},
      {INT32_MIN, {0xd2, 0x80, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    Bytes expected{0x91};
    expected.insert(expected.end(), c.intBytes.begin(), c.intBytes.end());
    const auto q = QelInt::FromMasked(static_cast<int32_t>(c.word));
    EXPECT_EQ(Hex(Write(q)), Hex(expected)) << c.word;
    EXPECT_EQ(Read<QelInt>(expected).value, q.value);
    EXPECT_EQ(Read<QelLong>(expected).value, c.word);
  }
  Bytes big{0x91, 0xcf, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Hex(Write(QelLong::FromMasked(int64_t{1} << 40))), Hex(big));
  EXPECT_EQ(Hex(Write(QelLong::FromMasked(INT64_MIN))), Hex({0x91, 0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0}));
  // The plain value never appears: 7 is written as its masked word.
  EXPECT_NE(Write(QelInt(7)), (Bytes{0x91, 0x07}));
}

TEST(MaskedCodec, ReaderTakesElementZeroAndTreatsEmptyAsTheMask) {
  EXPECT_EQ(Read<QelInt>({0x93, 0x05, 0x06, 0x07}).value, 5);
  EXPECT_EQ(Read<QelInt>({0x90}).ToInt(), static_cast<int32_t>(core::masks::kInt));
  EXPECT_EQ(Read<core::QelUInt128>({0x90}).ToUInt128(),
            core::UInt128(core::masks::kUInt128Low, core::masks::kUInt128High));
  for (const Bytes& nil : {Bytes{0xc0}}) {
    try {
      Read<QelInt>(nil);
      FAIL() << "nil must not read as a masked value";
    } catch (const core::CodecError& e) {
      EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
    EXPECT_THROW(Read<QelLong>(nil), core::CodecError);
    EXPECT_THROW(Read<core::QelFloat>(nil), core::CodecError);
    EXPECT_THROW(Read<core::QelUInt128>(nil), core::CodecError);
    EXPECT_THROW(Read<core::UInt128>(nil), core::CodecError);
    EXPECT_THROW(Read<core::QelBigInteger>(nil), core::CodecError);
  }
  // A word too wide for the type is an error, not a silent truncation.
  EXPECT_THROW(Read<QelInt>({0x91, 0xce, 0x80, 0x00, 0x00, 0x00}), core::CodecError);
}

TEST(MaskedCodec, OtherFormsRoundTrip) {
  // UInt128 is [low, high]; QelUInt128 wraps its masked halves once more.
  EXPECT_EQ(Hex(Write(core::UInt128(1, 2))), Hex({0x92, 0x01, 0x02}));
  const auto q = core::QelUInt128::FromMasked(core::UInt128(300, 0));
  EXPECT_EQ(Hex(Write(q)), Hex({0x91, 0x92, 0xcd, 0x01, 0x2c, 0x00}));
  EXPECT_EQ(Read<core::QelUInt128>(Write(core::QelUInt128(core::UInt128::MaxValue()))).ToUInt128(),
            core::UInt128::MaxValue());

  // The same float always gives the same integer element, never a float.
  const Bytes f = Write(core::QelFloat(1.5f));
  EXPECT_EQ(f, Write(core::QelFloat(1.5f)));
  EXPECT_EQ(f[0], 0x91);
  EXPECT_FALSE(f[1] == 0xca || f[1] == 0xcb);
  EXPECT_EQ(Read<core::QelFloat>(f).ToFloat(), 1.5f);

  // Big integers: [bin of masked two's-complement bytes].
  const core::QelBigInteger b(core::BigInteger(-123456789));
  const Bytes bb = Write(b);
  EXPECT_EQ(bb[0], 0x91);
  EXPECT_EQ(bb[1], 0xc4);
  EXPECT_EQ(Read<core::QelBigInteger>(bb).ToBigInteger(), core::BigInteger(-123456789));

  // Masked texts: nil when absent, [bin] otherwise; the empty text is present.
  EXPECT_EQ(Hex(Write(core::QelString())), Hex({0xc0}));
  EXPECT_EQ(Hex(Write(core::QelString(""))), Hex({0x91, 0xc4, 0x00}));
  const core::QelString text("켈모");
  EXPECT_EQ(Read<core::QelString>(Write(text)), text);
  EXPECT_FALSE(Read<core::QelString>(Write(core::QelString())).HasValue());
  EXPECT_TRUE(Read<core::QelString>(Write(core::QelString(""))).HasValue());

  // Enumerations are one bare integer beside the one-element array of a masked int.
  EXPECT_EQ(Hex(Write(core::RewardType::Gem)), Hex({0x01}));
  EXPECT_EQ(Read<core::RewardType>({0x18}), core::RewardType::GatherAdrenaline);

  core::DummyData d;
  d.dummy0 = std::vector<std::vector<uint8_t>>{{1, 2}};
  EXPECT_EQ(Hex(Write(std::optional<core::DummyData>(d))), Hex({0x91, 0x91, 0xc4, 0x02, 0x01, 0x02}));
  EXPECT_EQ(Hex(Write(std::optional<core::DummyData>())), Hex({0xc0}));
  EXPECT_EQ(Read<std::optional<core::DummyData>>({0x91, 0x91, 0xc4, 0x02, 0x01, 0x02})->dummy0->at(0).size(), 2u);
}

TEST(MaskedValues, TextsCompareByBytesAndKeepAbsentApart) {
  EXPECT_EQ(core::QelString("a"), core::QelString("a"));
  EXPECT_NE(core::QelString(""), core::QelString());
  EXPECT_EQ(core::QelString(""), core::QelString(""));
  EXPECT_EQ(core::QelString("").ToText(), std::optional<std::string>(""));
  EXPECT_NE(core::QelString("ab"), core::QelString("abc"));
  EXPECT_EQ(core::QelUInt128(core::UInt128(12345)).ToString("n0"), "12,345");
  EXPECT_EQ(core::QelUInt128(core::UInt128(12345)).ToString("N0"), "12345");
  EXPECT_EQ(core::QelUInt128(core::UInt128(123)).ToString("n0"), "123");
  EXPECT_THROW(core::QelUInt128(core::UInt128::MaxValue()) + core::QelUInt128(core::UInt128::One()),
               core::OverflowError);
}
