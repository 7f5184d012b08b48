// A player in the settings window: switches the language through all five, walks back out with the
// back key, leaves the game idle under the blur, switches options that the board and the device follow
// across a restart, and presses the window's buttons.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include "BoardJourney.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/text/FontManager.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/device/DeviceScreen.h"
#include "platform/services/PlatformSettings.h"
#include "save/load/SaveLoadManager.h"
#include "save/scene/SideButtonGroup.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"
#include "support/RestartJourney.h"

namespace {

using kelmo::test::BoardJourney;

// Plays the settings window as a player would, by taps, drags and the back key, then reads the
// outcome from the shown items, from the board's Hub() and from the shell and device singletons.
// The base fixture supplies the driver and the start of a game. Its helpers open the window, pick
// a language and bring a row into view before tapping it, and the line fixture further down reuses
// them on a prepared save. The restart fixture stands apart, because its driver is replaced
// between two runs of the game and has to be reached through a pointer.
class SettingsJourney : public BoardJourney {
 protected:
  SettingsJourney() = default;
  explicit SettingsJourney(const kelmo::test::PreparedSave& save) : BoardJourney(save) {}

  void OpenSettings() {
    driver.Tap(QStringLiteral("configButton"));
    driver.Advance(0.4);
    // A fatal assertion in a helper ends only the helper, not the test that called it.
    ASSERT_TRUE(driver.IsShown("configPopup"));
  }
  // The index is the option's place in the drop-down list, not the value of the language code: in
  // the table below 4 picks English and 0 picks Korean.
  void ChooseLanguage(int index) {
    driver.Tap(QStringLiteral("languageDropdown"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown("languageList"));
    driver.Tap(QStringLiteral("languageOption%1").arg(index));
    driver.Advance(0.3);
  }
  // Drags the settings list by touch until the named row stands inside it.
  void ScrollTo(const QString& name) {
    QQuickItem* list = driver.Find(QStringLiteral("configList"));
    ASSERT_TRUE(list);
    // Scrolling moves the rows and not the list, so the list's frame is measured once while the
    // row is found and measured again on every pass.
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    // The bound turns a row that can never fit or be reached into a failure after thirty drags
    // instead of an endless loop.
    for (int attempt = 0; attempt < 30; ++attempt) {
      QQuickItem* row = driver.Find(name);
      ASSERT_TRUE(row) << name.toStdString();
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      const QPointF at = rowRect.center();
      // The whole row has to lie inside the list, so one cut off at the edge is scrolled further
      // before it is tapped.
      if (shown.contains(rowRect)) return;
      const QPointF from = shown.center();
      // A third of the height keeps a drag that starts at the centre inside the list: a list 600
      // high gives steps of 200, and one 900 high would give 300 but is held to 250.
      const double step = std::min(250.0, shown.height() / 3);
      // A row below the centre needs the content pulled up, hence the negative step. The direction
      // is chosen anew on each pass, so a drag that overshoots is answered by one the other way.
      driver.DragAt(from, from + QPointF(0, at.y() > shown.center().y() ? -step : step), 0.3);
      // Gives the list time to come to rest; a row measured while still moving would be tapped in
      // the wrong place.
      driver.Advance(0.6);
    }
    FAIL() << "could not scroll to " << name.toStdString();
  }
  void TapRow(const QString& name) {
    ScrollTo(name);
    driver.Tap(name);
    driver.Frame();
  }
  bool RowShown(const char* name) const { return driver.IsShown(QString::fromUtf8(name)); }
  // Text keys begin with a backslash, so a backslash on the screen means that a key was shown in
  // place of its translation.
  bool AnyShownTextHasABackslash() const {
    for (const driver::ShownText& shown : driver.VisibleTexts())
      if (shown.text.contains(QLatin1Char('\\'))) return true;
    return false;
  }
};

TEST_F(SettingsJourney, EachLanguageRelabelsTheWindowTheItemsAndTheFontAtOnce) {
  StartNewGame();
  TapNewLevel();
  OpenSettings();
  struct Case {
    int index;
    core::KelmoLanguageCode code;
    const char* title;
    const char* music;
  };
  // Japanese and Traditional Chinese share the same window title, so the music label is what tells
  // those two apart.
  const Case cases[] = {
      {4, core::KelmoLanguageCode::En, "Settings", "Music"}, {3, core::KelmoLanguageCode::Ja, "設定", "BGM"},
      {1, core::KelmoLanguageCode::Ch, "设置", "背景音乐"},  {2, core::KelmoLanguageCode::Tw, "設定", "背景音樂"},
      {0, core::KelmoLanguageCode::Ko, "설정", "배경 음악"},
  };
  // Holds the name from the case before. Each name is compared with that one alone, so only
  // neighbours in the table have to differ, not all five.
  QString previousItemName;
  for (const Case& c : cases) {
    // Adds the title to any failure message inside the loop, which tells the passes apart.
    SCOPED_TRACE(c.title);
    ChooseLanguage(c.index);
    EXPECT_FALSE(driver.IsShown("languageList")) << "choosing closes the list";
    EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, c.code);
    EXPECT_TRUE(ShowsExactly(QString::fromUtf8(c.title)));
    EXPECT_TRUE(ShowsExactly(QString::fromUtf8(c.music)));
    EXPECT_FALSE(AnyShownTextHasABackslash());
    const QString font = core::FontManager::Instance.Get()->CurrentLanguageFont();
    // Checks the manager against its own table first; the next check then reads the font off a
    // real text item, so a window that failed to pick up the change is caught too.
    EXPECT_EQ(font, core::FontManager::Instance.Get()->GetLanguageFont(static_cast<int>(c.code)));
    EXPECT_EQ(driver.Find(QStringLiteral("configPopupTitle"))->property("font").value<QFont>().family(), font)
        << "the window's texts take the language's font";
    // The item's own name follows too.
    const QString itemName = QString::fromStdString(board::GetKelmoBookEntryName(1));
    EXPECT_NE(itemName, previousItemName);
    EXPECT_FALSE(itemName.contains(QLatin1Char('\\'))) << itemName.toStdString();
    previousItemName = itemName;
  }
}

// Each press takes away one layer and no more. The negative checks matter as much as the positive
// ones: they would catch a single press that closed two layers or opened the question too early.
TEST_F(SettingsJourney, TheBackKeyClosesTheListThenTheSettingsThenAsksToQuit) {
  StartNewGame();
  OpenSettings();
  driver.Tap(QStringLiteral("languageDropdown"));
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown("languageList"));

  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("languageList"));
  EXPECT_TRUE(driver.IsShown("configPopup"));

  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("configPopup"));
  // The press that closed the window must not also have reached the board and raised the quit
  // question.
  EXPECT_FALSE(driver.IsShown("dialog"));

  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsShown("dialog")) << "the quit question";
  if (core::DisplaySettings::Current().CurrentLanguageCode != core::KelmoLanguageCode::Ko) {
    // Only Korean uses one word for a question's title and its OK button.
    QQuickItem* title = driver.Find(QStringLiteral("dialogTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), Localized("\\$질문 제목$"));
    EXPECT_NE(title->property("text").toString(), Localized("\\확인"));
  }

  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("dialog"));
  EXPECT_TRUE(driver.IsShown("mainScene"));
}

