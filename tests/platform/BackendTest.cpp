/*
 * Calls the back-end classes directly, without the choice by platform, and checks which operations
 * work, which only log and which raise NotImplementedError. The back-ends reach their services
 * through the global PlatformInterface::Instance, which the fixture points at its own table before
 * a test and clears afterwards. One list of named calls drives the console test through the
 * interface. The last test needs no table and covers how ServiceRef treats the lifetime of what it
 * refers to.
 */
#include <functional>

#include "PlatformFakes.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/StorageFixture.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformLogger.h"
#include "platform/services/ServiceRef.h"

using platform::IPlatformBase;
using platform::NotImplementedError;
using platform::PlatformInterface;

namespace {

class BackendTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    // Only the progress message and the logger are wired here, so a test in this fixture can rely
    // on no other service of the table.
    table.progressMessage = &progress;
    table.logger = &logger;
    PlatformInterface::Instance = &table;
  }
  void TearDown() override {
    // The global pointer refers to a member of this fixture and must be cleared before that member
    // is destroyed.
    PlatformInterface::Instance = nullptr;
    StorageFixture::TearDown();
  }

  PlatformInterface table;
  FakeProgressMessage progress;
  FakeLogger logger;
};

// Calls every operation of the back-end interface once with harmless arguments.
std::vector<std::pair<const char*, std::function<void(IPlatformBase&)>>> EveryOperation() {
  // Each name is also part of the expected error text, so it must match the method's spelling
  // exactly.
  return {
      {"PreAuthenticate", [](IPlatformBase& b) { b.PreAuthenticate(); }},
      {"Login", [](IPlatformBase& b) { b.Login([](bool, const QString&) {}); }},
      {"Logout", [](IPlatformBase& b) { b.Logout(); }},
      {"CheckLoadSavePrecondition", [](IPlatformBase& b) { b.CheckLoadSavePrecondition("m", {}, {}); }},
      {"GetCloudLastSavedMetadataAsync",
       [](IPlatformBase& b) { b.GetCloudLastSavedMetadataAsync([](const platform::CloudPeek&) {}); }},
      {"ExecuteCloudLoad", [](IPlatformBase& b) { b.ExecuteCloudLoad(); }},
      {"ExecuteCloudSave", [](IPlatformBase& b) { b.ExecuteCloudSave(); }},
      {"Report", [](IPlatformBase& b) { b.Report("t", "m", "s", "x", {}); }},
      {"ShareScreenshot", [](IPlatformBase& b) { b.ShareScreenshot({}); }},
      {"RegisterAllNotifications", [](IPlatformBase& b) { b.RegisterAllNotifications("t", "b", "i", 9); }},
      {"RegisterSingleNotification", [](IPlatformBase& b) { b.RegisterSingleNotification("t", "b", 1000, "i"); }},
      {"ClearAllNotifications", [](IPlatformBase& b) { b.ClearAllNotifications(); }},
      {"OnCloudSaveResult", [](IPlatformBase& b) { b.OnCloudSaveResult("ok"); }},
      {"OnCloudLoadResult", [](IPlatformBase& b) { b.OnCloudLoadResult("ok", {}); }},
      {"RequestUserReview", [](IPlatformBase& b) { b.RequestUserReview(); }},
      {"GetAccountTypeText", [](IPlatformBase& b) { b.GetAccountTypeText(); }},
  };
}

TEST_F(BackendTest, ConsoleRaisesNotImplementedEverywhere) {
  platform::PlatformSwitch console;
  const auto operations = EveryOperation();
  // Guards against a row being lost from the list. A new interface method is not noticed by
  // itself: it needs a row there and a higher number here.
  EXPECT_EQ(operations.size(), 16u);
  for (const auto& [name, call] : operations) {
    try {
      call(console);
      // ADD_FAILURE does not stop the test, so one run names each operation that returned
      // normally.
      ADD_FAILURE() << name << " did not raise";
    } catch (const NotImplementedError& e) {
      // For the row "Login" the expected text is "PlatformSwitch.Login is not implemented."
      EXPECT_EQ(std::string(e.what()), std::string("PlatformSwitch.") + name + " is not implemented.");
    }
  }
  // LoginFailedLastTime is not in the list, so it gets its own check; the cast discards the unused
  // result.
  EXPECT_THROW((void)console.LoginFailedLastTime(), NotImplementedError);
}

TEST_F(BackendTest, DesktopSignInFailsAtOnceAndTheCloudNeedsNoAccount) {
  platform::PlatformDesktop desktop;
  int answers = 0;
  desktop.Login([&](bool success, const QString& reason) {
    ++answers;
    EXPECT_FALSE(success);
    EXPECT_EQ(reason, "Not supported platform");
  });
  // The count is read straight after the call, so the desktop has to answer within Login itself.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(desktop.LoginFailedLastTime());

  bool actionRan = false;
  EXPECT_TRUE(desktop.CheckLoadSavePrecondition(
      "Saving...", [&] { actionRan = true; }, [&] { actionRan = true; }));
  // An empty message still passes the precondition but opens no progress, which is why the list
  // below holds only "Saving...".
  EXPECT_TRUE(desktop.CheckLoadSavePrecondition(
      "", [&] { actionRan = true; }, [&] { actionRan = true; }));
  EXPECT_FALSE(actionRan);
  EXPECT_EQ(progress.opened, QStringList{"Saving..."});

  EXPECT_EQ(desktop.GetAccountTypeText(), "platform_account_editor");
  EXPECT_THROW(desktop.OnCloudSaveResult("ok"), NotImplementedError);
  EXPECT_THROW(desktop.OnCloudLoadResult("ok", {}), NotImplementedError);
}

