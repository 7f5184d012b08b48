/*
 * Covers the iOS back-end, where sign-in and cloud answers arrive later than the request. The
 * tests move time with Step and Advance, and pass answers in through the fake games service, the
 * callback handler or a local cloud plug-in. Load results come through one handler method for both
 * looks and loads, so a pending look decides how an answer is treated. Sign-in results are also
 * kept as flags in the preferences, which the tests read back through Flag.
 */
#include "PlatformTable.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "platform/local/LocalCloudPlugin.h"
#include "platform/local/LocalShareSheet.h"

using platform::CloudPeek;
using platform::PlatformIos;
using Kind = FakeConfirmPopup::Kind;
namespace rp = core::runtime_platform;

namespace {

// The default of -1 distinguishes a key that was never written from one written as 0.
int Flag(const char* key) {
  return core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(key), -1);
}

class IosTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    backend = Choose(rp::kIPhone);
    handler.Register();
    Step();
  }
  // Signs in through the back-end and answers as the service would, or not at all.
  std::vector<std::pair<bool, QString>> SignIn(std::optional<std::pair<bool, QString>> serviceAnswer, double waitSec) {
    std::vector<std::pair<bool, QString>> answers;
    // The handler refers to a local of this helper, so an answer arriving after the return must be
    // dropped by the back-end and never reach it.
    ios.Login([&answers](bool ok, const QString& reason) { answers.emplace_back(ok, reason); });
    Step();  // the request reaches the service through the main thread's queue
    if (serviceAnswer) games.AnswerSignIn(serviceAnswer->first, serviceAnswer->second);
    // The wait comes after the service's answer, so with both present the answer is first and the
    // time-out second.
    Advance(waitSec);
    return answers;
  }
  platform::IPlatformBase* backend = nullptr;
  platform::PlatformCallbackHandler handler;
};

TEST_F(IosTest, ASignInSlowerThanEightSecondsIsATimeOutAndItsLateAnswerIsDropped) {
  // 8.1 seconds without an answer is just past the limit of eight, so the only result is the
  // time-out.
  auto answers = SignIn(std::nullopt, 8.1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(false, QStringLiteral("TIMEOUT")));
  EXPECT_EQ(Flag(PlatformIos::kLoginFailedFlagKey), 1);
  EXPECT_EQ(Flag(PlatformIos::kLoginDisabledFlagKey), -1) << "left alone";
  games.AnswerSignIn(true);
  EXPECT_EQ(answers.size(), 1u);

  // The service answers at once and 9 seconds follow, so the limit passes after the success; the
  // list must still hold one entry.
  answers = SignIn(std::make_pair(true, QString()), 9);
  EXPECT_EQ(answers, (std::vector{std::make_pair(true, QString())})) << "the time-out that follows is dropped";
  // A success writes both flags: this one goes from 1 back to 0, and the disabled one from unset
  // to 0.
  EXPECT_EQ(Flag(PlatformIos::kLoginFailedFlagKey), 0);
  EXPECT_EQ(Flag(PlatformIos::kLoginDisabledFlagKey), 0);
}

TEST_F(IosTest, SignInSwitchedOffOnTheDeviceAsksForTheDeviceSettingsUntilASignInSucceeds) {
  // Unlike the time-out in the test before, a refusal with this reason sets the disabled flag,
  // which changes the dialog of the precondition below.
  SignIn(std::make_pair(false, QStringLiteral("The user canceled; sign-in is disabled")), 0.1);
  EXPECT_EQ(Flag(PlatformIos::kLoginDisabledFlagKey), 1);
  EXPECT_FALSE(backend->CheckLoadSavePrecondition(
      "Loading...", [] {}, [] {}));
  EXPECT_EQ(dialog.kind, Kind::OneButton) << "no question: only the device's settings can help";
  EXPECT_EQ(dialog.message, "platform_game_center_login_required_popup");

  SignIn(std::make_pair(true, QString()), 0.1);
  EXPECT_EQ(Flag(PlatformIos::kLoginDisabledFlagKey), 0);
  EXPECT_TRUE(backend->CheckLoadSavePrecondition(
      "Loading...", [] {}, [] {}));
  EXPECT_EQ(progress.opened.back(), "Loading...");
}

