// A player in the settings window: switches the language through all five, walks back out with the
// back key, and leaves the game idle under the blur.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFont>

#include "BoardJourney.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/text/FontManager.h"
#include "save/load/SaveLoadManager.h"
#include "save/scene/SideButtonGroup.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::BoardJourney;

class SettingsJourney : public BoardJourney {
 protected:
  void OpenSettings() {
    driver.Tap(QStringLiteral("configButton"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown("configPopup"));
  }
  void ChooseLanguage(int index) {
    driver.Tap(QStringLiteral("languageDropdown"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown("languageList"));
    driver.Tap(QStringLiteral("languageOption%1").arg(index));
    driver.Advance(0.3);
  }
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
  const Case cases[] = {
      {4, core::KelmoLanguageCode::En, "Settings", "Music"}, {3, core::KelmoLanguageCode::Ja, "設定", "BGM"},
      {1, core::KelmoLanguageCode::Ch, "设置", "背景音乐"},  {2, core::KelmoLanguageCode::Tw, "設定", "背景音樂"},
      {0, core::KelmoLanguageCode::Ko, "설정", "배경 음악"},
  };
  QString previousItemName;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ChooseLanguage(c.index);
    EXPECT_FALSE(driver.IsShown("languageList")) << "choosing closes the list";
    EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, c.code);
    EXPECT_TRUE(ShowsExactly(QString::fromUtf8(c.title)));
    EXPECT_TRUE(ShowsExactly(QString::fromUtf8(c.music)));
    EXPECT_FALSE(AnyShownTextHasABackslash());
    const QString font = core::FontManager::Instance.Get()->CurrentLanguageFont();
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
  EXPECT_FALSE(driver.IsShown("dialog"));

  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsShown("dialog")) << "the quit question";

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
  const double scale = stage->property("scaleFactor").toDouble();
  EXPECT_FALSE(config->IsBigScreenOn());
  driver.Tap(QStringLiteral("bigScreenToggle"));
  driver.Frame();
  EXPECT_TRUE(config->IsBigScreenOn());
  EXPECT_TRUE(core::DisplaySettings::Current().IsBigScreenOn);
  EXPECT_NEAR(stage->property("scaleFactor").toDouble(), scale * 540 / 640, 1e-6) << "the board shrinks at once";
}

TEST_F(SettingsJourney, IdleUnderTheBlurClosesThePopupsUntilAClickAndTheAutosaveStillTellsItsToast) {
  StartNewGame();
  OpenSettings();
  driver.Tap(QStringLiteral("blurWatchdogToggle"));
  ASSERT_TRUE(shell::ConfigPopup::Instance.Get()->IsBlurWatchdogOn());
  driver.Advance(9.5);
  EXPECT_FALSE(driver.IsShown("idleBlurPicture")) << "not before ten seconds";
  EXPECT_TRUE(driver.IsShown("configPopup"));
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown("idleBlurPicture")) << "the frozen blurred picture";
  EXPECT_FALSE(driver.IsShown("configPopup")) << "the blur closes the open popups";

  // Left idle under the blur, the game goes on: ten minutes in, the autosave tells its toast.
  driver.Advance(600 - 10.5 - 2);
  bool toast = false;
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
  EXPECT_TRUE(sky->property("source").toUrl().toString().endsWith("background_07.svg"));
  EXPECT_TRUE(sky->isVisible());
  EXPECT_EQ(skins->Music(), 2) << "through the scene's music selector";

  skins->SetBackground(16);
  skins->SetFloor(15);
  driver.Frame();
  EXPECT_FALSE(sky->isVisible());
  EXPECT_FALSE(driver.IsShown("Column Image (1)")) << "no floor, and none of its lanes";
}

TEST_F(SettingsJourney, AFailedSaveKeepsThePlayerOnTheBoardWithItsDialog) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  StartNewGame();
  TapNewLevel();
  auto* sideButtons = driver.Find(QStringLiteral("mainScene"))->findChild<save::SideButtonGroup*>();
  ASSERT_TRUE(sideButtons);
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));

  sideButtons->OpenBoard();
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown("mainScene")) << "the board stays";
  EXPECT_TRUE(driver.IsShown("dialog"));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
}

}  // namespace
