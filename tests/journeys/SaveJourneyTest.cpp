// A player's progress across starts: a first start, quitting and coming back, a damaged newest file,
// a save ring that cannot be read at all, and a save from a newer version of the game.
//
// This program plays on a device whose system language is German, which the game does not speak.

#include <cstdlib>
#include <map>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/text/DisplaySettings.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "driver/ItemTree.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "save/codec/SaveCodec.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/sound/Sound.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

// Set before the application reads the system locale, which happens once, in main().
[[maybe_unused]] const bool kGermanDevice = [] {
  // The initialiser of a variable at namespace scope runs before main(), which is the reason for
  // wrapping these calls in one. LC_ALL takes precedence over LANG, and the last argument 1
  // replaces a value the environment already has.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  return true;
}();

// Fetches the wording through the game's own lookup, so a test can compare a dialog with the
// translated text without keeping a copy of it.
QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// The real game, started and quit as often as a journey needs, always on the same folder.
class SaveJourney : public ::testing::Test {
 protected:
  // The driver goes first, while the services and the folder it plays on still exist.
  ~SaveJourney() override { driver.reset(); }

  // Starts the game and plays on until the board scene is shown; true when the splash was seen.
  bool Start() {
    // A new process of the game remembers nothing of the last one.
    save::SaveLoadManager::ForgetProcessMemory();
    driver::Driver::Options options;
    // A fixed seed keeps chance the same from run to run. The folder belongs to the fixture, so a
    // second start finds what the first one saved.
    options.configuration.randomSeed = 20240611;
    options.configuration.dataFolder = folder.filePath("data");
    options.configuration.preferencesFile = folder.filePath("preferences.json");
    // Replaces the services of the run before, so that run's driver must already be gone: call
    // Quit() before starting again.
    services = std::make_unique<LocalServices>();
    driver = std::make_unique<driver::Driver>(kelmo::test::JourneyTest::WithLocalTime(*services, std::move(options)));
    driver->Start();
    bool splashSeen = false;
    driver->WaitUntil(
        [&] {
          // Remembers a splash seen on an earlier check, because it may be gone by the time the
          // board's scene is shown and the wait ends.
          splashSeen = splashSeen || driver->IsShown("splashProgressBar");
          return driver->IsShown("mainScene");
        },
        "the board");
    return splashSeen;
  }
  // Leaves the driver null. Until the next Start() just the helpers that read the folder may be
  // used; those that go through the driver or the hub need a running game.
  void Quit() {
    driver->Game().GetLoop().Quit();
    driver.reset();
  }
  // Pause and resume: the board saves on the way into the background.
  void PauseAndResume() {
    driver->Game().GetLoop().SetApplicationPaused(true);
    // One frame runs while the game is paused, so that the pause is not undone before the game has
    // had a frame in it.
    driver->Frame();
    driver->Game().GetLoop().SetApplicationPaused(false);
    driver->Advance(1.5);
  }

  // Gives an empty string when no dialog is shown, even if the message item still exists, so a
  // comparison fails cleanly and no null pointer is read.
  QString DialogMessage() const {
    QQuickItem* message = driver->Find("dialogMessage");
    return driver->IsShown("dialog") && message ? message->property("text").toString() : QString();
  }
  // Presses the same button three times, once for each welcome page, with a short wait for the
  // page to settle. Use it after the start of a new game; without a welcome the wait gives up
  // after 120 frames.
  void AnswerWelcome() {
    for (int i = 0; i < 3; ++i) {
      driver->WaitFor("dialogButton1", 120);
      driver->Advance(0.4);
      driver->Tap("dialogButton1");
    }
    driver->Advance(0.5);
  }

