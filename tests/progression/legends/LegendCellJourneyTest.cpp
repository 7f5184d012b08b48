// A legend cell of the book on the real board: what a recipe still needs or how far it has come,
// the owned item's board-or-stash switch, and the way into the lab from an open recipe.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CellJourney.h"
#include "board/features/INewKelmoPopup.h"
#include "board/stain/StainSpawner.h"
#include "core/tables/Data.h"
#include "core/tables/LegendKelmoData.h"
#include "engine/Scenes.h"
#include "progression/legends/LegendKelmoEntry.h"
#include "save/load/SaveLoadManager.h"
#include "support/LogCapture.h"

namespace {

using progression::LegendKelmoEntry;
using progression::test::CellJourney;

constexpr const char* kLegendView = "qrc:/kelmo/progression/legends/LegendKelmoEntryView.qml";

const core::LegendKelmoData& Legend(int level) {
  for (const core::LegendKelmoData& row : *core::Data::DataSet->LegendKelmoData)
    if (row.id.ToInt() == level) return row;
  throw std::runtime_error("no such legend row");
}

// Highest level 24 and a roomy board: recipe 1 (level 24, no stage) is open.
kelmo::test::PreparedSave LegendBoard() {
  kelmo::test::PreparedSave save;
  save.record.maxSpawnCount = core::QelLong(20);
  save.Items(24, 1).Items(2, 2);
  return save;
}

class LegendCellJourney : public CellJourney {
 protected:
  LegendCellJourney() : CellJourney(LegendBoard()) {}

  void AnswerYes() {
    driver.WaitFor(QStringLiteral("dialogButton1"));
    driver.Tap(QStringLiteral("dialogButton1"));
    driver.Advance(0.4);
  }
};

// A recipe lists every unmet condition, else its progress; an owned item shows its book name.
TEST_F(LegendCellJourney, ARecipeListsWhatItNeedsOrItsProgressAndAnOwnedItemItsName) {
  ReachSavedBoard();
  LegendKelmoEntry* entry = PlaceCell<LegendKelmoEntry>(kLegendView);
  ASSERT_TRUE(entry);
  board::KelmoSpawner& hub = Hub();
  core::LegendKelmoData recipe = Legend(-5);
  recipe.openKelmoLevel = core::QelInt(30);
  recipe.openMahjongLevel = core::QelInt(10);
  const QString level = Localized("\\최상위 켈모 레벨 {0} 이상", {30});
  const QString stage = Localized("\\켈모사천성 스테이지 {0} 클리어", {10});
  struct Case {
    int lastLevel, lastStage;
    QString shown;
  };
  const Case cases[] = {
      {29, 9, level + "\n" + stage},
      {30, 9, stage},
      {29, 10, level},
      {30, 10, Localized("\\{0}% 완료", {40})},
  };
  hub.LabProgressDict()[core::QelInt(-5)] = core::QelInt(40);
  for (const Case& c : cases) {
    hub.SetLastKelmoLevel(c.lastLevel);
    hub.SetMahjongLastClearedStageId(core::QelInt(c.lastStage));
    entry->SetCurrentLegendKelmoData(&recipe);
    EXPECT_EQ(entry->ProgressText(), c.shown) << c.lastLevel << " " << c.lastStage;
    EXPECT_TRUE(entry->ProgressVisible());
    EXPECT_TRUE(entry->SilhouetteVisible());
    EXPECT_EQ(entry->NameText(), Localized("\\레시피 {0}번", {5}));
    EXPECT_FALSE(entry->ToggleButtonVisible());
  }
  EXPECT_EQ(cell->objectName(), QStringLiteral("legendKelmoEntry5"));

  // Level first: the tap names the level even when the stage is missing too.
  hub.SetLastKelmoLevel(29);
  hub.SetMahjongLastClearedStageId(core::QelInt(9));
  TapInCell("legendKelmoEntryTap");
  EXPECT_TRUE(
      driver.IsTextVisible(Localized("\\레시피 {0}번 연구는 최상위 켈모 레벨 {1} 이상부터 가능합니다.", {5, 30})));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.3);

  hub.StashedLegendKelmoList().push_back(core::QelInt(-5));
  entry->UpdateLegendKelmoData();
  EXPECT_FALSE(entry->SilhouetteVisible());
  EXPECT_FALSE(entry->ProgressVisible());
  EXPECT_TRUE(entry->ToggleButtonVisible());
  EXPECT_FALSE(entry->ToggleOn());
  EXPECT_TRUE(entry->NameText().startsWith(QStringLiteral("[5]"))) << entry->NameText().toStdString();
}

