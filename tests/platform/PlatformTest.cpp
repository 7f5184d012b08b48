/*
 * Checks how a back-end is picked and what the facade does with it. The pure choice is tested
 * first as a table of cases; the scene fixture then registers real facades on a stepped loop and
 * reads the published back-end through the static Instance. The remaining tests cover the facade's
 * stored login flag and its text lookup, which need the fakes in the service table. Each choice
 * sets the platform code and editor flag before the facade is registered and stepped.
 */
#include <memory>

#include <QtCore/QFile>

#include "PlatformFakes.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/KelmoPlayerPrefsDesktop.h"
#include "core/storage/StorageFixture.h"
#include "engine/Loop.h"
#include "platform/backend/BackendChoice.h"
#include "platform/backend/Platform.h"
#include "support/LogCapture.h"

using platform::BackendKind;
using platform::IPlatformBase;
using platform::Platform;
using platform::PlatformInterface;
namespace rp = core::runtime_platform;

namespace {

// The editor flag wins over the code, even over code 0, which alone selects nothing. Three desktop
// codes share one back-end.
TEST(ChooseBackend, EditorFirstThenTheRuntimePlatformCode) {
  struct Case {
    bool editor;
    int code;
    // Empty means that no back-end fits the code; falling back to the editor is left to the
    // facade.
    std::optional<BackendKind> kind;
  };
  const Case cases[] = {
      {true, rp::kAndroid, BackendKind::Editor},
      {true, rp::kConsole, BackendKind::Editor},
      {true, 0, BackendKind::Editor},
      {false, rp::kAndroid, BackendKind::Android},
      {false, rp::kIPhone, BackendKind::Ios},
      {false, rp::kConsole, BackendKind::Switch},
      {false, rp::kMacDesktop, BackendKind::Desktop},
      {false, rp::kWindowsDesktop, BackendKind::Desktop},
      {false, rp::kLinuxDesktop, BackendKind::Desktop},
      {false, 0, std::nullopt},
      {false, 17, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ChooseBackend(c.editor, c.code), c.kind) << "editor " << c.editor << ", code " << c.code;
  }
}

// A scene's platform objects: the service table and the five back-ends, stepped by a loop.
class PlatformScene : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    table.textHelper = &texts;
    table.logger = &logger;
    PlatformInterface::Instance = &table;
  }
  // The table is a member of this fixture, so the static pointer must be cleared before the
  // fixture is destroyed.
  void TearDown() override {
    PlatformInterface::Instance = nullptr;
    StorageFixture::TearDown();
  }

  // Starts a facade as a scene does and answers the back-end it chose.
  IPlatformBase* Choose(int code, bool inEditor) {
    core::KelmoApplication::SetRuntimePlatform(code);
    core::KelmoApplication::SetIsEditor(inEditor);
    // Earlier facades stay alive in the vector, so a new one has to take over Instance while the
    // old ones still exist.
    facades.push_back(std::make_unique<Platform>());
    Platform& facade = *facades.back();
    facade.platformEditor = &editor;
    facade.platformAndroid = &android;
    facade.platformIos = &ios;
    facade.platformSwitch = &console;
    facade.platformDesktop = &desktop;
    facade.platformInterface = &table;
    facade.Register();
    loop.Step(1.0 / 60);
    return Platform::Instance();
  }

  engine::Loop loop;
  PlatformInterface table;
  platform::PlatformEditor editor;
  platform::PlatformAndroid android;
  platform::PlatformIos ios;
  platform::PlatformSwitch console;
  platform::PlatformDesktop desktop;
  std::vector<std::unique_ptr<Platform>> facades;
  FakeTextHelper texts;
  FakeLogger logger;
};

// Six facades start one after another in one scene, so each line also proves that the previous
// choice was replaced. The last repeats the Android code with the editor flag set and must give
// the editor.
TEST_F(PlatformScene, FacadePublishesTheBackEndOfTheRuntimePlatform) {
  EXPECT_EQ(Choose(rp::kAndroid, false), &android);
  EXPECT_EQ(Choose(rp::kIPhone, false), &ios);
  EXPECT_EQ(Choose(rp::kConsole, false), &console);
  EXPECT_EQ(Choose(rp::kLinuxDesktop, false), &desktop);
  EXPECT_EQ(Choose(rp::kWindowsDesktop, false), &desktop);
  EXPECT_EQ(Choose(rp::kAndroid, true), &editor);
}