TEST_F(IosTest, ThePlugInsErrorAnswerShowsTheWholeMessageAndKeepsTheLookWaiting) {
  games.authenticated = true;
  bool answered = false;
  backend->GetCloudLastSavedMetadataAsync([&](const CloudPeek&) { answered = true; });
  kelmo::test::ExpectLog("*****ERROR***** no iCloud account");
  handler.OnIosLoadResult("*****ERROR***** no iCloud account");
  EXPECT_EQ(dialog.message, "platform_cloud_load_fail\n\n*****ERROR***** no iCloud account");
  EXPECT_FALSE(answered);
  // An error answer shows the dialog but does not use up the waiting look, so the handler passed
  // above has not been called.
  EXPECT_TRUE(ios.HasPendingPeek());
}

TEST_F(IosTest, DataThatIsNotBase64IsNothingToALookAndCorruptToALoad) {
  games.authenticated = true;
  std::vector<CloudPeek> answers;
  backend->GetCloudLastSavedMetadataAsync([&](const CloudPeek& peek) { answers.push_back(peek); });
  // The look is waiting when the text arrives, so it takes the answer: undecodable data becomes
  // Empty and no error is shown.
  handler.OnIosLoadResult("not base64 !!");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].kind, CloudPeek::Kind::Empty);
  EXPECT_FALSE(ios.HasPendingPeek());

  backend->ExecuteCloudLoad();
  kelmo::test::ExpectLog("OnCloudLoadResult: Cloud save data corrupted");
  // The same text arrives with no look waiting, so it goes to the load, which reports it as
  // corrupted and applies nothing.
  handler.OnIosLoadResult("not base64 !!");
  EXPECT_EQ(dialog.message, "OnCloudLoadResult: Cloud save data corrupted");
  EXPECT_TRUE(codec.applied.empty());
}

TEST_F(IosTest, ARefusedSaveShowsTheReasonAndWritesNoFailureEntry) {
  kelmo::test::ExpectLog("platform_cloud_save_fail\n\nquota exceeded");
  // The text is not a success answer, so it is shown after the general message as the reason.
  handler.OnIosSaveResult("quota exceeded");
  EXPECT_EQ(dialog.message, "platform_cloud_save_fail\n\nquota exceeded");
  EXPECT_TRUE(playLog.entries.isEmpty());
}

TEST_F(IosTest, ThroughTheLocalCloudPlugInASavedBlobComesBackToTheNextLook) {
  platform::LocalCloudPlugin plugin;
  // The plug-in is in use only while this scope object lives. It is declared after the plug-in and
  // so is destroyed before it.
  platform::Sdk::Scope withPlugin({.cloudPlugin = &plugin});
  plugin.SetReceiver(&handler);
  games.authenticated = true;
  std::vector<CloudPeek> answers;
  backend->GetCloudLastSavedMetadataAsync([&](const CloudPeek& peek) { answers.push_back(peek); });
  // The plug-in answers after some time, so each request here needs an Advance before its result
  // is checked.
  Advance(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].kind, CloudPeek::Kind::Empty) << "an empty cloud";

  backend->ExecuteCloudSave();
  EXPECT_EQ(progress.opened.back(), "platform_saving");
  Advance(1);
  EXPECT_EQ(dialog.message, "platform_saved_popup");
  EXPECT_EQ(playLog.entries, QStringList{"4010/0/0"});

  backend->GetCloudLastSavedMetadataAsync([&](const CloudPeek& peek) { answers.push_back(peek); });
  Advance(1);
  ASSERT_EQ(answers.size(), 2u);
  // The blob written by the save returns unchanged, although the handler expects Base64 text in
  // between.
  EXPECT_EQ(answers[1].blob, "blob:game");

  backend->ExecuteCloudLoad();
  Advance(1);
  ASSERT_EQ(codec.applied.size(), 1u);
  EXPECT_EQ(codec.applied[0].at("save.dat"), "game");
}

TEST_F(IosTest, AReportLeavesTheBlobInAFileAndAScreenshotGoesToTheShareSheet) {
  backend->Report("t", "m", "s", "x", "blob:report");
  EXPECT_EQ(core::KelmoFile::ReadAllBytes(DataFile("report-save-data")), "blob:report");
  EXPECT_TRUE(dialog.message.isEmpty()) << "nothing else";

  platform::LocalShareSheet sheet;
  // Designated initialisation sets only the share sheet in this scope, and the sheet outlives it
  // by being declared first.
  platform::Sdk::Scope withSheet({.shareSheet = &sheet});
  backend->ShareScreenshot("png bytes");
  // The sheet receives a path and not the bytes, so the picture has to be written to that file,
  // which the next check reads.
  EXPECT_EQ(sheet.LastSharedPath(), DataFile("screenshot-share.png"));
  EXPECT_EQ(core::KelmoFile::ReadAllBytes(DataFile("screenshot-share.png")), "png bytes");
}

}  // namespace
