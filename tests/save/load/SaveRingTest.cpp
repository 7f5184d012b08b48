// Writing into the ring: where each save goes, what is refused, what a failure leaves behind, and the
// automatic saver.

#include <limits>

#include <QDir>
#include <QRegularExpression>

#include "SaveFixture.h"
#include "core/text/LocalizedTextUtil.h"

namespace save::test {
namespace {

TEST(SaveRingSlots, SlotsCountRoundTheRingAndClampTestsTheLowerBoundFirst) {
  struct Case {
    int slot;
    const char* name;
  };
  for (const Case& c : {Case{-1, "save8.dat"}, Case{0, "save.dat"}, Case{1, "save1.dat"}, Case{8, "save8.dat"},
                        Case{9, "save.dat"}, Case{10, "save1.dat"}, Case{-9, "save.dat"}, Case{-10, "save8.dat"}}) {
    EXPECT_EQ(SaveLoadManager::GetSaveLoadFileNameOnly(c.slot), QString::fromLatin1(c.name)) << c.slot;
  }
  EXPECT_EQ(SaveLoadManager::Clamp(5, 10, 3), 10);
  EXPECT_EQ(SaveLoadManager::Clamp(5, 1, 10), 5);
  EXPECT_EQ(SaveLoadManager::Clamp<int64_t>(int64_t{1} << 40, 0, 1000), 1000);
}

class SaveRing : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    hub->SetLoadedAtLeastOnce(true);
  }
  bool SaveAt(int playTimeSec) {
    hub->SetPlayTimeSec(playTimeSec);
    return manager->Save(*hub);
  }
  int PlayTimeIn(int slot) const {
    const QByteArray bytes = Read(slot);
    return StandInSteps::Decode(
               {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())})
        .playTimeSec.ToInt();
  }
};

TEST_F(SaveRing, EachSaveGoesOneSlotAheadAndTheRingKeepsTheNineNewest) {
  ASSERT_TRUE(SaveAt(1));
  EXPECT_EQ(DataFiles(), QStringList{"save1.dat"}) << "a fresh install writes slot 1 first";
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1);
  for (int t = 2; t <= 8; ++t)
    ASSERT_TRUE(SaveAt(t));
  EXPECT_FALSE(QFile::exists(PathOf(0)));
  ASSERT_TRUE(SaveAt(9));
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 0) << "the ninth save writes save.dat";
  ASSERT_TRUE(SaveAt(10));
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1);
  EXPECT_EQ(PlayTimeIn(1), 10) << "the tenth save replaces the oldest file";
  EXPECT_EQ(PlayTimeIn(2), 2);
  EXPECT_EQ(PlayTimeIn(0), 9);
  EXPECT_EQ(DataFiles().size(), 9);
  EXPECT_TRUE(PreferencesOnDisk().contains("\"Save Data Slot\": 1")) << PreferencesOnDisk().toStdString();
  EXPECT_EQ(Count(Type::GameSaved), 10);
}

TEST_F(SaveRing, IdenticalContentsAreNotWrittenAgain) {
  ASSERT_TRUE(SaveAt(5));
  const QByteArray first = Read(1);
  ASSERT_TRUE(SaveAt(5));
  EXPECT_EQ(DataFiles(), QStringList{"save1.dat"});
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1);
  EXPECT_EQ(Count(Type::GameSaved), 1) << "nothing is logged for a save that writes nothing";

  // The comparison is with what this process wrote, so a new start writes the same contents again.
  Restart();
  hub->SetLoadedAtLeastOnce(true);
  ASSERT_TRUE(SaveAt(5));
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2);
  EXPECT_EQ(Read(2), first);
}

TEST_F(SaveRing, NothingIsSavedBeforeTheBoardHasLoaded) {
  kelmo::test::ExpectLog("Save() called before first Load()");
  hub->SetLoadedAtLeastOnce(false);
  EXPECT_FALSE(SaveAt(3));
  EXPECT_EQ(standIn.gathered, 0) << "nothing is gathered either";
  EXPECT_TRUE(DataFiles().isEmpty());
  EXPECT_TRUE(PlayLog().empty());
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 1);
}

// The save-log entry names the highest item and the gems, which cannot overflow the entry.
TEST_F(SaveRing, TheSaveEntryCarriesTheHighestLevelAndTheGemsCapped) {
  const core::UInt128 huge = core::UInt128::MaxValue();
  struct Case {
    std::vector<int> levels;
    core::UInt128 freeGems, paidGems;
    int level;
    int64_t gems;
  };
  int playTime = 0;
  for (const Case& c : {Case{{3, 9, 4}, 7, 8, 9, 15}, Case{{}, huge, 5, 0, std::numeric_limits<int64_t>::max()},
                        Case{{-3, 2},
                             core::UInt128(uint64_t{1} << 62),
                             core::UInt128(uint64_t{1} << 62),
                             2,
                             std::numeric_limits<int64_t>::max()}}) {
    KelmoSaveData2 data = StandInSteps::Record(++playTime);
    data.kelmoLevelList.emplace();
    for (int level : c.levels)
      data.kelmoLevelList->push_back(level);
    data.freeGemQelUInt128 = c.freeGems;
    data.paidGemQelUInt128 = c.paidGems;
    ASSERT_TRUE(SaveLoadManager::SaveKelmoSaveData2(data));
    const auto log = PlayLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().type, static_cast<int>(Type::GameSaved));
    EXPECT_EQ(log.back().arg1, c.level);
    EXPECT_EQ(log.back().arg2, c.gems);
  }
}