TEST_F(PlatformScene, UnknownPlatformIsLoggedAndTheEditorBackEndServes) {
  kelmo::test::ExpectLog("Platform: Unknown/not supported platform detected: 0");
  EXPECT_EQ(Choose(0, false), &editor);
  // Comparing the whole list also proves that the problem was logged once and nothing else was.
  EXPECT_EQ(kelmo::test::LoggedProblems(), QStringList{"Platform: Unknown/not supported platform detected: 0"});
}

// Only the desktop pointer is wired, and the back-end is deleted while its facade lives on.
// Instance must then give null and not the old address.
TEST_F(PlatformScene, ABackEndThatIsGoneReadsAsAbsent) {
  auto gone = std::make_unique<platform::PlatformDesktop>();
  core::KelmoApplication::SetRuntimePlatform(rp::kLinuxDesktop);
  Platform facade;
  facade.platformDesktop = gone.get();
  facade.Register();
  loop.Step(1.0 / 60);
  EXPECT_EQ(Platform::Instance(), gone.get());
  gone.reset();
  EXPECT_EQ(Platform::Instance(), nullptr);
}

TEST_F(PlatformScene, DisableLoginOnStartIsStoredAsOneAndSavedAtOnce) {
  EXPECT_FALSE(Platform::DisableLoginOnStart());
  Platform::SetDisableLoginOnStart(true);
  EXPECT_TRUE(Platform::DisableLoginOnStart());
  // A second preferences object opened on the file sees the value, so it reached the disk without
  // a separate save call.
  EXPECT_EQ(core::KelmoPlayerPrefsDesktop(core::KelmoApplication::PreferenceFilePath())
                .GetInt(Platform::DISABLE_LOGIN_ON_START_KEY, 0),
            1);
  EXPECT_EQ(logger.lines, QStringList{"Platform.DisableLoginOnStart set to true"});

  // Only a stored 1 reads as true; other numbers, nonzero ones included, read as false.
  for (int stored : {0, 2, -1}) {
    core::KelmoPlayerPrefs::SetInt(Platform::DISABLE_LOGIN_ON_START_KEY, stored);
    EXPECT_FALSE(Platform::DisableLoginOnStart()) << stored;
  }
  Platform::SetDisableLoginOnStart(false);
  // The default of -5 tells a stored 0 from a key that was removed.
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(Platform::DISABLE_LOGIN_ON_START_KEY, -5), 0);
}

TEST_F(PlatformScene, GetTextPutsTheAccountNameIntoTheText) {
  Choose(rp::kLinuxDesktop, false);
  texts.texts["signin_question"] = "Sign in with {0}? {0}!";
  texts.texts["braces"] = "{{0}} is {0}";
  const Platform& facade = *facades.back();
  // The account name is itself a text key; with no text set for it yet, the key stands in the
  // sentence.
  EXPECT_EQ(facade.GetText("signin_question"), "Sign in with platform_account_editor? platform_account_editor!");
  // Doubled braces are an escape: {{0}} comes out as a literal {0}, and only the single pair is
  // filled.
  EXPECT_EQ(facade.GetText("braces"), "{0} is platform_account_editor");
  EXPECT_EQ(facade.GetText("no_such_text"), "no_such_text");

  texts.texts["broken"] = "Sign in with {1}";
  kelmo::test::ExpectLog("Platform.GetText(broken)");
  // There is no argument for {1}, so the failure is logged and the raw text is returned.
  EXPECT_EQ(facade.GetText("broken"), "Sign in with {1}");

  texts.texts["platform_account_editor"] = "this computer";
  EXPECT_EQ(facade.GetText("signin_question"), "Sign in with this computer? this computer!");
}

}  // namespace