TEST_F(SettingsJourney, SoundSwitchesAndSlidersReachTheSound) {
  StartNewGame();
  OpenSettings();
  shell::Sound* sound = shell::Sound::Instance.Get();
  ASSERT_TRUE(sound);
  // The switch only flips the current state, so the checks after each tap mean something only if
  // the music was on to begin with.
  ASSERT_TRUE(sound->BgmAudioSourceActive());
  driver.Tap(QStringLiteral("bgmToggle"));
  EXPECT_FALSE(sound->BgmAudioSourceActive());
  EXPECT_TRUE(sound->SfxAudioSourceActive()) << "the effects keep their own switch";
  driver.Tap(QStringLiteral("bgmToggle"));
  EXPECT_TRUE(sound->BgmAudioSourceActive());

  shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get();
  ASSERT_TRUE(config);
  QQuickItem* stage = driver.Find(QStringLiteral("Canvas"));
  ASSERT_TRUE(stage);
  // Read before the switch is touched, as the base for the comparison at the end.
  const double scale = stage->property("scaleFactor").toDouble();
  EXPECT_FALSE(config->IsBigScreenOn());
  driver.Tap(QStringLiteral("bigScreenToggle"));
  driver.Frame();
  EXPECT_TRUE(config->IsBigScreenOn());
  EXPECT_TRUE(core::DisplaySettings::Current().IsBigScreenOn);
  // The product is worked out from the left in floating point, so a scale of 1 becomes 0.84375.
  // Putting 540 / 640 in brackets would divide integers and give 0.
  EXPECT_NEAR(stage->property("scaleFactor").toDouble(), scale * 540 / 640, 1e-6) << "the board shrinks at once";
}

