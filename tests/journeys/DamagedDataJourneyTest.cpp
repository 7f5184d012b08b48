/*
 * Damages a private copy of the game's table files, starts the game on it and checks that a dialog
 * reports the failure and that its button ends the game. A guard object points the process-wide
 * data folder at the damaged copy before the driver is built, and points it back when the test
 * ends. The expected log lines are registered first, ahead of anything that could write them.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/tables/Data.h"
#include "engine/Game.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// The shipped tables copied to a folder of the test's own, then damaged as a bad disk or download would.
class DamagedTables {
 public:
  enum class Damage { Truncated, Garbled };

  explicit DamagedTables(Damage damage) : original_(core::Data::DataFolder()) {
    const fs::path folder = dir_.path().toStdString();
    for (const char* name : {core::Data::kTableFileName, core::Data::kStringTableFileName}) {
      fs::copy_file(original_ / name, folder / name);
    }
    const fs::path tables = folder / core::Data::kTableFileName;
    const auto size = fs::file_size(tables);
    if (damage == Damage::Truncated) {
      fs::resize_file(tables, size / 2);
    } else {
      // Opened for reading as well as writing, because std::ios::out alone would empty the file.
      std::fstream file(tables, std::ios::in | std::ios::out | std::ios::binary);
      // Overwrites the bytes at offsets 8, 105, 202 and so on; the file keeps its length and its
      // first eight bytes.
      for (std::streamoff at = 8; at < static_cast<std::streamoff>(size); at += 97) {
        file.seekp(at);
        file.put('\x5A');
      }
    }
    core::Data::ResetSharedDataSetForTests();
    core::Data::SetDataFolder(folder);
  }
  // In the test the driver is declared after this object and so destroyed before it. The folder is
  // switched back here before dir_ deletes the copy.
  ~DamagedTables() {
    core::Data::ResetSharedDataSetForTests();
    core::Data::SetDataFolder(original_);
  }

 private:
  QTemporaryDir dir_;
  fs::path original_;
};

class DamagedDataJourney : public ::testing::TestWithParam<DamagedTables::Damage> {};

TEST_P(DamagedDataJourney, SaysWhatIsWrongInsteadOfCrashing) {
  kelmo::test::ExpectLog("Kelmo-MsgPack.bytes");
  // Without its tables the board never loads the save, so quitting must not write one.
  kelmo::test::ExpectLog("Save() called before first Load()");
  DamagedTables damaged(GetParam());
  driver::Driver driver(driver::Driver::Options{});
  driver.Start();
  driver.WaitFor("mainScene");
  driver.WaitFor("dialog", 120);
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsTextVisible("cannot start"));
  EXPECT_TRUE(driver.IsTextVisible("다시 설치해 주세요"));

  QSignalSpy quit(&driver.Game(), &engine::Game::quitRequested);
  driver.Tap("dialogButton1");
  EXPECT_EQ(quit.count(), 1) << "its one button ends the game";
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedDataJourney,
                         ::testing::Values(DamagedTables::Damage::Truncated, DamagedTables::Damage::Garbled));

}  // namespace
