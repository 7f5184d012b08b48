/*
 * Holds the list of screens to visit, each with a name, the saved state it starts from and a
 * script that leads to it. The scripts are lines of driver commands, put together from shared
 * pieces: getting past the welcome dialogs, waiting for the board, opening a popup, scrolling the
 * settings, entering the tile game. A piece takes for granted that the one before it has brought
 * its screen up, so their order matters. Item names in the scripts must match those in the game's
 * scene.
 */
#include "Screens.h"

namespace screens {

namespace {

// The three welcome dialogs of a first start, answered.
const char* const kWelcome = R"(
wait-for dialogButton1 1800
advance 0.6
tap dialogButton1
advance 0.6
tap dialogButton1
advance 0.6
tap dialogButton1
advance 1
)";

// A saved board, shown and settled. The splash takes a second or two; waiting through it frame by
// frame would draw every frame to look for the board.
const char* const kBoard = R"(
advance 2
wait-for mainScene 1800
advance 0.5
)";

// The settings list scrolled to its end, whatever the window's size.
const char* const kSettingsEnd = R"(
drag configList 270 20 0.3
advance 0.3
drag configList 270 20 0.3
advance 0.3
drag configList 270 20 0.3
advance 1.5
)";

// The tile game's entry answered yes: its stage list.
const char* const kTileStages = R"(
tap mahjongButton
wait-for dialogButton1
advance 0.6
tap dialogButton1
wait-for mahjongStagePopup 1800
advance 0.8
)";

// Joins two pieces with nothing in between, so the first has to end in a line break or its last
// command would run into the next one. The raw strings above end with one, and they also begin
// with one, which leaves blank lines in the finished script.
QString Walk(const char* start, const char* rest) {
  return QString::fromUtf8(start) + QString::fromUtf8(rest);
}

}  // namespace

// A popup opened from the board: tap, wait for it, and let it spring in.
QString Popup(const char* button, const char* popup, const char* more = "") {
  // The names are put in quotes because some contain a space, as "Shop Button" does. For
  // bookButton and bookPopup the board's steps are followed by: tap "bookButton", wait-for
  // "bookPopup", advance 0.8. The extra steps are added after the names are filled in, so a
  // percent sign in them would stay as it is. They run with the popup already open and must end in
  // a line break if more is to follow.
  return Walk(kBoard, "") + QStringLiteral("tap \"%1\"\nwait-for \"%2\"\nadvance 0.8\n").arg(button, popup) +
         QString::fromUtf8(more);
}

