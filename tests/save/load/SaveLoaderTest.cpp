// Reading the ring: the walk from the newest file back, and where it ends when no file works.

#include <optional>

#include "SaveFixture.h"

namespace save::test {
namespace {

// What lies in one slot of the ring.
enum class File {
  // Nothing is written for this place.
  Missing,
  Empty,
  Good,
  Corrupt,
  // Decodes without error, but its version marks it as no save, so the walk passes it without
  // logging a failure.
  VersionZero,
  // Version 70 + its place in the ring: written by a newer game.
  TooNew,
  // A record of the latest version whose values cannot be used.
  Unusable,
  // Version 60: migrated, then applied.
  Older,
  // A version whose migration stops short of the latest.
  Stuck,
};

// How a walk ends. A new player needs every slot to be missing or empty; one file with contents
// that cannot be used is enough to make it critical instead.
enum class End { Loads, NewPlayer, Update, Critical };

// One layout of the ring with its expected end. The defaults stand for fields that the chosen end
// does not check.
struct Walk {
  const char* name;
  std::vector<File> files;  // newest first; the other slots are empty
  End end;
  int loads = -1;          // End::Loads: the place of the file that loads
  int version = 0;         // End::Update: the version the dialog shows
  int loadFailureLog = 0;  // play-log entries of unrecognised failures
};

constexpr int kNewest = 4;
constexpr int kStuckVersion = 13;

// Turns a distance from the newest file into a slot: place 0 is slot 4, place 4 is slot 0, and
// place 5 wraps round to slot 8. Place -1 is slot 5, where the next save goes.
int SlotAt(int place) {
  return SaveLoadManager::PositiveMod(kNewest - place, SaveLoadManager::maxSaveDataSlot);
}

class RingWalk : public SaveFixture {
 protected:
  void Lay(const std::vector<File>& files) {
    standIn.stuckVersion = kStuckVersion;
    for (int place = 0; place < static_cast<int>(files.size()); ++place) {
      const int slot = SlotAt(place);
      // The play time tells the files apart: a board showing 102 was loaded from place 2.
      const int playTime = 100 + place;
      switch (files[place]) {
        case File::Missing:
          break;
        case File::Empty:
          WriteFile(slot, {});
          break;
        case File::Good:
          WriteSave(slot, playTime);
          break;
        case File::Corrupt:
          // Long enough to pass the decoder's minimum size of 20 bytes, so it is the header check
          // that rejects it.
          WriteFile(slot, QByteArray(300, '\x5A'));
          break;
        case File::VersionZero:
          WriteSave(slot, playTime, 0);
          break;
        case File::TooNew:
          // The version carries the place, so a dialog showing 71 proves that the walk ended at
          // place 1.
          WriteSave(slot, playTime, 70 + place);
          break;
        case File::Unusable:
          // Decodes and has the latest version, but the check step throws on a negative play time,
          // so the record must never reach apply.
          WriteSave(slot, -1);
          break;
        case File::Older:
          WriteSave(slot, playTime, 60);
          break;
        case File::Stuck:
          WriteSave(slot, playTime, kStuckVersion);
          break;
      }
    }
    SetNewestSlot(kNewest);
  }