// Two in the stash come out together when there is room for both, and not at all when there is not;
// putting away stashes every one on the board.
TEST_F(LegendCellJourney, TheSwitchBringsOutEveryStashedOneOrRefusesForWantOfRoom) {
  ReachSavedBoard();
  LegendKelmoEntry* entry = PlaceCell<LegendKelmoEntry>(kLegendView);
  ASSERT_TRUE(entry);
  board::KelmoSpawner& hub = Hub();
  constexpr int kLevel = -2;
  hub.StashedLegendKelmoList() = {core::QelInt(kLevel), core::QelInt(kLevel)};
  entry->SetCurrentLegendKelmoData(&Legend(kLevel));

  hub.SetMaxSpawnCount(hub.SpawnCount() + 1);
  TapInCell("legendKelmoToggle");
  EXPECT_FALSE(entry->ToggleOn()) << "refused: back to off";
  EXPECT_FALSE(InCell("legendKelmoToggle")->property("checked").toBool());
  EXPECT_EQ(hub.StashedLegendKelmoList().size(), 2u);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\켈모 최대 수량을 초과했습니다!")));

  hub.SetMaxSpawnCount(hub.SpawnCount() + 2);
  driver.Advance(3);
  TapInCell("legendKelmoToggle");
  EXPECT_TRUE(entry->ToggleOn());
  EXPECT_EQ(hub.GetKelmoListByLevel(kLevel).Count(), 2u);
  EXPECT_TRUE(hub.StashedLegendKelmoList().empty());

  TapInCell("legendKelmoToggle");
  EXPECT_FALSE(entry->ToggleOn());
  EXPECT_EQ(hub.GetKelmoListByLevel(kLevel).Count(), 0u);
  EXPECT_EQ(hub.StashedLegendKelmoList().size(), 2u) << "one entry for each item put away";

  TapInCell("legendKelmoEntryTap");
  ASSERT_TRUE(hub.NewKelmoPopup()->IsOpen()) << "an owned legend opens its details";
  EXPECT_EQ(hub.NewKelmoPopup()->CurrentLegendKelmoEntry(), entry);
}

// An open recipe asks to enter the lab; a waiting plate, then a stain, each refuse; a clean board
// records the recipe in the save and leaves for the lab.
TEST_F(LegendCellJourney, AnOpenRecipeEntersTheLabOnlyFromAClearBoard) {
  const bool labBuilt = engine::Scenes::IsRegistered(QStringLiteral("Lab"));
  if (!labBuilt) kelmo::test::ExpectLog("Scene 'Lab' could not be loaded");
  ReachSavedBoard();
  LegendKelmoEntry* entry = PlaceCell<LegendKelmoEntry>(kLegendView);
  ASSERT_TRUE(entry);
  board::KelmoSpawner& hub = Hub();
  entry->SetCurrentLegendKelmoData(&Legend(-1));
  EXPECT_EQ(entry->ProgressText(), Localized("\\{0}% 완료", {0}));

  hub.SpawnPlatedRice(core::UInt128(100));
  driver.Advance(0.5);
  TapInCell("legendKelmoEntryTap");
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\켈모 연구실")));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\레시피 {0}번 연구를 위해 켈모 연구실로 입장하시겠습니까?", {1})));
  AnswerYes();
  EXPECT_TRUE(
      driver.IsTextVisible(Localized("\\켈모 연구실로 입장하기 전에 접시에 올려져 있는 것을 모두 받아야 합니다.")));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.3);
  // The cell steps aside while the player collects and wipes on the board.
  cell->setVisible(false);
  driver.Tap(QStringLiteral("platedRewardButton"));
  driver.Advance(1.5);
  ASSERT_TRUE(hub.GetPlatedRewardList().empty());
  cell->setVisible(true);

  board::StainSpawner* stains = board::StainSpawner::Instance.Get();
  ASSERT_TRUE(stains);
  for (int frame = 0; frame < 60 * 90 && stains->SpawnedStainCount() == 0; ++frame)
    driver.Frame();
  ASSERT_GT(stains->SpawnedStainCount(), 0) << "a stain falls";
  TapInCell("legendKelmoEntryTap");
  AnswerYes();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\켈모 연구실로 입장하기 전에 물방울 청소를 끝내야 합니다.")));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.3);
  cell->setVisible(false);
  for (int tap = 0; tap < 40 && stains->SpawnedStainCount() > 0; ++tap) {
    driver.Tap(QStringLiteral("StainTap"));
    driver.Advance(0.2);
  }
  driver.Advance(1);
  ASSERT_EQ(stains->SpawnedStainCount(), 0);
  cell->setVisible(true);

  TapInCell("legendKelmoEntryTap");
  AnswerYes();
  driver.Advance(1);
  EXPECT_EQ(save::SaveLoadManager::LoadKelmoSaveData2().targetLegendKelmoLevel.ToInt(), -1)
      << "the lab reads its recipe from the save";
  if (labBuilt) {
    EXPECT_FALSE(driver.IsShown(QStringLiteral("mainScene")));
  }
}

TEST_F(LegendCellJourney, AFailedSaveKeepsThePlayerOnTheBoardWithTheWritersDialog) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  ReachSavedBoard();
  LegendKelmoEntry* entry = PlaceCell<LegendKelmoEntry>(kLegendView);
  ASSERT_TRUE(entry);
  entry->SetCurrentLegendKelmoData(&Legend(-1));
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));

  TapInCell("legendKelmoEntryTap");
  AnswerYes();
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene"))) << "the board stays";
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
}

// The same way in through the book's legend tab.
TEST_F(LegendCellJourney, TheBooksOpenRecipeRefusesAWaitingPlate) {
  ReachSavedBoard();
  Hub().SpawnPlatedRice(core::UInt128(100));
  driver.Advance(0.5);
  driver.Tap(QStringLiteral("bookButton"));
  driver.WaitFor(QStringLiteral("bookPopup"));
  driver.Tap(QStringLiteral("legendKelmoBookTab"));
  driver.Advance(0.5);
  driver.Tap(QStringLiteral("legendKelmoEntry1"));
  AnswerYes();
  EXPECT_TRUE(
      driver.IsTextVisible(Localized("\\켈모 연구실로 입장하기 전에 접시에 올려져 있는 것을 모두 받아야 합니다.")));
}

}  // namespace
