// The item detail popup on its panel, with the hub that opens it: a new level, the book bonus bought
// with gems, costumes with their switch and effect lines, and the merge switches.
#include <memory>

#include <gtest/gtest.h>

#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "engine/Loop.h"
#include "progression/details/NewKelmoPopup.h"
#include "shell/popup/Subcanvas.h"
#include "support/LogCapture.h"

namespace progression {
namespace {

// Levels 1..121 named "Kelmo <level>" with two lines each, two legends and three costumes: 33 (the
// first anniversary's, level 8), 74 (level 9) and 5 (level 10). Without a font manager texts stay as
// written, so references keep their backslash.
struct DetailTables {
  DetailTables() {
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
    for (int level = -1; level >= -2; --level) {
      core::LegendKelmoData row;
      row.id = level;
      row.name = "Legend " + std::to_string(-level);
      row.detailsText = level == -1 ? "How it works" : "";
      tables->LegendKelmoData->push_back(row);
    }
    tables->CostumeData.emplace();
    for (auto [id, level] : {std::pair{33, 8}, {74, 9}, {5, 10}}) {
      core::CostumeData row;
      row.id = id;
      row.level = level;
      row.name = "Costume " + std::to_string(id);
      row.desc = "Dressed " + std::to_string(id);
      tables->CostumeData->push_back(row);
    }
    core::Data::DataSet = tables;
  }
  ~DetailTables() { core::Data::ResetSharedDataSetForTests(); }
};

class DetailPopupScene : public ::testing::Test {
 protected:
  void SetUp() override {
    popup.subcanvas = &panel;
    hub.newKelmoPopup.Set(&popup);
    hub.smallPopupSubcanvasList.append(&panel);
    board::KelmoSpawner::Instance = &hub;
    panel.Register();
    popup.Register();
    loop.FlushPending();
  }
  void TearDown() override { board::KelmoSpawner::Instance = nullptr; }

  void OpenLevel(int level) { hub.OpenNewKelmoPopup(level, false, 0, nullptr, nullptr, nullptr); }

  DetailTables tables;
  engine::Loop loop;
  shell::Subcanvas panel;
  NewKelmoPopup popup;
  board::KelmoSpawner hub;
};

TEST_F(DetailPopupScene, ANewLevelShowsTheItemAndKeepsTheBoardWaitingUntilClosed) {
  hub.OpenNewKelmoPopup(0, true, 0, nullptr, nullptr, nullptr);
  EXPECT_FALSE(popup.IsOpen()) << "level 0 is no item";
  EXPECT_EQ(popup.Level(), 0) << "and changes nothing";
  EXPECT_FALSE(hub.IsAnyPopupOpen());

  hub.CheckNewLevelKelmo(2, true);
  ASSERT_TRUE(popup.IsOpen());
  EXPECT_TRUE(hub.IsAnyPopupOpen()) << "automatic spawning waits";
  EXPECT_EQ(popup.Level(), 2);
  EXPECT_TRUE(popup.First());
  EXPECT_EQ(popup.KelmoName(), "\\2. Kelmo 2");
  EXPECT_EQ(popup.KelmoDesc().toStdString(), "About 2");
  EXPECT_TRUE(popup.TalkText() == "Hi 2" || popup.TalkText() == "Yo 2") << popup.TalkText().toStdString();
  EXPECT_EQ(popup.GatherRiceText(), "\\+2/초") << "one of level 2 earns 2 a second";
  EXPECT_EQ(popup.BonusGatherRiceText(), "0");
  EXPECT_EQ(popup.MaxAgeText(), "\\0초");
  EXPECT_TRUE(popup.StatsVisible());
  EXPECT_FALSE(popup.ToggleCostumeVisible());
  EXPECT_FALSE(popup.ToggleMergeVisible()) << "no merge machine on the bar";

  // The hub tells the open popup of a longer life of the level it shows, and only of that level.
  hub.UpdateKelmoAge(2, 75);
  EXPECT_EQ(popup.MaxAgeText(), "\\75초");
  hub.UpdateKelmoAge(1, 90);
  EXPECT_EQ(popup.MaxAgeText(), "\\75초");

  hub.CloseAllPopups();
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_FALSE(hub.IsAnyPopupOpen());
}

TEST_F(DetailPopupScene, TheBookBonusIsBoughtOncePerLevelStepForTheLevelsPrice) {
  OpenLevel(3);
  EXPECT_TRUE(popup.UpgradeInteractable());
  EXPECT_EQ(popup.UpgradeText().toStdString(), "\\도감 보너스 업그레이드\\n(3회 남음)");

  // Without the two gems of level 3 nothing is spent.
  popup.ExecuteUpgrade();
  EXPECT_EQ(hub.GetKelmoUpgradeCount(3), 0);

  hub.AddFreeGem(core::UInt128(7));
  // Level 3 earns 4 and level 4 8: a third of 4 a step, truncated, and all of it at the last.
  for (const char* bonus : {"1", "2", "4"}) {
    popup.ExecuteUpgrade();
    EXPECT_EQ(popup.BonusGatherRiceText(), bonus);
  }
  EXPECT_EQ(hub.GetKelmoUpgradeCount(3), 3);
  EXPECT_EQ(hub.Gem(), core::UInt128(1)) << "three upgrades at two gems";
  EXPECT_FALSE(popup.UpgradeInteractable());
  EXPECT_EQ(popup.UpgradeText().toStdString(), "\\도감 보너스 업그레이드 완료");

  popup.ExecuteUpgrade();
  EXPECT_EQ(hub.Gem(), core::UInt128(1)) << "a finished level takes no more";
  kelmo::test::ExpectLog("Level is 0 or less.");
  popup.Upgrade();
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 1) << "asking again is logged";