TEST_F(SettingsJourney, IdleUnderTheBlurClosesThePopupsUntilAClickAndTheAutosaveStillTellsItsToast) {
  StartNewGame();
  OpenSettings();
  driver.Tap(QStringLiteral("blurWatchdogToggle"));
  ASSERT_TRUE(shell::ConfigPopup::Instance.Get()->IsBlurWatchdogOn());
  // Together with the one second further down this brackets the limit: at 9.5 seconds nothing may
  // have happened, at 10.5 the blur must be up.
  driver.Advance(9.5);
  EXPECT_FALSE(driver.IsShown("idleBlurPicture")) << "not before ten seconds";
  EXPECT_TRUE(driver.IsShown("configPopup"));
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown("idleBlurPicture")) << "the frozen blurred picture";
  EXPECT_FALSE(driver.IsShown("configPopup")) << "the blur closes the open popups";

  // Left idle under the blur, the game goes on: ten minutes in, the autosave tells its toast.
  driver.Advance(600 - 10.5 - 2);
  bool toast = false;
  // Looks at up to 300 frames one by one, five seconds at sixty a second, because a toast comes
  // and goes and a single look could miss it. The loop ends at the first sight of it.
  for (int frame = 0; frame < 60 * 5 && !toast; ++frame) {
    driver.Frame();
    toast = driver.IsTextVisible(Localized("\\자동 저장 되었습니다."));
  }
  EXPECT_TRUE(toast);

  driver.TapAt(QPointF(270, 480));
  driver.Frame();
  EXPECT_FALSE(driver.IsShown("idleBlurPicture")) << "a click restores the board";
  EXPECT_FALSE(driver.IsShown("configPopup")) << "popups closed by the blur stay closed";
}

TEST_F(SettingsJourney, TheChosenSkinsDressTheBoardAndAnIndexPastThePicturesShowsNone) {
  StartNewGame();
  shell::SkinManager* skins = shell::SkinManager::Instance.Get();
  ASSERT_TRUE(skins);
  QQuickItem* sky = driver.Find(QStringLiteral("BG Image"));
  ASSERT_TRUE(sky);
  skins->SetBackground(7);
  skins->SetFloor(3);
  skins->SelectMusic(2);
  driver.Frame();
  // The number in the file name is padded to two digits, so index 7 must end in 07.
  EXPECT_TRUE(sky->property("source").toUrl().toString().endsWith("background_07.svg"));
  EXPECT_TRUE(sky->isVisible());
  EXPECT_EQ(skins->Music(), 2) << "through the scene's music selector";

  // Both indexes lie past the last picture. Since valid ones were set before, this also shows that
  // the old picture does not stay up.
  skins->SetBackground(16);
  skins->SetFloor(15);
  driver.Frame();
  EXPECT_FALSE(sky->isVisible());
  EXPECT_FALSE(driver.IsShown("Column Image (1)")) << "no floor, and none of its lanes";
}