  std::map<QString, QByteArray> Files() const {
    std::map<QString, QByteArray> files;
    // Character 4 of save3.dat is its slot digit, and one digit is enough for slots 0 to 8. The
    // name save.dat has a dot there, so slot 0 is handled apart.
    for (const QString& name : DataFiles())
      files[name] = Read(name == "save.dat" ? 0 : name.mid(4, 1).toInt());
    return files;
  }
};

TEST_F(RingWalk, StepsBackPastWhatCannotBeUsedAndStopsWhereTheRingSaysToStop) {
  for (const char* expected : {"load failed", "rolled back", "All save files cannot be loaded",
                               "Load: ", "newer than this game", "Save() called before first Load()"}) {
    kelmo::test::ExpectLog(expected);
  }
  using F = File;
  // In the row with the stuck migration, slot 4 fails and is logged, slot 3 is missing and slot 2
  // loads, so the play time is 102 and the log holds one failure.
  const Walk walks[] = {
      {"the newest file is good", {F::Good, F::Good}, End::Loads, 0},
      {"the newest is corrupt", {F::Corrupt, F::Good}, End::Loads, 1, 0, 1},
      {"an empty newest counts as missing", {F::Empty, F::Good}, End::Loads, 1},
      {"an unusable record changes nothing", {F::Unusable, F::Good}, End::Loads, 1, 0, 1},
      {"an older version is migrated", {F::Older}, End::Loads, 0},
      {"a migration that stops short", {F::Stuck, F::Missing, F::Good}, End::Loads, 2, 0, 1},
      {"version zero is no save", {F::VersionZero, F::Good}, End::Loads, 1},
      {"no file at all", {}, End::NewPlayer},
      {"only empty files", {F::Empty, F::Empty}, End::NewPlayer},
      {"a newer game's file over good ones", {F::TooNew, F::Good}, End::Update, -1, 70},
      {"the first newer file ends the walk", {F::Corrupt, F::TooNew, F::Good}, End::Update, -1, 71, 1},
      {"missing and corrupt files", {F::Missing, F::Corrupt, F::Missing}, End::Critical, -1, 0, 1},
      {"a version-zero file alone", {F::VersionZero}, End::Critical},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    Restart(/*wipe=*/true);
    standIn.applied = 0;
    Lay(walk.files);
    // Taken before Load, so that the ends which refuse to play can show that neither the walk nor
    // the refused save changed a file.
    const auto before = Files();
    Load();

    EXPECT_EQ(Count(Type::GameLoadFailure), walk.loadFailureLog);
    switch (walk.end) {
      case End::Loads: {
        EXPECT_EQ(PlayTime(), 100 + walk.loads);
        EXPECT_EQ(standIn.applied, 1) << "only the file that loads is applied";
        EXPECT_EQ(SaveLoadManager::GetSaveSlot(), SlotAt(walk.loads)) << "the pointer names the loaded file";
        EXPECT_FALSE(DialogOpen());
        // The next save takes the slot after the loaded file: the first unusable file is replaced.
        hub->SetPlayTimeSec(500);
        ASSERT_TRUE(manager->Save(*hub));
        // With the file at place 1 loaded, from slot 3, the save goes to slot 4, over the unusable
        // newest file. With place 0 loaded it goes to slot 5.
        EXPECT_EQ(Read(SlotAt(walk.loads - 1)), Bytes(StandInSteps::Record(500)));
        break;
      }
      case End::NewPlayer:
        EXPECT_TRUE(hub->LoadedAtLeastOnce());
        EXPECT_EQ(SaveLoadManager::GetSaveSlot(), kNewest) << "nine steps back is a full turn of the ring";
        EXPECT_EQ(Count(Type::GameReset), 1);
        EXPECT_EQ(hub->startActions.size(), 3u) << "three welcome dialogs";
        break;
      case End::Update:
      case End::Critical: {
        EXPECT_FALSE(hub->LoadedAtLeastOnce()) << "the game is not played";
        EXPECT_EQ(standIn.applied, 0);
        EXPECT_TRUE(DialogOpen());
        EXPECT_FALSE(root->findChild<QQuickItem*>("boardCanvas")->isVisible()) << "the board is hidden";
        EXPECT_EQ(SaveLoadManager::GetSaveSlot(), kNewest) << "the pointer still names the newest file";
        if (walk.end == End::Update) {
          EXPECT_TRUE(DialogMessage().contains(QString::number(walk.version))) << DialogMessage().toStdString();
          EXPECT_TRUE(DialogMessage().contains("69"));
          // Thirty frames give the dialog half a second of game time in which it would have
          // closed.
          dialog->OnButton1();
          Frame(30);
          EXPECT_TRUE(DialogOpen()) << "its button leaves the dialog open";
        } else {
          EXPECT_EQ(Count(Type::GameCriticalError), 1);
        }
        // The board was never marked as loaded, so the save is refused; otherwise a board without
        // the player's progress would enter the ring.
        EXPECT_FALSE(manager->Save(*hub));
        EXPECT_EQ(Files(), before) << "no file of the ring is touched";
        break;
      }
    }
  }
}

TEST_F(RingWalk, ANewPlayerGetsAnIdAnEmptyWalletAndTheStartOfTheGameLog) {
  // A balance set beforehand shows that starting a new player clears the wallet, not merely that
  // it was zero already.
  hub->SetRice(1234);
  Load();
  EXPECT_EQ(hub->Rice(), core::UInt128(0));
  EXPECT_GE(hub->UserPseudoId().ToInt(), 100'000'000);
  EXPECT_LT(hub->UserPseudoId().ToInt(), 1'000'000'000);
  EXPECT_TRUE(hub->SaveFileLoaded());
  // The whole list is compared, so the order of the two entries matters and no further entry may
  // appear.
  EXPECT_EQ(PlayLogTypes(), (std::vector<int>{static_cast<int>(Type::GemToZero), static_cast<int>(Type::GameReset)}));
  EXPECT_EQ(SaveLoadManager::LastLoadedRecord(), nullptr) << "a new game carries nothing from an old record";
}

TEST(NewPlayerLanguage, PicksTheDisplayLanguageAndEnglishForAnyOther) {
  using L = core::SystemLanguage;
  using C = core::KelmoLanguageCode;
  const std::pair<L, C> cases[] = {{L::Chinese, C::Ch},
                                   {L::ChineseSimplified, C::Ch},
                                   {L::ChineseTraditional, C::Tw},
                                   {L::Japanese, C::Ja},
                                   {L::Korean, C::Ko},
                                   {L::English, C::En},
                                   {L::Other, C::En}};
  for (const auto& [language, code] : cases)
    EXPECT_EQ(SaveLoadManager::LanguageOfSystem(language), code) << static_cast<int>(language);
}

}  // namespace
}  // namespace save::test