  // A data folder that does not exist yet gives an empty list, and the preference file lies
  // outside this folder.
  QStringList SaveFiles() const {
    QStringList names = QDir(folder.filePath("data")).entryList({"save*"}, QDir::Files, QDir::Name);
    return names;
  }
  // Maps names to bytes, so comparing two of these shows a file added, removed or changed. A file
  // that cannot be opened is left out.
  std::map<QString, QByteArray> SaveFileContents() const {
    std::map<QString, QByteArray> contents;
    for (const QString& name : SaveFiles()) {
      QFile file(QDir(folder.filePath("data")).filePath(name));
      if (file.open(QIODevice::ReadOnly)) contents[name] = file.readAll();
    }
    return contents;
  }
  // Creates the folder because some tests plant files before the first start. ASSERT_TRUE leaves
  // this helper alone; the calling test carries on, already marked as failed.
  void WriteSaveFile(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(folder.filePath("data"));
    QFile file(QDir(folder.filePath("data")).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // The newest slot as the preference file holds it; -1 without one.
  int SlotOnDisk() const {
    QFile file(folder.filePath("preferences.json"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // A file that is not JSON, or has no such key, also ends at -1: each step yields an empty
    // value and toInt() falls back to its argument.
    return QJsonDocument::fromJson(file.readAll()).object().value("Save Data Slot").toInt(-1);
  }

  static board::IKelmoSpawner& Hub() { return *board::KelmoSpawner::Instance.Get(); }
  std::multiset<int> LevelsOnBoard() const {
    // A multiset ignores the items' order but keeps duplicates, so two items of level 1 count as
    // two. Hidden items and those of level 0 are skipped, which leaves what is really on the
    // board.
    std::multiset<int> levels;
    for (QQuickItem* item : driver->FindAll([](QQuickItem* i) { return driver::TypeName(i) == "KelmoFull"; })) {
      for (board::Kelmo* kelmo : item->findChildren<board::Kelmo*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (item->isVisible() && kelmo->Level() != 0) levels.insert(kelmo->Level());
      }
    }
    return levels;
  }
  // In these tests each tap adds one item to the board, so the argument is also the number of new
  // items.
  void TapLine(int times) {
    for (int i = 0; i < times; ++i) {
      driver->Tap("Gather Button Group (Single Core)");
      driver->Advance(0.3);
      // A new level presents itself; the popup goes before the next tap.
      if (driver->IsShown(QStringLiteral("newKelmoPopup"))) {
        driver->Tap(QStringLiteral("newKelmoPopupClose"));
        driver->Advance(0.2);
      }
    }
    driver->Advance(0.5);
  }

  QTemporaryDir folder;
  std::unique_ptr<LocalServices> services;
  std::unique_ptr<driver::Driver> driver;
};

TEST_F(SaveJourney, AFirstStartOnAGermanDeviceWelcomesInEnglishAndTheFirstQuitWritesSlotOne) {
  // Checks the premise: if the German setting had not taken effect, English dialogs would prove
  // nothing about a language the game lacks.
  ASSERT_EQ(QLocale::system().language(), QLocale::German);
  EXPECT_TRUE(Start()) << "the splash shows while the board loads";

  const char* welcome[] = {
      "Thank you so much for installing",
      "Also, Kelmo Land never sends",
      "And now, with one tap",
  };
  for (const char* opening : welcome) {
    driver->WaitFor("dialogButton1", 120);
    driver->Advance(0.4);
    EXPECT_TRUE(driver->IsTextVisible("Welcome!!!"));
    EXPECT_TRUE(DialogMessage().startsWith(opening)) << DialogMessage().toStdString();
    driver->Tap("dialogButton1");
  }
  driver->Advance(0.5);
  EXPECT_FALSE(driver->IsShown("dialog")) << "the third button closes the dialog";
  EXPECT_TRUE(driver->IsTextVisible("3/3")) << "the first line is full";
  EXPECT_EQ(Hub().Rice(), core::UInt128(0));
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), Hub().GetGatherButtonMaxGatherStored(0));

  Quit();
  // The ring begins at slot 1 and not at slot 0, whose file is save.dat.
  EXPECT_EQ(SaveFiles(), QStringList{"save1.dat"});
  EXPECT_EQ(SlotOnDisk(), 1);
}

TEST_F(SaveJourney, MergeQuitAndComeBackToTheSameBoardThenTheRingTurnsOnce) {
  Start();
  AnswerWelcome();
  TapLine(3);
  std::vector<QQuickItem*> items;
  for (QQuickItem* item : driver->FindAll([](QQuickItem* i) { return driver::TypeName(i) == "KelmoFull"; }))
    items.push_back(item);
  ASSERT_GE(items.size(), 2u);
  driver->Advance(0.3);
  // The centre of each item is converted to window coordinates, which DragAt works in.
  driver->DragAt(items[0]->mapToScene({items[0]->width() / 2, items[0]->height() / 2}),
                 items[1]->mapToScene({items[1]->width() / 2, items[1]->height() / 2}));
  driver->Advance(4);
  // Three taps made three items of level 1. Merging two of them gives one of level 2 and leaves
  // one of level 1, hence {1, 2}.
  const std::multiset<int> levels = LevelsOnBoard();
  ASSERT_EQ(levels, (std::multiset<int>{1, 2}));
  // Copied out before Quit(), because the hub cannot be asked once the game has ended.
  const core::UInt128 rice = Hub().Rice();
  const int64_t stored = Hub().GetGatherButtonGatherStored(0);
  const int64_t capacity = Hub().GetGatherButtonMaxGatherStored(0);
  Quit();
  ASSERT_EQ(SaveFiles(), QStringList{"save1.dat"});

  Start();
  driver->Advance(1);
  EXPECT_FALSE(driver->IsShown("dialog")) << "no welcome for a returning player";
  EXPECT_EQ(LevelsOnBoard(), levels);
  ASSERT_NE(save::SaveLoadManager::LastLoadedRecord(), nullptr);
  // The loaded record must match exactly, while the live values below are checked with "at least":
  // the game has already run for a second and may have earned more.
  EXPECT_EQ(save::SaveLoadManager::LastLoadedRecord()->riceQelUInt128.ToUInt128(), rice) << "the wallet as it was";
  EXPECT_GE(Hub().Rice(), rice);
  EXPECT_EQ(Hub().GetGatherButtonMaxGatherStored(0), capacity);
  EXPECT_GE(Hub().GetGatherButtonGatherStored(0), stored);

  // Eight more saves fill the ring: the ninth save of the game writes save.dat, the tenth save1.dat.
  for (int save = 2; save <= 9; ++save) {
    PauseAndResume();
    // Quitting made save 1, so the loop starts at 2. Saves 2 to 8 go to the slot of the same
    // number, save 9 gives 9 % 9 = 0, and the tenth after the loop returns to 1 and overwrites, so
    // the count of files stays at nine.
    EXPECT_EQ(SlotOnDisk(), save % 9) << "save " << save;
  }
  EXPECT_TRUE(SaveFiles().contains("save.dat"));
  PauseAndResume();
  EXPECT_EQ(SlotOnDisk(), 1);
  EXPECT_EQ(SaveFiles().size(), 9);
}

// Slot 1 is saved with one item on the board and slot 2 with three. Cutting slot 2 in half must
// bring back the single item from slot 1.
TEST_F(SaveJourney, ANewestFileCutShortGivesThePreviousStateAndTheNextSaveReplacesIt) {
  kelmo::test::ExpectLog("load failed");
  kelmo::test::ExpectLog("rolled back 1 time");
  Start();
  AnswerWelcome();
  TapLine(1);
  Quit();
  Start();
  TapLine(2);
  ASSERT_EQ(LevelsOnBoard().size(), 3u);
  Quit();
  ASSERT_EQ(SlotOnDisk(), 2);
  const QByteArray newest = SaveFileContents().at("save2.dat");
  WriteSaveFile("save2.dat", newest.left(newest.size() / 2));

  Start();
  driver->Advance(1);
  EXPECT_FALSE(driver->IsShown("dialog")) << "a rollback is silent";
  EXPECT_EQ(LevelsOnBoard().size(), 1u) << "the state of the save before";
  // The rollback has already moved the stored slot back from 2 to 1, so the next save goes to slot
  // 2, over the damaged file, and not on to slot 3.
  EXPECT_EQ(SlotOnDisk(), 1);
  TapLine(1);
  Quit();
  EXPECT_EQ(SlotOnDisk(), 2);
  EXPECT_NE(SaveFileContents().at("save2.dat"), newest.left(newest.size() / 2)) << "the bad file is replaced";
  Start();
  // One item restored from slot 1 plus one tap makes two, which shows that the rewritten slot 2
  // can be loaded.
  EXPECT_EQ(LevelsOnBoard().size(), 2u);
}

TEST_F(SaveJourney, ARingThatCannotBeReadStopsTheGameBehindDialogsThatNeverLetGo) {
  for (const char* expected :
       {"load failed", "All save files cannot be loaded", "Load: ", "Save() called before first Load()"}) {
    kelmo::test::ExpectLog(expected);
  }
  // Fills the whole ring, slots 0 to 8, because a single readable file would let the game roll
  // back to it. Each file's text carries its own number, so the comparison at the end would also
  // notice files that had changed places.
  for (int slot = 0; slot < 9; ++slot) {
    WriteSaveFile(save::SaveLoadManager::GetSaveLoadFileNameOnly(slot),
                  QByteArray("this is not a save file, number ") + QByteArray::number(slot));
  }
  // Taken before the start, so that loading is covered by the comparison as well as quitting.
  const auto before = SaveFileContents();
  Start();
  driver->WaitFor("dialog", 120);
  driver->Advance(0.5);
  // Looked up after the start, when the game has settled on its language.
  const QString critical = Text(
      "\\켈모나라 저장 파일을 불러오는 중 오류가 발생했습니다.\\n더 심각한 데이터 유실을 막기 위해 게임 플레이는 "
      "중단됐습니다.\\n문제 해결을 위해서는 게임 진행 상황이 모두 담긴 파일을 업로드해야 합니다.\\n문제 분석 및 "
      "수정이 되면 게임을 재개할 수 있습니다.\\n업로드를 진행하시겠습니까?\\n\\n(인터넷 연결이 필요합니다.)");
  EXPECT_EQ(DialogMessage(), critical);
  EXPECT_TRUE(critical.startsWith("Something went wrong")) << "in English on a German device";
  EXPECT_FALSE(driver->IsShown("Canvas")) << "the board is hidden";
  EXPECT_FALSE(driver->IsShown("Gather Button Group (Single Core)"));

  // In each of the three dialogs the second button leads on: No, then Enter code, then Cancel,
  // which returns to the first message.
  driver->Tap("dialogButton2");  // No
  driver->Advance(0.5);
  EXPECT_TRUE(DialogMessage().startsWith("Without uploading your progress")) << DialogMessage().toStdString();
  driver->Tap("dialogButton2");  // Enter code
  driver->Advance(0.5);
  EXPECT_EQ(DialogMessage(), Text("\\안내 받은 복구 코드를 입력해 주십시오."));
  EXPECT_TRUE(driver->IsShown("dialogInputField"));
  driver->Tap("dialogButton2");  // Cancel
  driver->Advance(0.5);
  EXPECT_EQ(DialogMessage(), critical);

  // Back takes the same way as the second button, a circle of three dialogs. Six presses go round
  // it twice and end on the first message, with a dialog open after each press.
  for (int press = 1; press <= 6; ++press) {
    driver->Key(Qt::Key_Escape);
    driver->Advance(0.5);
    EXPECT_TRUE(driver->IsShown("dialog")) << "after " << press << " presses of back";
    EXPECT_FALSE(driver->IsShown("Canvas"));
  }
  EXPECT_EQ(DialogMessage(), critical) << "two rounds of No, Enter code, Cancel";
  EXPECT_EQ(Hub().PlayTimeSec().ToInt(), 0) << "the board's clock never started";

  Quit();
  EXPECT_EQ(SaveFileContents(), before) << "quitting writes nothing";
}

// Support's command word, typed as a recovery code, deletes the unreadable ring: the game starts
// again from the splash as a new game, and the board that could not load writes nothing on its way.
TEST_F(SaveJourney, TheDeleteAllCodeStartsANewGameFromTheSplash) {
  for (const char* expected :
       {"load failed", "All save files cannot be loaded", "Load: ", "Save() called before first Load()"}) {
    kelmo::test::ExpectLog(expected);
  }
  for (int slot = 0; slot < 9; ++slot)
    WriteSaveFile(save::SaveLoadManager::GetSaveLoadFileNameOnly(slot), "unreadable");
  Start();
  driver->WaitFor("dialog", 120);
  driver->Advance(0.5);
  driver->Tap("dialogButton2");  // No
  driver->Advance(0.5);
  driver->Tap("dialogButton2");  // Enter code
  driver->Advance(0.5);
  // The tap gives the field the keyboard focus, without which Type() fails.
  driver->Tap("dialogInputField");
  driver->Type("vunoprask");
  driver->Tap("dialogButton1");
  // Waits for the files to disappear, as the deletion need not be finished in the frame of the
  // tap.
  driver->WaitUntil([&] { return SaveFiles().isEmpty(); }, "the save files to go");
  // The preference file still exists and now holds 0; without the file or the key this would be
  // -1.
  EXPECT_EQ(SlotOnDisk(), 0);
  // The splash is awaited first because the old board's scene may still be up, and waiting for
  // mainScene straight away could then be met by the old one.
  driver->WaitFor("splashProgressBar", 600);
  driver->WaitFor("mainScene");
  driver->WaitFor("dialogButton1", 300);
  driver->Advance(0.5);
  EXPECT_TRUE(driver->IsTextVisible("Welcome!!!")) << "a new game";
  // The new game has not been paused or quit yet, so nothing has been saved.
  EXPECT_TRUE(SaveFiles().isEmpty());
}

// Unlike a damaged file, one with a higher version must not lead to a rollback, although a good
// older save lies beside it: continuing from that would drop the newer progress.
TEST_F(SaveJourney, ASaveFromANewerGameOverGoodOlderOnesAsksForAnUpdate) {
  kelmo::test::ExpectLog("newer than this game");
  kelmo::test::ExpectLog("Load: ");
  kelmo::test::ExpectLog("Save() called before first Load()");
  kelmo::test::ExpectLog("review page");
  kelmo::test::ExpectLog("could not open");
  kelmo::test::ExpectLog("openUrl");
  Start();
  AnswerWelcome();
  TapLine(1);
  Quit();
  ASSERT_EQ(SaveFiles(), QStringList{"save1.dat"});
  save::KelmoSaveData2 newer;
  // One above the supported version, 69. The other fields keep their defaults, and the file itself
  // is well formed.
  newer.version = 70;
  const std::vector<uint8_t> bytes = save::SerializeKelmoSaveData2(newer);
  WriteSaveFile("save2.dat", QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  {
    // Replaces the whole preference file so that the planted slot 2 counts as the newest; the quit
    // before had left 1 there. The braces close the file, and so write it out, before the game
    // starts again.
    QFile file(folder.filePath("preferences.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"Save Data Slot": 2})");
  }
  const auto before = SaveFileContents();

  Start();
  driver->WaitFor("dialog", 120);
  driver->Advance(0.5);
  EXPECT_TRUE(DialogMessage().contains("Save file version: 70")) << DialogMessage().toStdString();
  EXPECT_TRUE(DialogMessage().contains("Supported version: 69"));
  EXPECT_FALSE(driver->IsShown("Canvas"));
  driver->Tap("dialogButton1");
  driver->Advance(0.5);
  EXPECT_TRUE(driver->IsShown("dialog")) << "the dialog stays: this game cannot go on";
  Quit();
  EXPECT_EQ(SaveFileContents(), before);
  // Had the slot gone back to 1, an updated game would start from the older save.
  EXPECT_EQ(SlotOnDisk(), 2) << "the newer file stays the newest";
}

}  // namespace

TEST_F(SaveJourney, MusicOffJapaneseAndTheBigScreenAreKeptAcrossARestart) {
  Start();
  AnswerWelcome();
  TapLine(3);
  std::vector<QQuickItem*> items;
  for (QQuickItem* item : driver->FindAll([](QQuickItem* i) { return driver::TypeName(i) == "KelmoFull"; }))
    items.push_back(item);
  // A failed ASSERT ends the test here, before items[1] is read from a list that is too short.
  ASSERT_GE(items.size(), 2u);
  driver->DragAt(items[0]->mapToScene({items[0]->width() / 2, items[0]->height() / 2}),
                 items[1]->mapToScene({items[1]->width() / 2, items[1]->height() / 2}));
  driver->Advance(4);
  const std::multiset<int> levels = LevelsOnBoard();
  ASSERT_EQ(levels, (std::multiset<int>{1, 2}));
  // The merge may have presented a new level, and its popup must be closed before the settings
  // button is tapped.
  if (driver->IsShown("newKelmoPopup")) {
    driver->Tap("newKelmoPopupClose");
    driver->Advance(0.3);
  }

  driver->Tap("configButton");
  driver->Advance(0.4);
  driver->Tap("bgmToggle");
  driver->Tap("bigScreenToggle");
  driver->Tap("languageDropdown");
  driver->Advance(0.4);
  driver->Tap("languageOption3");
  driver->Advance(0.3);
  // Confirms that the taps took effect before quitting, so that a failure after the restart points
  // to saving or loading and not to the settings popup.
  ASSERT_FALSE(shell::Sound::Instance.Get()->BgmAudioSourceActive());
  ASSERT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, core::KelmoLanguageCode::Ja);
  Quit();
  // The next process starts from the device's language and the small screen.
  core::DisplaySettings::Current().CurrentLanguageCode = core::KelmoLanguageCode::En;
  // These settings belong to the process and outlive the driver. Without the reset, the checks
  // after the restart would pass even if nothing had been loaded.
  core::DisplaySettings::Current().IsBigScreenOn = false;

  Start();
  driver->Advance(1);
  EXPECT_FALSE(driver->IsShown("dialog")) << "no welcome for a returning player";
  EXPECT_EQ(LevelsOnBoard(), levels);
  EXPECT_FALSE(shell::Sound::Instance.Get()->BgmAudioSourceActive());
  EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, core::KelmoLanguageCode::Ja);
  EXPECT_TRUE(core::DisplaySettings::Current().IsBigScreenOn);
  // The big screen setting is held in two places, the display settings and the popup, and both
  // must follow the save.
  EXPECT_TRUE(shell::ConfigPopup::Instance.Get()->IsBigScreenOn());
  driver->Tap("configButton");
  driver->Advance(0.4);
  EXPECT_TRUE(driver->IsTextVisible(QString::fromUtf8("設定"))) << "the settings open in Japanese";
  EXPECT_TRUE(driver->IsTextVisible(QString::fromUtf8("日本語")));
}