TEST_F(SettingsJourney, AFailedSaveKeepsThePlayerOnTheBoardWithItsDialog) {
  // The expected messages are announced before the step that logs them.
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  StartNewGame();
  TapNewLevel();
  auto* sideButtons = driver.Find(QStringLiteral("mainScene"))->findChild<save::SideButtonGroup*>();
  ASSERT_TRUE(sideButtons);
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  // Moves a save that is already there out of the way. The result is not checked here: if a file
  // still held the name, the mkpath on the next line would fail and its assertion would stop the
  // test.
  QFile::rename(blocked, blocked + ".moved");
  // The inner folder keeps the outer one from being empty, so it can be neither removed as an
  // empty folder nor replaced by a file.
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));

  sideButtons->OpenBoard();
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown("mainScene")) << "the board stays";
  EXPECT_TRUE(driver.IsShown("dialog"));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
}

TEST_F(SettingsJourney, EachButtonDoesItsThingAndRowsWithoutTheirFeatureStayHidden) {
  QStringList opened;
  // Addresses are collected instead of opened, which lets the test check how many were asked for
  // and in what order.
  platform::SystemAddressOpener() = [&](const QString& address) { opened << address; };
  StartNewGame();
  OpenSettings();
  // A new game has no machine, no fast merge, no fever and no faster lucky draw; this device is not
  // Korean and cheat mode is off; the notice and the developer tools come later.
  for (const char* hidden :
       {"gatherButtonPowerDownButton", "fastAutoMergerOnlyModeToggle", "lowLevelKelmoRemovalToggle",
        "luckyDrawSlowToggle", "vibrateOnFeverPrologueToggle", "logoutButton", "communityButton", "noticeButton",
        "reportSaveDataButton", "reportPlayLogButton", "configButtonNewImage"})
    EXPECT_FALSE(RowShown(hidden)) << hidden;
  // The foot of the window names the player as support would ask: the new game's id, no gift taken.
  const QString id = shell::ConfigPopup::FormatServiceId(static_cast<int32_t>(Hub().UserPseudoId()));
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("ID: %1-000").arg(id))) << id.toStdString();

  TapRow(QStringLiteral("privacyPolicyButton"));
  TapRow(QStringLiteral("reviewButton"));
  // The count is asserted before the entries are read, since indexing past the end of the list is
  // not allowed. It also shows that each button opened exactly one address.
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], platform::PlatformSettings::Current().privacyPolicyUrl);
  EXPECT_EQ(opened[1], platform::PlatformSettings::Current().reviewPageWeb) << "the desktop reviews in the browser";

  TapRow(QStringLiteral("customSpawnAtOnceButton"));
  driver.Advance(0.4);
  EXPECT_TRUE(driver.IsShown("dialog"));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\한번 터치 생성 수량")));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);
  // The next step waits for a message of its own, so this dialog has to be gone before the next
  // row is tapped.
  ASSERT_FALSE(driver.IsShown("dialog"));

  // The cloud is empty: loading says so, and a first save goes through without a question.
  TapRow(QStringLiteral("cloudLoadButton"));
  // Waits for the message itself instead of a fixed time, since the answer arrives on its own
  // schedule.
  driver.WaitUntil([&] { return driver.IsTextVisible(Localized("\\클라우드 불러오기를 실패했습니다.")); },
                   QStringLiteral("the empty cloud"));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);
  Hub().AddFreeGem(core::UInt128{5'000'000'000'000ULL});  // rich enough to send the play log first
  // No support database answers this journey, and the new game has no save to send yet.
  kelmo::test::ExpectLog("Play log upload failed");
  kelmo::test::ExpectLog("saveData left out");
  TapRow(QStringLiteral("cloudSaveButton"));
  // The odd state's upload does not hold up the save.
  driver.WaitUntil(
      [&] {
        // The condition runs again and again, also before the dialog exists, so the item is
        // checked for null before its text is read.
        QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
        return driver.IsShown("dialog") && message && message->property("text").toString().contains("age:");
      },
      QStringLiteral("the cloud save's result"));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);

  // In cheat mode the extra group shows, and the notice badge with it.
  driver.Tap(QStringLiteral("configPopupClose"));
  driver.Advance(0.4);
  // Cheat mode is switched on with the window closed, so what follows covers a freshly opened
  // window and not one that changes while open.
  ASSERT_FALSE(driver.IsShown("configPopup"));
  Hub().SetCheatMode(true);
  OpenSettings();
  ScrollTo(QStringLiteral("communityButton"));
  EXPECT_TRUE(RowShown("communityButton"));
  EXPECT_TRUE(shell::ConfigPopup::GetAppMetaInfo().endsWith(QStringLiteral("/ADM")));
  shell::ConfigPopup::Instance.Get()->ActivateNoticeNewImage(true);
  driver.Frame();
  // One call lights both badges, the one on the board's settings button and the one on the row
  // inside the window.
  EXPECT_TRUE(RowShown("configButtonNewImage"));
  EXPECT_TRUE(RowShown("communityButtonNewImage"));
  TapRow(QStringLiteral("communityButton"));
  // The list still holds the two earlier addresses, so the new one is the third.
  ASSERT_EQ(opened.size(), 3);
  EXPECT_EQ(opened[2], platform::PlatformSettings::Current().communityPageUrl);

  TapRow(QStringLiteral("leaderboardButton"));
  driver.Advance(0.5);
  // Which of the two appears depends on whether the player is signed in, and either one shows that
  // the button works.
  EXPECT_TRUE(driver.IsShown("dialog") || driver.IsShown("localServicesSheet")) << "sign in first, or the board";
  // The opener is shared by the whole process and its lambda refers to a local list, so it is
  // cleared before that list goes away.
  platform::SystemAddressOpener() = nullptr;
}

