/*
 * Checks the documents exchanged with support as plain data, with no running game or service. One
 * half builds what is sent: the incident JSON, the joined failure text and the device ids. The
 * other half searches received documents for a save to restore. Those searches have three outcomes
 * that callers must keep apart: the bytes found, nullopt for a well-formed document without a
 * usable save, and DocumentError for a document of the wrong shape.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

#include "online/support/ErrorReporter.h"

namespace {

using online::DocumentError;
using online::DocumentJson;

// The result is dereferenced unchecked, so the text must be one that ParseDocumentObject accepts.
// The refused documents below are therefore valid JSON with the wrong content.
DocumentJson Parse(const char* json) {
  return *online::ParseDocumentObject(QByteArray(json));
}

// One recovery entry as support staff write it.
std::string Entry(const char* number, const char* deviceId, const QByteArray& save) {
  // The save travels as Base64 inside a stringValue, not a bytesValue. The arguments are pasted in
  // unescaped, so they must not contain quotes or backslashes.
  return std::string("\"") + number + R"(": {"mapValue": {"fields": {"errorDeviceId": {"stringValue": ")" + deviceId +
         R"("}, "saveData": {"stringValue": ")" + save.toBase64().toStdString() + "\"}}}}";
}

DocumentJson Recovery(const std::vector<std::string>& entries) {
  // Joining the entries as text keeps them in the order given, on which the case with entry 7
  // ahead of entry 3 depends.
  std::string json = R"({"name": "recovery/E", "fields": {)";
  for (size_t i = 0; i < entries.size(); ++i)
    json += (i ? "," : "") + entries[i];
  return *online::ParseDocumentObject(QByteArray::fromStdString(json + "}}"));
}

TEST(SaveIncident, TheDocumentAlwaysHoldsTwelveFieldsInOrderWithoutWhitespace) {
  online::SaveIncidentContents contents;
  contents.saves[0] = QByteArray("newest save");
  // The 456 milliseconds are there to be dropped: the expected timestamp ends at 03Z.
  contents.uploadDate = QDateTime(QDate(2026, 12, 30), QTime(1, 2, 3, 456), Qt::UTC);
  contents.stackTraceMessage = QStringLiteral("a: b///c: d");
  contents.appMetaInfo = QStringLiteral("v1.0 [UNKNOWN]");
  contents.userId = QStringLiteral("ID: 123-004-005-007");
  const QString json = online::SaveIncidentJson(contents);

  const DocumentJson root = *online::ParseDocumentObject(json.toUtf8());
  // dump() without an indent writes compact JSON, so the texts match only if the original had no
  // extra whitespace either.
  EXPECT_EQ(json, QString::fromStdString(root.dump())) << "compact: no space or line break between members";
  std::vector<std::string> names;
  for (const auto& [name, value] : online::DocumentFields(root).items())
    names.push_back(name);
  // Comparing vectors checks order as well as presence. Only saves[0] was filled, so the other
  // seven save fields must appear although they are empty.
  EXPECT_EQ(names, (std::vector<std::string>{"saveData", "saveData1", "saveData2", "saveData3", "saveData4",
                                             "saveData5", "saveData6", "saveData7", "uploadDate", "stackTraceMessage",
                                             "appMetaInfo", "userId"}));
  const DocumentJson& fields = online::DocumentFields(root);
  EXPECT_EQ(online::BytesValue(fields["saveData"]), QByteArray("newest save"));
  EXPECT_EQ(fields["saveData7"], (DocumentJson{{"bytesValue", ""}})) << "a missing file is sent as no bytes";
  EXPECT_EQ(fields["uploadDate"], (DocumentJson{{"timestampValue", "2026-12-30T01:02:03Z"}})) << "whole seconds";
  EXPECT_EQ(online::StringValue(fields["userId"]), QStringLiteral("ID: 123-004-005-007"));
}

TEST(SaveIncident, FailuresAreJoinedWithTheirTypes) {
  const online::LoadExceptionList failures{std::make_exception_ptr(std::runtime_error("cut short")),
                                           std::make_exception_ptr(std::out_of_range("no such slot"))};
  EXPECT_EQ(online::StackTraceMessage(failures),
            QStringLiteral("std::runtime_error: cut short///std::out_of_range: no such slot"));
  EXPECT_EQ(online::StackTraceMessage({}), QString());
}

TEST(SaveIncident, ErrorDeviceIdsUseTheReadableAlphabet) {
  // The alphabet leaves out B, D, I, L, O, P, S and Z, and has only the digits 3, 4 and 6. One id
  // shows just six of these characters, hence the many draws.
  const QRegularExpression shape(QStringLiteral("^E[ACEFGHJKMNQRTUVWXY346]{3}-[ACEFGHJKMNQRTUVWXY346]{3}$"));
  for (int i = 0; i < 200; ++i)
    ASSERT_TRUE(shape.match(online::ErrorReporter::NewErrorPseudoId()).hasMatch());
}

TEST(RecoveryDocument, OnlyTheFirstEntryForThisDeviceWithBytesIsRestored) {
  const QByteArray mine("my board"), later("a later board"), theirs("someone else's board");
  struct Case {
    const char* what;
    DocumentJson document;
    std::optional<QByteArray> expected;
  };
  // An entry to be skipped carries other bytes than the expected ones, so picking it would show. A
  // field name with spaces around its number, " 2 ", still counts as an entry.
  const Case cases[] = {
      {"one entry for this device", Recovery({Entry("1", "EAAA-AAA", mine)}), mine},
      {"another device's entry is never restored", Recovery({Entry("1", "EBBB-BBB", theirs)}), std::nullopt},
      {"an empty save is passed over for a later one",
       Recovery({Entry("1", "EAAA-AAA", QByteArray()), Entry("2", "EAAA-AAA", later)}), later},
      {"of two entries for this device the first in document order wins",
       Recovery({Entry("7", "EAAA-AAA", mine), Entry("3", "EAAA-AAA", later)}), mine},
      {"fields that are not numbers are no entries",
       Recovery({Entry("note", "EAAA-AAA", theirs), Entry(" 2 ", "EAAA-AAA", mine)}), mine},
      {"an entry with its id after the save", Parse(R"({"fields": {"1": {"mapValue": {"fields": {
           "saveData": {"stringValue": "bXk="}, "errorDeviceId": {"stringValue": "EAAA-AAA"}}}}}})"),
       QByteArray("my")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(online::FindRecoverySave(c.document, QStringLiteral("EAAA-AAA")), c.expected) << c.what;
}

TEST(RecoveryDocument, DocumentsOfAnotherFormAreRefused) {
  for (const char* json : {
           R"({"error": {"code": 404, "status": "NOT_FOUND"}})",
           R"({"fields": {"1": {"stringValue": "no map"}}})",
           R"({"fields": {"1": {"mapValue": {"fields": {"saveData": {"bytesValue": "bXk="}}}}}})",
           R"({"fields": {"1": {"mapValue": {"fields": {"saveData": {"stringValue": "not base64!"}}}}}})",
           R"({"fields": {"1": {"mapValue": {"fields": {"errorDeviceId": {"stringValue": 5}}}}}})",
       }) {
    // Each text parses, so the refusal must come from the search itself, and as an exception
    // rather than as nullopt.
    EXPECT_THROW(online::FindRecoverySave(Parse(json), QStringLiteral("EAAA-AAA")), DocumentError) << json;
  }
}

TEST(UserSaveDocument, TheFirstNonEmptySaveInNameOrderIsTaken) {
  EXPECT_EQ(online::FindUserSave(Parse(R"({"fields": {
      "saveData2": {"bytesValue": "dHdv"}, "userId": {"stringValue": "ID"},
      "saveData": {"bytesValue": ""}, "saveData1": {}}})")),
            QByteArray("two"))
      << "saveData empty, saveData1 without a value, saveData2 holds 'two'";
  EXPECT_EQ(online::FindUserSave(Parse(R"({"fields": {"saveData3": {"stringValue": "dGhyZWU="}}})")),
            QByteArray("three"))
      << "Base64 as text when the field has no bytes";
  // Nothing to restore is an ordinary answer, nullopt. A document without fields or with bytes
  // that are not Base64 throws instead.
  EXPECT_EQ(online::FindUserSave(Parse(R"({"fields": {"saveData": {"bytesValue": ""}}})")), std::nullopt);
  EXPECT_THROW(online::FindUserSave(Parse(R"({"error": {}})")), DocumentError);
  EXPECT_THROW(online::FindUserSave(Parse(R"({"fields": {"saveData": {"bytesValue": "@@"}}})")), DocumentError);
}

}  // namespace