TEST_F(BackendTest, DesktopPeekAnswersTheLocalCloudFileOrNothing) {
  platform::PlatformEditor editor;
  std::vector<platform::CloudPeek> answers;
  const auto peek = [&] {
    editor.GetCloudLastSavedMetadataAsync([&](const platform::CloudPeek& found) { answers.push_back(found); });
  };
  // The first look happens before the file exists and must answer Empty; the second finds the file
  // written in between.
  peek();
  // The length is given because the data contains a zero byte: four letters, the zero and "x" make
  // 6. Without it the array would end after "blob", and the test would miss a read that stops at
  // the zero.
  core::KelmoFile::WriteAllBytes(platform::LocalFilePlatform::RemoteSaveFileForEditor(), QByteArray("blob\0x", 6));
  peek();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].kind, platform::CloudPeek::Kind::Empty);
  EXPECT_EQ(answers[1].kind, platform::CloudPeek::Kind::Found);
  EXPECT_EQ(answers[1].blob, QByteArray("blob\0x", 6));
  EXPECT_EQ(progress.opened, (QStringList{"platform_check_last_saved", "platform_check_last_saved"}));
  EXPECT_EQ(platform::LocalFilePlatform::RemoteSaveFileForEditor(), DataFile("default-remote-save"));
}

TEST_F(BackendTest, DesktopNotificationsAndLogoutOnlyWriteDiagnosticLines) {
  platform::PlatformDesktop desktop;
  desktop.RegisterAllNotifications("Rice", "is ready", "icon", 21);
  desktop.RegisterSingleNotification("Rice", "soon", 5000, "icon");
  desktop.ClearAllNotifications();
  desktop.Logout();
  EXPECT_EQ(logger.lines.size(), 4);
  // The desktop object was created before this swap. The fake staying at 4 lines shows that the
  // logger is taken from the table at each call and not remembered.
  table.logger = std::make_shared<platform::PlatformLogger>();
  desktop.Logout();
  EXPECT_EQ(logger.lines.size(), 4);
}

TEST_F(BackendTest, AndroidLogoutSwitchesOffSignInAtStart) {
  platform::PlatformAndroid android;
  EXPECT_FALSE(android.LoginFailedLastTime());
  // The flag is read from the preferences on each query, so the existing object sees the change at
  // once.
  core::KelmoPlayerPrefs::SetInt(platform::PlatformAndroid::kLoginFailedFlagKey, 1);
  EXPECT_TRUE(android.LoginFailedLastTime());

  // A failed sign-in alone does not switch off sign-in at start; the Logout that follows does.
  EXPECT_FALSE(platform::Platform::DisableLoginOnStart());
  android.Logout();
  EXPECT_TRUE(platform::Platform::DisableLoginOnStart());
  EXPECT_EQ(android.GetAccountTypeText(), "platform_account_google");
  EXPECT_THROW(android.OnCloudLoadResult("ok", {}), NotImplementedError);

  platform::PlatformIos ios;
  // The Android flag is still 1 here, so a false answer shows that iOS keeps its flag under a key
  // of its own.
  EXPECT_FALSE(ios.LoginFailedLastTime());
  EXPECT_EQ(ios.GetAccountTypeText(), "platform_account_game_center");
}

TEST(ServiceRef, WatchesComponentsKeepsSharedServicesAndBorrowsTheRest) {
  auto component = std::make_unique<platform::PlatformDesktop>();
  platform::ServiceRef<IPlatformBase> watched = component.get();
  EXPECT_EQ(watched.get(), component.get());
  // The component is destroyed while the reference exists; the reference must then test as empty
  // instead of holding a dangling pointer.
  component.reset();
  EXPECT_FALSE(watched);

  std::weak_ptr<platform::PlatformLogger> weak;
  {
    auto shared = std::make_shared<platform::PlatformLogger>();
    weak = shared;
    platform::ServiceRef<platform::IPlatformLogger> kept = shared;
    // With the local pointer released, the reference is the only owner left, so the logger lives
    // exactly until the inner block ends.
    shared.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_TRUE(kept);
  }
  EXPECT_TRUE(weak.expired());

  FakeLogger plain;
  // A plain pointer to an object that is neither a component nor shared gives no ownership, so the
  // object must outlive the reference. Here it does, being declared first.
  platform::ServiceRef<platform::IPlatformLogger> borrowed = &plain;
  EXPECT_EQ(borrowed.get(), &plain);
}

}  // namespace
