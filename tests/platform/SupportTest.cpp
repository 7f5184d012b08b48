#include "PlatformTable.h"
#include "core/storage/KelmoFile.h"
#include "platform/local/LocalJavaBridge.h"
#include "platform/local/LocalStore.h"
#include "platform/support/PlatformLog.h"
#include "platform/support/PlatformReport.h"

using platform::PlatformReport;
namespace rp = core::runtime_platform;

namespace {

class SupportTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    texts.texts["platform_report_popup_title"] = "Report a bug";
    texts.texts["platform_report_subject"] = "Kelmo bug";
    texts.texts["platform_report_text"] = "Tell us what happened.";
    // The base teardown puts the earlier settings back, so the address does not reach the next
    // test.
    Settings([](platform::PlatformSettings& s) { s.supportMailAddress = "help@kelmo.example"; });
  }
  PlatformReport report;
};

TEST_F(SupportTest, TheReportGoesToTheConfiguredAddressWithTheGamesTexts) {
  Choose(rp::kLinuxDesktop);
  report.ReportBugByMailSaveFileOnUiThread();
  // The fake codec's save is "blob:game", which is the 9 bytes named at the end.
  EXPECT_EQ(dialog.message,
            "버그 메일을 보냅니다. 수신자: help@kelmo.example, 제목: Kelmo bug, 본문: Tell us what "
            "happened., 세이브데이터크기: 9 bytes");

  Choose(rp::kAndroid);
  report.ReportBugByMailSaveFileOnUiThread();
  // Exactly one call also proves that the desktop report before it did not go through the bridge.
  ASSERT_EQ(java.calls.size(), 1u);
  EXPECT_EQ(java.calls[0].args, (QVariantList{"Report a bug", "help@kelmo.example", "Kelmo bug",
                                              "Tell us what happened.", QByteArray("blob:game")}));
}

// Two failures end differently: a save that cannot be serialized stops the report, while a missing
// save helper lets it go with 0 bytes.
TEST_F(SupportTest, AReportThatCannotBeMadeIsLoggedAndTheGameGoesOn) {
  Choose(rp::kLinuxDesktop);
  codec.serializeThrows = true;
  kelmo::test::ExpectLog("PlatformReport: the newest save cannot be read");
  report.ReportBugByMailSaveFileOnUiThread();
  // Must be checked before the second report, which fills the dialog.
  EXPECT_TRUE(dialog.message.isEmpty());

  table.saveUtil = nullptr;
  kelmo::test::ExpectLog("the report goes without save data");
  report.ReportBugByMailSaveFileOnUiThread();
  EXPECT_TRUE(dialog.message.endsWith("세이브데이터크기: 0 bytes"));
}

TEST_F(SupportTest, TheLocalJavaSideWritesTheMailWithItsAttachment) {
  platform::LocalJavaBridge bridge;
  const QString reportClass = platform::PlatformSettings::Current().javaReportClass;
  bridge.CallStatic(reportClass, "ReportBugByMailSaveFileOnUiThread",
                    {"Report a bug", "help@kelmo.example", "켈모 버그", "본문", QByteArray("\x01\x02save")});
  const QByteArray mail =
      core::KelmoFile::ReadAllBytes(platform::LocalServicesFile(platform::LocalJavaBridge::kMailFile));
  EXPECT_TRUE(mail.startsWith("To: help@kelmo.example\r\n"));
  // The Korean subject is not ASCII, so the header carries its UTF-8 bytes as a base64 encoded
  // word.
  EXPECT_TRUE(mail.contains("Subject: =?UTF-8?B?" + QString("켈모 버그").toUtf8().toBase64() + "?="));
  EXPECT_TRUE(mail.contains(QByteArray("\x01\x02save").toBase64())) << "the save data rides along";

  // Three ways to fail: an unknown method, an argument that is not a byte array, and the outcome
  // set to Fail.
  EXPECT_THROW(bridge.CallStatic(reportClass, "NoSuchMethod", {}), platform::JavaBridgeError);
  EXPECT_THROW(bridge.CallStatic(reportClass, "SharePngByteArrayOnUiThread", {"not bytes"}), platform::JavaBridgeError);
  Settings([](platform::PlatformSettings& s) { s.localJavaBridge = platform::LocalOutcome::Fail; });
  EXPECT_THROW(bridge.CallStatic(reportClass, "SharePngByteArrayOnUiThread", {QByteArray("png")}),
               platform::JavaBridgeError);
  Settings([](platform::PlatformSettings& s) { s.localJavaBridge = platform::LocalOutcome::Stall; });
  // A stalled call returns without throwing but writes nothing. The missing file also proves that
  // the two failed picture calls left none behind.
  bridge.CallStatic(reportClass, "SharePngByteArrayOnUiThread", {QByteArray("png")});
  EXPECT_FALSE(core::KelmoFile::Exists(platform::LocalServicesFile(platform::LocalJavaBridge::kSharedPictureFile)));
}

TEST(PlatformLog, TheFormAndWhereItMayGo) {
  const auto form = platform::PlatformLog::Form("tables loaded", engine::Log::Level::Warning);
  QStringList fields;
  for (const auto& [field, value] : form)
    fields << field;
  // The order is part of the check, and the indexes 0, 2 and 5 below rely on it.
  EXPECT_EQ(fields, (QStringList{"localTimestamp", "stackTrace", "message", "deviceModel", "isEditor", "logType",
                                 "applicationVersion"}));
  EXPECT_EQ(form[2].second, "tables loaded");
  EXPECT_EQ(form[5].second, "Warning");
  // Matches for example 2024-06-11 08:30:00.000 +09:00, with milliseconds and a signed offset.
  EXPECT_TRUE(
      QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d\d:\d\d$)").match(form[0].second).hasMatch())
      << form[0].second.toStdString();

  // Plain http is accepted for this computer only, a remote host needs https, and ftp is refused
  // even for the loopback address.
  const std::pair<const char*, bool> addresses[] = {
      {"https://logs.kelmo.example/in", true}, {"http://127.0.0.1:8300/in", true}, {"http://localhost/in", true},
      {"http://logs.kelmo.example/in", false}, {"ftp://127.0.0.1/in", false},      {"", false}};
  for (const auto& [address, allowed] : addresses)
    EXPECT_EQ(platform::PlatformLog::MaySendTo(address), allowed) << address;
}

}  // namespace
