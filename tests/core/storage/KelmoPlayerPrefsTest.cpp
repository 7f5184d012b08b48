/*
 * Exercises the static preference facade and the desktop store behind it. Tests write through
 * KelmoPlayerPrefs and then read back in one of two ways: through the same facade, which shows the
 * live state, or through a KelmoPlayerPrefsDesktop built directly on the preference file, which
 * shows what reached the disk. The fixture puts the paths under a new temporary root before each
 * test, so keys set by one test are not seen by the next.
 */
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "core/storage/KelmoApplicationDesktop.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/KelmoPlayerPrefsDesktop.h"
#include "core/storage/StorageFixture.h"
#include "support/LogCapture.h"

using core::KelmoApplication;
using core::KelmoPlayerPrefs;

namespace {

using KelmoPlayerPrefsTest = StorageFixture;

TEST_F(KelmoPlayerPrefsTest, FreshStoreAnswersDefaults) {
  EXPECT_EQ(KelmoPlayerPrefs::GetInt("Save Data Slot", 0), 0);
  EXPECT_EQ(KelmoPlayerPrefs::GetInt("Save Data Slot", 7), 7);
  EXPECT_EQ(KelmoPlayerPrefs::GetString("supportId", "none"), "none");
  EXPECT_FALSE(KelmoPlayerPrefs::HasKey("Save Data Slot"));
}

TEST_F(KelmoPlayerPrefsTest, SavedValuesSurviveARestart) {
  KelmoPlayerPrefs::SetInt("Save Data Slot", 4);
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, so the
  // negated literal would have a wider type.
  KelmoPlayerPrefs::SetInt("negative", -2147483647 - 1);
  KelmoPlayerPrefs::SetString("supportId", QString::fromUtf8("켈모-42"));
  KelmoPlayerPrefs::SetString("empty", "");
  KelmoPlayerPrefs::Save();

  // This store shares no memory with the facade, so whatever it returns must have gone through the
  // file.
  const core::KelmoPlayerPrefsDesktop restarted(KelmoApplication::PreferenceFilePath());
  EXPECT_EQ(restarted.GetInt("Save Data Slot", 0), 4);
  EXPECT_EQ(restarted.GetInt("negative", 0), -2147483647 - 1);
  EXPECT_EQ(restarted.GetString("supportId", ""), QString::fromUtf8("켈모-42"));
  // A stored empty text counts as a value: the key exists and the caller's default is not used.
  EXPECT_TRUE(restarted.HasKey("empty"));
  EXPECT_EQ(restarted.GetString("empty", "default"), "");
}

TEST_F(KelmoPlayerPrefsTest, AValueOfTheOtherKindReadsAsTheDefault) {
  KelmoPlayerPrefs::SetInt("number", 3);
  KelmoPlayerPrefs::SetString("text", "3");
  // Neither direction converts: the text "3" is not parsed as the number 3. The entry itself
  // stays, as HasKey shows.
  EXPECT_EQ(KelmoPlayerPrefs::GetString("number", "d"), "d");
  EXPECT_EQ(KelmoPlayerPrefs::GetInt("text", -1), -1);
  EXPECT_TRUE(KelmoPlayerPrefs::HasKey("number"));
}

TEST_F(KelmoPlayerPrefsTest, PendingChangesAreWrittenWhenThePathsChange) {
  KelmoPlayerPrefs::SetInt("DISABLE_LOGIN_ON_START", 1);
  // The path is taken before SetPaths, since afterwards PreferenceFilePath() names the file under
  // config2.
  const QString file = KelmoApplication::PreferenceFilePath();
  KelmoApplication::SetPaths({.dataFolder = root.filePath("data2"),
                              .cacheFolder = root.filePath("cache2"),
                              .preferenceFile = root.filePath("config2/preferences.json")});
  // Save() is not called in this test, so the write to the old file comes from SetPaths itself.
  EXPECT_FALSE(KelmoPlayerPrefs::HasKey("DISABLE_LOGIN_ON_START"));
  EXPECT_EQ(core::KelmoPlayerPrefsDesktop(file).GetInt("DISABLE_LOGIN_ON_START", 0), 1);
}

TEST_F(KelmoPlayerPrefsTest, DamagedFileGivesDefaultsInsteadOfACrash) {
  kelmo::test::ExpectLog("is not a JSON object");
  QDir().mkpath(root.filePath("config"));
  // An object cut off before its brace, a valid document whose root is an array, and bytes that
  // are not UTF-8. The first holds a readable 3, so the answer 0 shows that nothing is salvaged
  // from a broken file.
  for (const QByteArray& damaged :
       {QByteArray("{\"Save Data Slot\": 3"), QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
    core::KelmoFile::WriteAllBytes(KelmoApplication::PreferenceFilePath(), damaged);
    const core::KelmoPlayerPrefsDesktop store(KelmoApplication::PreferenceFilePath());
    EXPECT_EQ(store.GetInt("Save Data Slot", 0), 0);
  }
}

TEST_F(KelmoPlayerPrefsTest, PreferencesLiveOutsideTheDataFolder) {
  KelmoPlayerPrefs::SetInt("Save Data Slot", 2);
  KelmoPlayerPrefs::Save();
  EXPECT_TRUE(DataFolderEntries().isEmpty());

  const core::StoragePaths standard = core::KelmoApplicationDesktop::DefaultPaths();
  // The added slash keeps a sibling folder such as "data2" from counting as being inside "data".
  EXPECT_FALSE(QFileInfo(standard.preferenceFile).absoluteFilePath().startsWith(standard.dataFolder + "/"));

  EXPECT_THROW(KelmoApplication::SetPaths(
                   {.dataFolder = root.filePath("data"), .preferenceFile = root.filePath("data/preferences.json")}),
               std::invalid_argument);
  EXPECT_THROW(KelmoApplication::SetPaths({.dataFolder = root.filePath("data"),
                                           .preferenceFile = root.filePath("data/sub/../preferences.json")}),
               std::invalid_argument);
}

}  // namespace