// Three lines open, the fast merge bought: the two line dialogs of the settings list every line that can
// spawn, and what the player sets there is what the next tap takes.
class LineSettingsJourney : public SettingsJourney {
 protected:
  LineSettingsJourney() : SettingsJourney(ThreeLines()) {}
  // Static, because it runs to build the base class's argument, before the fixture itself exists.
  static kelmo::test::PreparedSave ThreeLines() {
    kelmo::test::PreparedSave save;
    save.Items(1, 0);  // an empty board
    // A reference into the record, so the assignments below change the save that is returned.
    auto& lines = *save.record.coreList;
    // Each of the three lines starts with three stored, the number the last checks of the test
    // count down from.
    lines[0] = board::KelmoCoreData{3, 3, 20'000'000, 20'000'000, 1, 1, false};
    lines[1] = board::KelmoCoreData{3, 3, 20'000'000, 20'000'000, 2, 1, false};
    lines[2] = board::KelmoCoreData{3, 3, 20'000'000, 20'000'000, 3, 1, false};
    save.record.maxSpawnCount = core::QelLong(20);
    // This is the bought count: it is what a line's switch fills in, and the upper limit the
    // dialog enforces, so 9 is refused and 1 is accepted.
    save.record.fastAutoMergerGatherCount = core::QelInt(2);
    return save;
  }
  // Line numbers are counted from one in the texts but from zero in the item names and in Hub():
  // LineButtonText(2, 1) is the text of dialogLineButton1.
  static QString LineButtonText(int line, int64_t count) { return Localized("\\{0}호기: {1:n0}개", {line, count}); }
  // Replaces the dialog's typed count and confirms it.
  void TypeCount(const char* count) {
    driver.Tap(QStringLiteral("dialogInputField"));
    // Puts the cursor behind the last digit so that the backspaces reach the old number. Four of
    // them clear up to four characters, and those left over do nothing.
    driver.Key(Qt::Key_End);
    for (int i = 0; i < 4; ++i)
      driver.Key(Qt::Key_Backspace);
    driver.Type(QString::fromLatin1(count));
    driver.Tap(QStringLiteral("dialogButton1"));
    driver.Advance(0.4);
  }
};