  // A daily buff multiplies the bonus; a level without bonus shows no multiplier.
  hub.SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong(2));
  OpenLevel(3);
  EXPECT_EQ(popup.BonusGatherRiceText(), "4 x2");
  OpenLevel(4);
  EXPECT_EQ(popup.BonusGatherRiceText(), "0");
}

TEST_F(DetailPopupScene, ACostumeShowsItsSwitchAndItsEffectsInsteadOfTheLevelsFigures) {
  hub.CheckNewLevelKelmo(12, false);
  hub.PurchasedCostumeList().push_back(core::QelInt(33));
  hub.OpenNewKelmoPopup(8, false, 33, nullptr, nullptr, nullptr);
  ASSERT_TRUE(popup.CurrentKelmoData());
  EXPECT_EQ(popup.CurrentKelmoData()->id.ToInt(), 33);
  EXPECT_EQ(popup.KelmoName(), "Costume 33") << "a costume's id is no level to number it by";
  EXPECT_FALSE(popup.StatsVisible()) << "no earnings, age or upgrade";
  EXPECT_FALSE(popup.ToggleMergeVisible());
  EXPECT_TRUE(popup.ToggleCostumeVisible());
  EXPECT_FALSE(popup.ToggleCostumeOrLegendKelmoIsOn());
  // Highest level 12 with the costume owned: the stains double, the fever bonus waits for level 21.
  EXPECT_EQ(popup.KelmoDesc().toStdString(),
            "Dressed 33\n\n\\특수 효과\n\\물방울 두 개씩 생성\n\\??? (최상위 켈모 21레벨 시 적용)");

  popup.ToggleCostume(true);
  EXPECT_TRUE(popup.ToggleCostumeOrLegendKelmoIsOn());
  EXPECT_TRUE(CostumeEntry::IsEnabledCostumeId(33));
  popup.ToggleCostume(false);
  EXPECT_FALSE(CostumeEntry::IsEnabledCostumeId(33));

  // A cell that switched the costume itself sets the popup's switch without switching again.
  popup.SetToggleCostumeOrLegendKelmoIsOn(true);
  EXPECT_TRUE(popup.ToggleCostumeOrLegendKelmoIsOn());
  EXPECT_FALSE(CostumeEntry::IsEnabledCostumeId(33));

  // The skip switches belong to levels, not costumes.
  popup.ToggleSkipManualMerge(true);
  EXPECT_FALSE(hub.GetSkipManualMerge(8));

  hub.OpenNewKelmoPopup(9, false, 74, nullptr, nullptr, nullptr);
  EXPECT_EQ(popup.KelmoDesc().toStdString(), "Dressed 74\n\n\\특수 효과\n\\??? (최상위 켈모 18레벨 시 적용)")
      << "not owned";
  hub.OpenNewKelmoPopup(10, false, 5, nullptr, nullptr, nullptr);
  EXPECT_EQ(popup.KelmoDesc().toStdString(), "Dressed 5");
}

TEST_F(DetailPopupScene, ALevelsSkipSwitchesReachTheHubAndOnlyLegendsWithDetailsOfferThem) {
  OpenLevel(6);
  popup.ToggleSkipAutoMerger(true);
  EXPECT_TRUE(hub.GetSkipAutoMerger(6));
  EXPECT_TRUE(popup.ToggleAutoMergerIsOn());
  popup.ToggleSkipManualMergeButton();
  EXPECT_TRUE(hub.GetSkipManualMerge(6));
  OpenLevel(5);
  EXPECT_FALSE(popup.ToggleAutoMergerIsOn());
  OpenLevel(6);
  EXPECT_TRUE(popup.ToggleAutoMergerIsOn()) << "read back from the hub";
  EXPECT_TRUE(popup.ToggleManualMergeIsOn());
  EXPECT_EQ(popup.PlateIndex(), 0);

  OpenLevel(-1);
  EXPECT_EQ(popup.KelmoName(), "\\[1] Legend 1");
  EXPECT_TRUE(popup.DetailsVisible());
  EXPECT_FALSE(popup.StatsVisible());
  EXPECT_FALSE(popup.ToggleCostumeVisible()) << "a first appearance offers no switch";
  OpenLevel(-2);
  EXPECT_FALSE(popup.DetailsVisible()) << "no details text";
  EXPECT_TRUE(popup.SimpleParameterGroup1Visible());
}

}  // namespace
}  // namespace progression
