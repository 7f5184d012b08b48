// Progress survives a bad disk: a newest file cut short, a full disk, and the game killed at any
// moment of a save each leave the previous or the new state loadable, never an older one and never
// a new game.

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "SaveFixture.h"

namespace save::test {
namespace {

class CrashSafety : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    hub->SetLoadedAtLeastOnce(true);
  }
  bool SaveAt(int playTimeSec) {
    hub->SetPlayTimeSec(playTimeSec);
    return manager->Save(*hub);
  }
  int LoadedAfterRestart() {
    Restart();
    Load();
    return hub->LoadedAtLeastOnce() ? PlayTime() : -1;
  }
};

TEST_F(CrashSafety, ANewestFileCutShortAnywhereGivesThePreviousStateAndIsReplacedByTheNextSave) {
  kelmo::test::ExpectLog("load failed");
  kelmo::test::ExpectLog("rolled back 1 time");
  ASSERT_TRUE(SaveAt(1));
  ASSERT_TRUE(SaveAt(2));
  const QByteArray whole = Read(2);
  for (const qsizetype cut : {qsizetype{0}, qsizetype{1}, qsizetype{4}, qsizetype{19}, whole.size() / 2,
                              whole.size() - 4, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    WriteFile(2, whole.left(cut));
    SetNewestSlot(2);
    EXPECT_EQ(LoadedAfterRestart(), 1);
    EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 1);
    ASSERT_TRUE(SaveAt(3));
    EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2) << "the next save takes the bad file's place";
    EXPECT_EQ(LoadedAfterRestart(), 3);
    WriteFile(2, whole);
  }
}

// The system refuses to let files grow past a limit, as a full disk does; root cannot get round it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(CrashSafety, AFullDiskKeepsThePreviousStateWhicheverFileDoesNotFit) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  struct Case {
    const char* what;
    int fillerBytes;
    rlim_t limit;
  };
  // Save files of 2 kB against a 1 kB limit; then save files of 24 bytes, which fit where the
  // preference file (about 30 bytes) does not.
  for (const Case& c : {Case{"the save file", 2000, 1024}, Case{"the slot preference", 4, 26}}) {
    SCOPED_TRACE(c.what);
    Restart(/*wipe=*/true);
    hub->SetLoadedAtLeastOnce(true);
    standIn.fillerBytes = c.fillerBytes;
    ASSERT_TRUE(SaveAt(1));
    ASSERT_TRUE(SaveAt(2));
    {
      const FileSizeLimit full(c.limit);
      EXPECT_FALSE(SaveAt(3));
    }
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(SaveLoadManager::GetSaveSlot(), 2);
    EXPECT_EQ(LoadedAfterRestart(), 2);
    hub->SetLoadedAtLeastOnce(true);
    EXPECT_TRUE(SaveAt(3)) << "with room again the game saves";
    EXPECT_EQ(LoadedAfterRestart(), 3);
  }
}

// The child half of the next test: writes saves into the folder it is given, with ever higher play
// times, telling each one that is stored, until it is killed.
TEST(CrashSafetyChild, WritesSavesUntilKilled) {
  const char* folder = std::getenv("KELMO_SAVE_CHILD_FOLDER");
  if (!folder) GTEST_SKIP() << "run by CrashSafety.KilledAtAnyMomentOfASave";
  const QString base = QString::fromLocal8Bit(folder);
  core::KelmoApplication::SetPaths(
      {.dataFolder = base + "/data", .cacheFolder = base + "/cache", .preferenceFile = base + "/preferences.json"});
  StandInSteps standIn;
  SaveSteps::Current() = standIn.Steps();
  int playTime = 0;
  try {
    playTime = SaveLoadManager::LoadKelmoSaveData2().playTimeSec.ToInt();
  } catch (const std::exception&) {
  }
  for (;;) {
    ++playTime;
    if (!SaveLoadManager::SaveKelmoSaveData2(StandInSteps::Record(playTime))) std::abort();
    std::printf("stored %d\n", playTime);
    std::fflush(stdout);
  }
}

TEST_F(CrashSafety, KilledAtAnyMomentOfASaveTheGameLoadsTheLastStoredSaveOrTheOneBeingWritten) {
  kelmo::test::ExpectLog("load failed");
  kelmo::test::ExpectLog("rolled back");
  StopScene();
  QRandomGenerator random(20240611);
  int lastStored = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KELMO_SAVE_CHILD_FOLDER", folder.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashSafetyChild.WritesSavesUntilKilled"});
    ASSERT_TRUE(child.waitForStarted(10'000));
    QByteArray told;
    // Wait for the child to be writing, then kill it somewhere in the middle of its work.
    while (!told.contains("stored") && child.waitForReadyRead(10'000))
      told += child.readAllStandardOutput();
    ASSERT_TRUE(told.contains("stored")) << child.readAllStandardError().toStdString();
    QThread::usleep(random.bounded(2'000, 40'000));
    child.kill();
    child.waitForFinished(10'000);
    told += child.readAllStandardOutput();
    for (const QByteArray& line : told.split('\n')) {
      if (line.startsWith("stored ")) lastStored = std::max(lastStored, line.mid(7).toInt());
    }

    core::KelmoApplication::SetPaths({.dataFolder = folder.filePath("data"),
                                      .cacheFolder = folder.filePath("cache"),
                                      .preferenceFile = folder.filePath("preferences.json")});
    SaveLoadManager::ForgetProcessMemory();
    const int loaded = SaveLoadManager::LoadKelmoSaveData2().playTimeSec.ToInt();
    EXPECT_GE(loaded, lastStored) << "never an older save than the last one stored";
    EXPECT_LE(loaded, lastStored + 1) << "at most the one being written";
  }
  StartScene();
}

}  // namespace
}  // namespace save::test
