// The item popup a new level opens, the one name of an item on every screen, and the hub's small
// popups.
#include <memory>

#include <gtest/gtest.h>

#include "board/hub/KelmoSpawner.h"
#include "board/popups/KelmoBookEntryName.h"
#include "board/popups/NewKelmoPopup.h"
#include "core/tables/Data.h"
#include "engine/Loop.h"
#include "shell/popup/Subcanvas.h"
#include "support/LogCapture.h"

namespace board {
namespace {

// Levels 1..121 named "Kelmo <level>" with two lines each, and three legends. Without a font manager
// texts stay as written, so references keep their backslash.
struct NamedTables {
  NamedTables() {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>();
    tables->KelmoData.emplace();
    for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
      core::KelmoData row;
      row.id = level;
      row.name = "Kelmo " + std::to_string(level);
      row.desc = "About " + std::to_string(level);
      row.talk = std::vector<core::QelString>{"Hi " + std::to_string(level), "Yo " + std::to_string(level)};
      tables->KelmoData->push_back(row);
    }
    tables->LegendKelmoData.emplace();
    for (int level = -1; level >= -3; --level) {
      core::LegendKelmoData row;
      row.id = level;
      row.name = "Legend " + std::to_string(-level);
      tables->LegendKelmoData->push_back(row);
    }
    core::Data::DataSet = tables;
  }
  ~NamedTables() { core::Data::ResetSharedDataSetForTests(); }
};

TEST(ItemName, NumberedForNormalLevelsBracketedForLegendsAndUnknownOtherwise) {
  NamedTables tables;
  EXPECT_EQ(GetKelmoBookEntryName(5), "\\5. Kelmo 5");
  EXPECT_EQ(GetKelmoBookEntryName(121), "\\121. Kelmo 121");
  EXPECT_EQ(GetKelmoBookEntryName(-3), "\\[3] Legend 3");
  kelmo::test::ExpectLog("Out of range kelmo level");
  for (int level : {0, 122, -4, -12})
    EXPECT_EQ(GetKelmoBookEntryName(level), "\\?. ???") << level;
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 4);
}

// The popup on its panel, and the hub that holds both.
class ItemPopupScene : public ::testing::Test {
 protected:
  void SetUp() override {
    popup.subcanvas = &panel;
    hub.newKelmoPopup.Set(&popup);
    hub.smallPopupSubcanvasList.append(&panel);
    KelmoSpawner::Instance = &hub;
    panel.Register();
    popup.Register();
    loop.FlushPending();
  }
  void TearDown() override { KelmoSpawner::Instance = nullptr; }

  NamedTables tables;
  engine::Loop loop;
  shell::Subcanvas panel;
  NewKelmoPopup popup;
  KelmoSpawner hub;
};

TEST_F(ItemPopupScene, ANewLevelShowsTheItemAndKeepsTheBoardWaitingUntilClosed) {
  hub.OpenNewKelmoPopup(0, true, 0, nullptr, nullptr, nullptr);
  EXPECT_FALSE(popup.IsOpen()) << "level 0 is no item";
  EXPECT_FALSE(hub.IsAnyPopupOpen());

  hub.CheckNewLevelKelmo(2, true);
  ASSERT_TRUE(popup.IsOpen());
  EXPECT_TRUE(hub.IsAnyPopupOpen()) << "automatic spawning waits";
  EXPECT_EQ(popup.Level(), 2);
  EXPECT_TRUE(popup.First());
  EXPECT_EQ(popup.KelmoName(), "\\2. Kelmo 2");
  EXPECT_EQ(popup.KelmoDesc(), "About 2");
  EXPECT_TRUE(popup.TalkText() == "Hi 2" || popup.TalkText() == "Yo 2") << popup.TalkText().toStdString();
  EXPECT_EQ(popup.GatherRiceText(), "\\+2/초") << "one of level 2 earns 2 a second";
  EXPECT_EQ(popup.MaxAgeText(), "\\0초");

  // The hub tells the open popup of a longer life of the level it shows, and only of that level.
  hub.UpdateKelmoAge(2, 75);
  EXPECT_EQ(popup.MaxAgeText(), "\\75초");
  hub.UpdateKelmoAge(1, 90);
  EXPECT_EQ(popup.MaxAgeText(), "\\75초");

  hub.CloseAllPopups();
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_FALSE(hub.IsAnyPopupOpen());

  // A level reached by loading a save is known without a popup.
  hub.CheckNewLevelKelmo(3, false);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(hub.LastKelmoLevel(), 3);
}

}  // namespace
}  // namespace board
