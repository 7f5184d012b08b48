/*
 * Covers the mode in which a document stores a text as a number that points into a shared table.
 * Writing hands out numbers through a StringNumbering, and reading looks them up in a StringMap,
 * whose texts must be in the same order. Both objects keep state across calls: the numbering
 * remembers texts already seen, and the map counts the numbers it could not resolve.
 */
#include <gtest/gtest.h>

#include "core/codec/CodecTestSupport.h"
#include "support/LogCapture.h"

using codectest::Bytes;
using codectest::Read;
using codectest::Write;
using core::QelString;
using core::StringMode;

TEST(StringNumbers, EqualTextsShareANumberAndAbsentTakesNone) {
  core::StringNumbering numbering;
  const std::vector<QelString> texts{"a", QelString(), "b", "a", ""};
  const Bytes bytes = Write(texts, StringMode::StringNumber, &numbering);
  // After the header for five elements come 1 for "a", nil for the absent text, 2 for "b", 1 again
  // for "a" and 3 for the empty text, which counts as a real one.
  EXPECT_EQ(bytes, (Bytes{0x95, 0x01, 0xc0, 0x02, 0x01, 0x03}));
  // Fatal on mismatch, because the next line indexes the third text.
  ASSERT_EQ(numbering.Texts().size(), 3u);
  EXPECT_EQ(numbering.Texts()[2], QelString(""));

  // The string-table file holds the texts in number order as bare bins; the empty text is an empty bin.
  const Bytes table = Write(numbering.Texts(), StringMode::StringTable);
  EXPECT_EQ(table[0], 0x93);
  EXPECT_EQ((Bytes{table.end() - 2, table.end()}), (Bytes{0xc4, 0x00}));
}

TEST(StringNumbers, NumbersTakeOneToThreeBytesUpTo65535) {
  // Shared by all the writes below, so the n-th distinct text gets number n.
  core::StringNumbering numbering;
  std::vector<size_t> sizes;
  for (int n = 1; n <= 65535; ++n) {
    const Bytes b = Write(QelString(std::to_string(n)), StringMode::StringNumber, &numbering);
    // Samples both sides of each change in width: up to 127 the number is its own byte, up to 255
    // it follows a type byte, and beyond that it takes two bytes after one.
    if (n == 127 || n == 128 || n == 255 || n == 256 || n == 65535) sizes.push_back(b.size());
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 2, 3, 3}));
  try {
    Write(QelString("one too many"), StringMode::StringNumber, &numbering);
    FAIL() << "the 65,536th text must not get a number";
  } catch (const core::CodecError& e) {
    EXPECT_STREQ(e.what(), "String number exceeds 65,535");
  }
}

TEST(StringNumbers, ResolveAgainstTheSharedMap) {
  core::StringMap map;
  // Numbers start at 1, so number 3 is found at index 2.
  map.texts = std::make_shared<const std::vector<QelString>>(std::vector<QelString>{"first", "middle", "last"});
  const auto one = Read<QelString>({0x01}, StringMode::StringNumber, &map);
  EXPECT_EQ(one.ToString(), "first");
  EXPECT_EQ(one.MaskedBytes(), (*map.texts)[0].MaskedBytes());  // shared, not copied
  EXPECT_EQ(Read<QelString>({0x03}, StringMode::StringNumber, &map).ToString(), "last");
  EXPECT_FALSE(Read<QelString>({0xc0}, StringMode::StringNumber, &map).HasValue());
  // An absent text is not a failed lookup and leaves the count alone.
  EXPECT_EQ(map.errorStringCounter, 0);

  // 4 (one past the end), 0 and -5 do not resolve; each stands in with its count and is logged.
  kelmo::test::ExpectLog("not found on string map");
  EXPECT_EQ(Read<QelString>({0x04}, StringMode::StringNumber, &map).ToString(), "STRING NUMBER NOT FOUND [1]");
  EXPECT_EQ(Read<QelString>({0x00}, StringMode::StringNumber, &map).ToString(), "STRING NUMBER NOT FOUND [2]");
  // 0xfb is -5 in one byte. The count lives in the map, so it goes on rising over separate reads.
  EXPECT_EQ(Read<QelString>({0xfb}, StringMode::StringNumber, &map).ToString(), "STRING NUMBER NOT FOUND [3]");
}

TEST(StringNumbers, TheHundredthUnresolvedNumberFailsTheRead) {
  core::StringMap map;  // no table loaded: every number is unresolved
  kelmo::test::ExpectLog(
      "String number 7 not found on string map! KelmoStringTable.QelStringMap=, "
      "KelmoStringTable.QelStringMap.Length=-1");
  // An array header with a 16-bit length of 99, followed by 99 times the number 7.
  std::vector<uint8_t> doc{0xdc, 0x00, 99};
  doc.insert(doc.end(), 99, 0x07);
  const auto texts = Read<std::vector<QelString>>(doc, StringMode::StringNumber, &map);
  EXPECT_EQ(texts.back().ToString(), "STRING NUMBER NOT FOUND [99]");
  try {
    // The same map already stands at 99, so a single further number in a new document is enough to
    // fail.
    Read<QelString>({0x07}, StringMode::StringNumber, &map);
    FAIL() << "the 100th unresolved number must fail";
  } catch (const core::CodecError& e) {
    EXPECT_STREQ(e.what(), "Too many string number not found.");
  }
}