// Each script runs from the start of the game and repeats the whole way in. The steps into a tile
// stage, for instance, stand in both tile-play and tile-leave and have to be changed in both.
// Walks from a played save wait for the board first, except the splash, which stops before it.
// Those from a new game or a damaged save wait for a dialog instead. Some scripts lean on what the
// save holds: item-detail opens book entry 40, and the played save is built with items of that
// number.
const std::vector<Screen>& AllScreens() {
  static const std::vector<Screen> screens{
      {"splash", Start::Played, "advance 0.05\n"},
      {"welcome", Start::NewGame, "wait-for dialogButton1 1800\nadvance 0.6\n"},
      {"new-board", Start::NewGame, Walk(kWelcome, "")},
      {"board", Start::Played, Walk(kBoard, "")},
      {"settings", Start::Played, Popup("configButton", "configPopup")},
      {"settings-language", Start::Played, Popup("configButton", "configPopup", "tap languageDropdown\nadvance 0.6\n")},
      {"settings-end", Start::Played, Popup("configButton", "configPopup", kSettingsEnd)},
      {"play-log", Start::Played,
       Popup("configButton", "configPopup", kSettingsEnd) +
           "tap logViewerButton\nwait-for logViewerPopup\nadvance 0.8\n"},
      {"shop-items", Start::Played, Popup("Shop Button", "Shop Popup")},
      {"shop-rice", Start::Played, Popup("Shop Button", "Shop Popup", "tap \"Rice Shop Tab\"\nadvance 0.6\n")},
      {"shop-gems", Start::Played, Popup("Shop Button", "Shop Popup", "tap \"Gem Shop Tab\"\nadvance 0.6\n")},
      {"shop-skins", Start::Played, Popup("Shop Button", "Shop Popup", "tap \"Skin Shop Tab\"\nadvance 0.6\n")},
      {"book", Start::Played, Popup("bookButton", "bookPopup")},
      {"item-detail", Start::Played,
       Popup("bookButton", "bookPopup", "tap kelmoBookEntry40\nwait-for newKelmoPopup\nadvance 0.8\n")},
      {"costumes", Start::Played, Popup("bookButton", "bookPopup", "tap costumeTab\nadvance 0.6\n")},
      {"legends", Start::Played, Popup("bookButton", "bookPopup", "tap legendKelmoBookTab\nadvance 0.6\n")},
      {"achievements", Start::Played, Popup("achievementButton", "achievementPopup")},
      {"big-picture", Start::Played,
       Popup("achievementButton", "achievementPopup", "tap bigPictureTab\nadvance 0.6\n")},
      {"quiz", Start::Played,
       Popup("achievementButton", "achievementPopup", "tap quizEntryButton\nwait-for kelmoQuizPopup\nadvance 0.8\n")},
      {"daily-rewards", Start::Played, Popup("dailyRewardButton", "dailyRewardPopup")},
      {"daily-stash", Start::Played, Popup("dailyRewardButton", "dailyRewardPopup", "tap stashTab\nadvance 0.6\n")},
      {"events", Start::Played, Walk(kBoard, "tap currentEventButton\nadvance 1\n")},
      {"friends", Start::Played, Popup("friendsButton", "friendsPopup")},
      {"lucky-draw-entry", Start::Played, Walk(kBoard, "tap luckyDrawButton\nwait-for dialogButton1\nadvance 0.6\n")},
      {"lucky-draw", Start::Played,
       Walk(kBoard,
            "tap luckyDrawButton\nwait-for dialogButton1\nadvance 0.6\ntap dialogButton1\n"
            "wait-for luckyDrawExitButton 1800\nadvance 1.5\n")},
      {"lucky-draw-shop", Start::Veteran,
       Walk(kBoard,
            "tap luckyDrawButton\nadvance 0.8\ntap luckyDrawShopButton\nwait-for luckyDrawShopPopup\nadvance 0.8\n"
            "tap dialogButton1\nadvance 0.8\ntap dialogButton1\nadvance 0.8\n"),
       true},
      {"lab", Start::Played,
       Popup("bookButton", "bookPopup",
             "tap legendKelmoBookTab\nadvance 0.6\ntap legendKelmoEntry1\nwait-for dialogButton1\nadvance 0.5\n"
             "tap dialogButton1\nwait-for labExitButton 1800\nadvance 1.5\n")},
      {"tile-entry", Start::Played, Walk(kBoard, "tap mahjongButton\nwait-for dialogButton1\nadvance 0.6\n")},
      {"tile-stages", Start::Played, Walk(kBoard, kTileStages)},
      {"tile-play", Start::Played,
       Walk(kBoard, kTileStages) +
           "tap mahjongStage001\nadvance 2\ntap mahjongStage001\nwait-for mahjongTile_0_0 600\nadvance 1.5\n"},
      {"tile-leave", Start::Played,
       Walk(kBoard, kTileStages) +
           "tap mahjongStage001\nadvance 2\ntap mahjongStage001\nwait-for mahjongTile_0_0 600\nadvance 1.5\n"
           "tap mahjongLeaveButton\nwait-for dialogButton1\nadvance 0.6\n"},
      {"contest", Start::Played,
       Walk(kBoard, "tap contestButton\nwait-for contestScene 1800\nwait-for dialogButton1 300\nadvance 0.8\n")},
      {"whack-a-cat-stages", Start::Played,
       Walk(kBoard, "tap whacACatButton\nwait-for whacACatStagePopup\nadvance 0.8\n")},
      {"whack-a-cat", Start::Played,
       Walk(kBoard,
            "tap whacACatButton\nwait-for whacACatStagePopup\nadvance 0.8\ntap whacACatStage1\nadvance 0.5\n"
            "wait-for dialogButton1\nadvance 0.5\ntap dialogButton1\nadvance 3\n")},
      {"ball-board", Start::Played,
       Walk(kBoard, "tap boardOnlyButton\nwait-for boardOnlyBackButton 1800\nadvance 1.5\n")},
      {"load-error", Start::Damaged, "wait-for dialogButton1 1800\nadvance 0.6\n"},
  };
  // The list is built on the first call and lives until the program ends, so callers may keep
  // references into it.
  return screens;
}

}  // namespace screens
