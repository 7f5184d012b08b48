/*
 * Pins down the parts of the document database that need no network: the JSON a DocumentWriter
 * builds, the address of a document, the readers of typed fields and the parsers for numbers and
 * Base64. Two ways of failing are kept apart: ParseDocumentObject and EntryNumber answer with
 * nothing, while the field readers and the Base64 decoder throw DocumentError.
 */
#include "online/database/DocumentDatabase.h"

#include <gtest/gtest.h>

namespace online {
namespace {

TEST(DocumentDatabaseTest, WrittenDocumentKeepsFieldOrderKindsAndNoWhitespace) {
  DocumentWriter writer;
  writer.Bytes("saveData", QByteArray("\x01\x02\xff", 3));
  // The 750 milliseconds are dropped, not rounded: 23:05:09.750 is written as 23:05:09Z.
  writer.Timestamp("uploadDate", QDateTime(QDate(2026, 12, 29), QTime(23, 5, 9, 750), Qt::UTC));
  // Goes out as a bare JSON number, though Integer32Value further down takes an integer only as
  // text; the two directions differ.
  writer.Integer("size", -240);
  writer.String("appMetaInfo", "v1 \"quoted\"");
  writer.String("empty", "");
  writer.Raw("gemStr", "stringValue", "ERROR");
  EXPECT_EQ(writer.ToJson(),
            R"({"fields":{"saveData":{"bytesValue":"AQL/"},"uploadDate":{"timestampValue":"2026-12-29T23:05:09Z"},)"
            R"("size":{"integerValue":-240},"appMetaInfo":{"stringValue":"v1 \"quoted\""},)"
            R"("empty":{"stringValue":""},"gemStr":{"stringValue":"ERROR"}}})");
}

TEST(DocumentDatabaseTest, AddressesEncodeEachSegment) {
  const QString base = "http://127.0.0.1:1/v1beta1/projects/p/databases/(default)/documents";
  EXPECT_EQ(DocumentAddress(base, "recovery", "E3KM-4QX"), base + "/recovery/E3KM-4QX");
  // The slash inside the id becomes %2F, so the dots before it stay part of one segment and cannot
  // lead to another collection.
  EXPECT_EQ(DocumentAddress(base, "save", "../notice/a b?"), base + "/save/..%2Fnotice%2Fa%20b%3F");
}

TEST(DocumentDatabaseTest, ReadersWalkFieldsInDocumentOrderAndCheckKinds) {
  const auto root = ParseDocumentObject(
      R"({"name":"x","fields":{"5":{"mapValue":{"fields":{"gem":{"integerValue":"500"}}}},)"
      R"("3":{"mapValue":{"fields":{"rice":{"integerValue":"-9223372036854775808"}}}},"note":{"stringValue":"hi"}}})");
  ASSERT_TRUE(root);
  const DocumentJson& fields = DocumentFields(*root);
  std::vector<std::string> names;
  for (const auto& [name, value] : fields.items())
    names.push_back(name);
  // A container that sorts its keys would give 3, 5, note here.
  EXPECT_EQ(names, (std::vector<std::string>{"5", "3", "note"}));
  EXPECT_EQ(Integer32Value(MapFields(fields["5"])["gem"]), 500);
  EXPECT_EQ(Integer64Value(MapFields(fields["3"])["rice"]), INT64_MIN);
  EXPECT_EQ(StringValue(fields["note"]), "hi");

  const auto bad = [](const char* json) { return *ParseDocumentObject(json); };
  EXPECT_THROW(Integer32Value(bad(R"({"integerValue":500})")), DocumentError);  // a number, not a text
  // One past INT32_MAX (2147483647), so it must throw rather than wrap to a negative number.
  EXPECT_THROW(Integer32Value(bad(R"({"integerValue":"2147483648"})")), DocumentError);
  EXPECT_THROW(Integer64Value(bad(R"({"integerValue":"12x"})")), DocumentError);
  EXPECT_THROW(StringValue(bad(R"({"stringValue":3})")), DocumentError);
  EXPECT_THROW(MapFields(bad(R"({"mapValue":[]})")), DocumentError);
  EXPECT_THROW(DocumentFields(bad(R"({"error":{"code":404}})")), DocumentError);
  EXPECT_THROW(StringValue(DocumentJson::array()), DocumentError);
  EXPECT_FALSE(ParseDocumentObject("[1,2]"));
  EXPECT_FALSE(ParseDocumentObject("<html>"));
  EXPECT_FALSE(ParseDocumentObject(""));
}

TEST(DocumentDatabaseTest, NumbersAndBase64AreStrict) {
  EXPECT_EQ(EntryNumber(" -7 "), -7);
  EXPECT_EQ(EntryNumber("+12"), 12);
  EXPECT_FALSE(EntryNumber("note"));
  EXPECT_FALSE(EntryNumber("1.5"));
  EXPECT_FALSE(EntryNumber(""));
  // Would fit 64 bits, so the refusal shows that the accepted range is narrower.
  EXPECT_FALSE(EntryNumber("99999999999"));
  EXPECT_EQ(DecodeBase64Strict("AQL/"), QByteArray("\x01\x02\xff", 3));
  EXPECT_EQ(DecodeBase64Strict(""), QByteArray());
  // Four characters carry three bytes; a group of three without padding is refused, not decoded to
  // the two bytes it could hold.
  EXPECT_THROW(DecodeBase64Strict("AQL"), DocumentError);
  EXPECT_THROW(DecodeBase64Strict("AQ*/"), DocumentError);
  EXPECT_THROW(DecodeBase64Strict(QString::fromUtf8("AQL\u00e9")), DocumentError);
}

}  // namespace
}  // namespace online
