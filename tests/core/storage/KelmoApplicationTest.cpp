/*
 * Checks where the application keeps its files, how it decides that it runs on the real console,
 * and which game language a system locale selects. The platform code and the editor flag are set
 * through static functions, so they outlast the statement that sets them.
 */
#include <QtCore/QFileInfo>

#include "core/storage/StorageFixture.h"
#include "core/storage/SystemLanguage.h"

using core::KelmoApplication;
namespace rp = core::runtime_platform;

namespace {

using KelmoApplicationTest = StorageFixture;

TEST_F(KelmoApplicationTest, FoldersFollowTheOverridesAndExistOnceAskedFor) {
  EXPECT_EQ(KelmoApplication::PersistentDataPath(), root.filePath("data"));
  EXPECT_EQ(KelmoApplication::TemporaryCachePath(), root.filePath("cache"));
  EXPECT_EQ(KelmoApplication::PreferenceFilePath(), root.filePath("config/preferences.json"));
  // The paths were asked for above, and that is what must have created the folders.
  EXPECT_TRUE(QFileInfo(root.filePath("data")).isDir());
  EXPECT_TRUE(QFileInfo(root.filePath("cache")).isDir());
}

TEST_F(KelmoApplicationTest, DesktopLinuxIsCode13AndOnlyTheRealConsoleIsASwitchDevice) {
  EXPECT_EQ(KelmoApplication::RuntimePlatform(), rp::kLinuxDesktop);
  struct Case {
    int code;
    bool editor;
    bool realSwitch;
  };
  // The console code alone is not enough: with the editor flag set the same code must give false.
  for (const Case& c : {Case{rp::kConsole, false, true}, Case{rp::kConsole, true, false},
                        Case{rp::kLinuxDesktop, false, false}, Case{rp::kAndroid, false, false}}) {
    // Both settings are replaced for each case, so nothing carries over from the one before.
    KelmoApplication::SetRuntimePlatform(c.code);
    KelmoApplication::SetIsEditor(c.editor);
    EXPECT_EQ(KelmoApplication::IsRealSwitchDevice(), c.realSwitch) << c.code << " editor " << c.editor;
  }
}

TEST(SystemLanguage, LocalesMapToTheLanguagesTheGameTellsApart) {
  using core::SystemLanguage;
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Chinese is split by region, CN to simplified and TW and HK to traditional. German has no entry
  // of its own and falls to Other.
  for (const Case& c :
       {Case{"ko_KR", SystemLanguage::Korean}, Case{"ja_JP", SystemLanguage::Japanese},
        Case{"zh_CN", SystemLanguage::ChineseSimplified}, Case{"zh_TW", SystemLanguage::ChineseTraditional},
        Case{"zh_HK", SystemLanguage::ChineseTraditional}, Case{"en_GB", SystemLanguage::English},
        Case{"de_DE", SystemLanguage::Other}}) {
    EXPECT_EQ(core::SystemLanguageFromLocale(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
  }
}

}  // namespace