TEST_F(LineSettingsJourney, TheLineDialogsListTheLinesAndTheNextTapTakesWhatWasSet) {
  ReachSavedBoard();
  OpenSettings();
  TapRow(QStringLiteral("customSpawnAtOnceButton"));
  driver.Advance(0.4);
  for (int line = 0; line < 3; ++line)
    EXPECT_TRUE(driver.IsShown(QStringLiteral("dialogLineButton%1").arg(line))) << line;
  EXPECT_FALSE(driver.IsShown("dialogLineButton3")) << "a locked line has no row";
  EXPECT_TRUE(driver.IsTextVisible(LineButtonText(2, 2)));
  EXPECT_FALSE(driver.Find(QStringLiteral("dialogLineButton1"))->property("interactable").toBool())
      << "a line without a count of its own takes none until its switch is on";

  // The switch gives the line its full bought count, which the player may then lower.
  driver.Tap(QStringLiteral("dialogLineSwitch1"));
  driver.Frame();
  ASSERT_EQ(Hub().GetEffectiveSpawnAtOnceCount(1), 2);
  // The effective count equals the bought one at this point, so the number alone would not show
  // that the line now has an entry of its own.
  EXPECT_TRUE(Hub().CustomSpawnAtOnceDict().contains(core::QelInt(1)));
  driver.Tap(QStringLiteral("dialogLineButton1"));
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown("dialogInputField"));
  TypeCount("9");
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\오류: 최소 1부터 최대 {0}까지의 정수여야합니다.", {2})));
  EXPECT_EQ(Hub().GetEffectiveSpawnAtOnceCount(1), 2) << "a count above the bought one is refused";
  ASSERT_TRUE(driver.IsShown("dialogLineButton1")) << "back to the list of lines";
  // The refusal led back to the list, so the row has to be opened again before another count can
  // be typed.
  driver.Tap(QStringLiteral("dialogLineButton1"));
  driver.Advance(0.4);
  TypeCount("1");
  EXPECT_EQ(Hub().GetEffectiveSpawnAtOnceCount(1), 1);
  EXPECT_TRUE(driver.IsTextVisible(LineButtonText(2, 1)));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);
  ASSERT_FALSE(driver.IsShown("dialog"));

  // Stopping the third line: its switch reads the line's stop flag and sets it.
  TapRow(QStringLiteral("gatherButtonPowerDownButton"));
  driver.Advance(0.4);
  EXPECT_TRUE(driver.IsShown("dialogLineToggle2"));
  EXPECT_FALSE(driver.IsShown("dialogLineToggle3"));
  // The text counts from one, so the line with index 2 reads as 3.
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\{0}호기 정지", {3})));
  EXPECT_FALSE(driver.Find(QStringLiteral("dialogLineToggle2"))->property("checked").toBool());
  driver.Tap(QStringLiteral("dialogLineToggle2"));
  driver.Frame();
  EXPECT_TRUE(Hub().GetGatherButtonIsPowerDown(2));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("configPopupClose"));
  driver.Advance(0.4);

  driver.Tap(kTripleLine);
  driver.Advance(0.5);
  // Each line began with three: the first two are down to 2 after the tap, while the stopped third
  // keeps its 3.
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 2);
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(1), 2) << "one item, the count set for the line";
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(2), 3) << "a stopped line gives nothing";
  // The prepared board was empty, so both items counted here have been spawned since.
  EXPECT_EQ(ItemsOnBoard(1).size(), 2u);
}

// The real game started twice on one folder: options switched in the settings reach the board and the
// device, and come back with the save.
class SettingsRestartJourney : public kelmo::test::RestartJourney {
 protected:
  // The device's state is static and would carry over into the next test. The driver goes first,
  // so that no running game can write to that state after the reset.
  ~SettingsRestartJourney() override {
    driver.reset();
    platform::DeviceScreen::Reset();
  }
  // Scrolls in the same way as ScrollTo, but through the driver pointer and with a fixed step of
  // 200. The tap flips the switch, so a second call with the same name would undo the first.
  void Toggle(const QString& name) {
    QQuickItem* list = driver->Find(QStringLiteral("configList"));
    ASSERT_TRUE(list);
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int attempt = 0; attempt < 30; ++attempt) {
      QQuickItem* row = driver->Find(name);
      ASSERT_TRUE(row) << name.toStdString();
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      const QPointF at = rowRect.center();
      if (shown.contains(rowRect)) {
        driver->Tap(name);
        driver->Frame();
        return;
      }
      const QPointF from = shown.center();
      driver->DragAt(from, from + QPointF(0, at.y() > shown.center().y() ? -200 : 200), 0.3);
      driver->Advance(0.6);
    }
    FAIL() << "could not scroll to " << name.toStdString();
  }
  // Looked up on every call, because each start of the game brings its own spawner and a kept
  // reference would not survive Quit(). It may only be called while a game is running, since the
  // pointer is followed without a check.
  static board::KelmoSpawner& Hub() { return *dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get()); }
};

