// The cloud blob's entries and its account summary: what survives the round trip, and what a blob
// from elsewhere must hold before the game compares or applies it.

#include <gtest/gtest.h>

#include "core/numbers/UInt128.h"
#include "save/cloud/CloudBlob.h"
#include "support/LogCapture.h"

namespace {

using namespace save::cloud;
using Entries = platform::IPlatformSaveUtil::Entries;

// Builds blobs out of literal bytes and encoded integers, sends them through EncodeBlob and
// DecodeBlob, and reads the account summary back with MetadataOf. IsValid, the two rollback checks
// and the file name check are then tried on values made by hand. The tests share no state, so they
// can run in any order.
QByteArray Hex(const char* hex) {
  return QByteArray::fromHex(hex);
}

// Takes raw bytes for each value, so a test can spoil one of them while the others stay well
// formed.
BlobEntries Summary(QByteArray level, QByteArray exp, QByteArray gem, QByteArray rice, QByteArray date) {
  return {{"save.dat", "file"},   {ACCOUNT_LEVEL_KEY, level},    {ACCOUNT_LEVEL_EXP_KEY, exp},
          {ACCOUNT_GEM_KEY, gem}, {ACCOUNT_RICE_RATE_KEY, rice}, {SAVE_DATE_KEY, date}};
}

TEST(CloudBlob, EntriesSurviveTheRoundTripByteForByte) {
  // The explicit length is needed because the data starts with a zero byte; without it the array
  // would end there and be empty.
  const QByteArray binary("\x00\xff\x80\x01", 4);
  const BlobEntries entries = {{"save.dat", binary}, {"notes.txt", QByteArray()}, {"__accountLevel", EncodeInt32(7)}};
  const auto decoded = DecodeBlob(EncodeBlob(entries));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, (Entries{{"save.dat", binary}, {"notes.txt", {}}, {"__accountLevel", EncodeInt32(7)}}));
}

TEST(CloudBlob, NothingComesOfBytesThatAreNoBlob) {
  EXPECT_FALSE(DecodeBlob(QByteArray()));
  kelmo::test::ExpectLog("Cloud blob");
  EXPECT_FALSE(DecodeBlob(QByteArray("not a blob at all")));
  const QByteArray blob = EncodeBlob({{"save.dat", "x"}});
  EXPECT_FALSE(DecodeBlob(blob.left(blob.size() - 3))) << "a cut blob";
}

TEST(CloudBlob, AmountsTakeTheFewestBytesThatKeepTheSign) {
  EXPECT_EQ(EncodeAmount(core::UInt128(0)), Hex("00"));
  // Bytes run from the lowest up. 128 fits in the single byte 80, but its top bit would read as a
  // minus sign, so a zero byte follows.
  EXPECT_EQ(EncodeAmount(core::UInt128(128)), Hex("8000"));
  EXPECT_EQ(EncodeAmount(core::UInt128(0, 1)), Hex("000000000000000001"));
  // Sixteen ff bytes plus the sign byte make 17, the longest form an amount can take.
  EXPECT_EQ(EncodeAmount(core::UInt128::MaxValue()), Hex("ffffffffffffffffffffffffffffffff00"));
  EXPECT_EQ(EncodeInt32(-1), Hex("ffffffff"));
  EXPECT_EQ(EncodeInt64(258), Hex("0201000000000000"));
}

TEST(CloudBlob, TheSummaryReadsBackAndMalformedValuesMakeItUnreadable) {
  const auto good = MetadataOf(
      *DecodeBlob(EncodeBlob(Summary(EncodeInt32(12), EncodeInt32(1), EncodeAmount(core::UInt128::MaxValue()),
                                     EncodeAmount(core::UInt128(128)), EncodeInt64(99)))));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->level, 12);
  EXPECT_EQ(good->gem, core::UInt128::MaxValue());
  EXPECT_EQ(good->riceRate, core::UInt128(128));
  EXPECT_EQ(good->saveDate, 99);
  EXPECT_TRUE(IsValid(*good));

  struct Case {
    const char* what;
    BlobEntries entries;
  };
  const QByteArray i32 = EncodeInt32(1), i64 = EncodeInt64(1), amount = EncodeAmount(core::UInt128(5));
  // Each row spoils one value. 2^128 also takes 17 bytes, like the largest amount, so a length
  // check alone would let it through; ff reads as -1; eighteen zero bytes are refused although
  // their value is zero.
  const Case malformed[] = {
      {"a short level", Summary(Hex("0100"), i32, amount, amount, i64)},
      {"a long level exp", Summary(i32, Hex("0100000000"), amount, amount, i64)},
      {"a short date", Summary(i32, i32, amount, amount, Hex("01000000"))},
      {"gems of 2^128", Summary(i32, i32, Hex("0000000000000000000000000000000001"), amount, i64)},
      {"negative gems", Summary(i32, i32, Hex("ff"), amount, i64)},
      {"an empty rice rate", Summary(i32, i32, amount, QByteArray(), i64)},
      {"a rice rate of 18 bytes", Summary(i32, i32, amount, QByteArray(18, '\0'), i64)},
  };
  for (const Case& c : malformed)
    EXPECT_FALSE(MetadataOf(*DecodeBlob(EncodeBlob(c.entries)))) << c.what;

  // Missing keys read -1; only the level, level exp and date make a summary valid.
  const auto noDate = MetadataOf(Entries{{ACCOUNT_LEVEL_KEY, i32}, {ACCOUNT_LEVEL_EXP_KEY, i32}});
  ASSERT_TRUE(noDate);
  EXPECT_FALSE(IsValid(*noDate));
}

TEST(CloudBlob, RollbacksCompareEachValueOnItsOwn) {
  const CloudMetadata current{5, 1, core::UInt128(100), core::UInt128(10), 0};
  struct Case {
    const char* what;
    CloudMetadata cloud;
    bool loadLoses, saveLoses;
  };
  // Loading loses when the cloud is lower in some value, saving when it is higher. With level 6
  // against 5 but gems 50 against 100, both lose.
  const Case cases[] = {
      {"the same", current, false, false},
      {"cloud ahead everywhere", {6, 2, core::UInt128(200), core::UInt128(20), 0}, false, true},
      {"cloud behind everywhere", {4, 1, core::UInt128(50), core::UInt128(5), 0}, true, false},
      {"higher level, fewer gems", {6, 1, core::UInt128(50), core::UInt128(10), 0}, true, true},
      {"only a higher rice rate", {5, 1, core::UInt128(100), core::UInt128(11), 0}, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLoadRollback(c.cloud, current), c.loadLoses) << c.what;
    EXPECT_EQ(IsSaveRollback(c.cloud, current), c.saveLoses) << c.what;
  }
}

TEST(CloudBlob, OnlyPlainFileNamesAreWritten) {
  for (const char* name : {"save.dat", "__saveDate", "extra.bin"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  // Either kind of slash is refused on whatever system runs the test, as are the dot names, which
  // stand for folders.
  for (const char* name : {"", ".", "..", "../save.dat", "a/b", "a\\b", "/etc/passwd"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