// Either file the save writes can fail to be stored: the save file itself, or the preference that
// names the newest slot. Either way the player is told, the ring is as it was, and the same save
// tried again once the disk works is written (it was never stored, whatever its bytes).
class FailedWrite : public SaveRing, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedWrite, TellsThePlayerLeavesTheRingAsItWasAndIsWrittenWhenTriedAgain) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  ASSERT_TRUE(SaveAt(1));
  const QString blocked =
      QString::fromLatin1(GetParam()) == "save file" ? PathOf(2) : folder.filePath("preferences.json");
  const QString preferences = PreferencesOnDisk();
  // A folder where the file should go: no file operation can put the file there.
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));

  EXPECT_FALSE(SaveAt(2));
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(DialogMessage(), QString::fromStdString(core::LocalizedTextUtil::Localized("\\Writing to disk failed!!!")));
  EXPECT_EQ(Count(Type::GameSaveFailure), 1);
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1) << "the newest file is still the newest";
  for (const QString& name : DataFiles()) {
    EXPECT_TRUE(QRegularExpression("^save\\d?\\.dat(\\.moved)?$").match(name).hasMatch())
        << "no temporary file is left behind: " << name.toStdString();
  }

  ASSERT_TRUE(QDir(blocked).removeRecursively());
  QFile::rename(blocked + ".moved", blocked);
  EXPECT_EQ(PreferencesOnDisk(), preferences);
  EXPECT_TRUE(SaveAt(2)) << "the failed save was not remembered as written";
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2);
  EXPECT_EQ(PlayTimeIn(2), 2);

  Restart();
  Load();
  EXPECT_EQ(PlayTime(), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWrite, ::testing::Values("save file", "slot preference"));

TEST_F(SaveRing, ACloudSaveStopsWithTheSaveErrorDialogWhenTheLocalSaveFails) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Save() called before first Load()");
  hub->SetLoadedAtLeastOnce(false);
  EXPECT_FALSE(manager->SaveBeforeCloudSave()) << "a refused save stops the cloud save too";
  EXPECT_TRUE(DialogOpen());
  dialog->Close();
  Frame(30);

  hub->SetLoadedAtLeastOnce(true);
  hub->SetPlayTimeSec(4);
  EXPECT_TRUE(manager->SaveBeforeCloudSave());
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1);
}

// After the save files were replaced behind the board, whatever the old board still holds must not
// be written over them: not on pause, not on quit, not by the autosave, not by a side scene.
TEST_F(SaveRing, FromARestoreUntilTheBoardIsRebuiltEverySaveIsRefused) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  ASSERT_TRUE(SaveAt(1));
  SaveLoadManager::StoreRestoredSaveFile(Bytes(StandInSteps::Record(77)));
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2);
  EXPECT_FALSE(SaveAt(2));
  EXPECT_FALSE(SaveLoadManager::SaveKelmoSaveData2(StandInSteps::Record(3)));
  EXPECT_FALSE(autoSaver->AutoSave());
  EXPECT_FALSE(manager->SaveBeforeCloudSave());
  EXPECT_EQ(PlayTimeIn(2), 77);
  EXPECT_EQ(DataFiles(), (QStringList{"save1.dat", "save2.dat"}));

  Load();
  EXPECT_EQ(PlayTime(), 77) << "the rebuilt board reads the restored file";
  EXPECT_TRUE(SaveAt(78));
  EXPECT_EQ(PlayTimeIn(3), 78);

  SaveLoadManager::DeleteAllSaveFiles();
  EXPECT_TRUE(DataFiles().isEmpty());
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 0);
  EXPECT_FALSE(SaveAt(79)) << "deleting every file refuses saves as well";
  EXPECT_TRUE(DataFiles().isEmpty());
}

TEST_F(SaveRing, TheAutomaticSaverSavesEveryTenMinutesOfGameTimeWhileSwitchedOn) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  auto minutes = [this](double m) {
    for (int i = 0; i < m * 120; ++i)
      game->Step(0.5);
  };
  hub->SetPlayTimeSec(1);
  minutes(9.9);
  EXPECT_TRUE(DataFiles().isEmpty()) << "no save at the start, the first after ten minutes";
  minutes(0.2);
  EXPECT_EQ(DataFiles(), QStringList{"save1.dat"});
  EXPECT_EQ(toasts, QStringList{QString::fromStdString(core::LocalizedTextUtil::Localized("\\자동 저장 되었습니다."))});

  autoSaver->SetAutoSaveState(false);
  hub->SetPlayTimeSec(2);
  minutes(10);
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1) << "switched off, it waits without saving";
  autoSaver->SetAutoSaveState(true);
  minutes(10);
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2);

  // One failed save ends the automatic saving for the scene.
  ASSERT_TRUE(QDir().mkpath(PathOf(3) + "/in-the-way"));
  hub->SetPlayTimeSec(3);
  minutes(10);
  EXPECT_EQ(Count(Type::GameSaveFailure), 1);
  ASSERT_TRUE(QDir(PathOf(3)).removeRecursively());
  minutes(20);
  EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2);
  EXPECT_EQ(Count(Type::GameSaved), 2);
  EXPECT_EQ(toasts.size(), 2) << "a failed automatic save shows no toast";
}

}  // namespace
}  // namespace save::test