TEST_F(SettingsRestartJourney, OptionsReachTheBoardAndTheDeviceAndComeBackAfterARestart) {
  Start();
  // A first start puts three dialogs in the way, each answered with its first button. The second
  // start below finds a save and has none to answer.
  for (int i = 0; i < 3; ++i) {
    driver->WaitFor(QStringLiteral("dialogButton1"), 120);
    driver->Advance(0.4);
    driver->Tap(QStringLiteral("dialogButton1"));
  }
  driver->Advance(0.5);
  EXPECT_EQ(engine::Game::TargetFrameRate(), 60) << "a new player on a computer starts in performance mode";
  driver->Tap(QStringLiteral("configButton"));
  driver->Advance(0.4);
  // Set before the orientation lock is tapped, because the lock takes over the way the device is
  // held at that moment.
  platform::DeviceScreen::heldOrientation = platform::DeviceOrientation::LandscapeLeft;
  // Every switch is tapped exactly once. Performance mode is on at the start, so its tap turns it
  // off, while the others go from off to on.
  for (const char* name :
       {"hideSpawnEffectToggle", "disableRoamToggle", "showNoMergeToggle", "hideScreenshotButtonToggle",
        "rewardVideoNewImageToggle", "lockScreenOrientationToggle", "alwaysOnToggle", "performanceModeToggle"})
    Toggle(QString::fromUtf8(name));
  EXPECT_TRUE(Hub().HideSpawnEffect());
  EXPECT_TRUE(Hub().DisableUpdateRoam());
  EXPECT_TRUE(Hub().ShowNoMerge());
  EXPECT_TRUE(Hub().HideScreenshotButton());
  EXPECT_TRUE(Hub().RewardVideoNewImage());
  EXPECT_EQ(platform::DeviceScreen::orientation, platform::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(platform::DeviceScreen::sleepTimeout, platform::DeviceScreen::kNeverSleep);
  EXPECT_EQ(engine::Game::TargetFrameRate(), 30) << "performance mode switched off";
  Quit();

  // A new process, held upright, on a screen that forgot everything.
  platform::DeviceScreen::Reset();
  // 24 is neither of the two rates the game uses here, so the 30 read afterwards must have been
  // set by the second start and cannot be left over from the first.
  engine::Game::SetTargetFrameRate(24);
  Start();
  driver->Advance(1);
  EXPECT_TRUE(Hub().HideSpawnEffect());
  EXPECT_TRUE(Hub().DisableUpdateRoam());
  EXPECT_TRUE(Hub().ShowNoMerge());
  EXPECT_TRUE(Hub().HideScreenshotButton());
  EXPECT_TRUE(Hub().RewardVideoNewImage());
  // This switch was never touched. It would catch a load that simply turned every option on.
  EXPECT_FALSE(Hub().LowLevelKelmoRemoval()) << "what was left off stays off";
  EXPECT_EQ(platform::DeviceScreen::orientation, platform::ScreenOrientation::LandscapeLeft)
      << "the lock keeps the saved orientation, not the one the device is held in";
  EXPECT_EQ(platform::DeviceScreen::sleepTimeout, platform::DeviceScreen::kNeverSleep);
  EXPECT_EQ(engine::Game::TargetFrameRate(), 30);
  shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get();
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->IsHideSpawnEffectOn());
  // The first start gave a new player performance mode; this shows that the default is not applied
  // again over a saved choice.
  EXPECT_FALSE(config->IsPerformanceModeOn()) << "a saved player keeps the choice";
}

}  // namespace
