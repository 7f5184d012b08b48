// A costume cell of the book on the real board: its three looks, buying with rice, and switching the
// costume on and off across a restart.
#include <gtest/gtest.h>

#include "CellJourney.h"
#include "board/features/CostumeRules.h"
#include "board/features/INewKelmoPopup.h"
#include "board/lines/GatherButton.h"
#include "board/lines/GatherButtonGroup.h"
#include "core/tables/CostumeData.h"
#include "core/tables/Data.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "progression/costumes/CostumeEntry.h"
#include "support/RestartJourney.h"

namespace {

using progression::CostumeEntry;
using progression::test::CellJourney;

constexpr const char* kCostumeView = "qrc:/kelmo/progression/costumes/CostumeEntryView.qml";
// The first costume of the tables dresses level 3 from level 5 on; lines spawning level 3 show it.
constexpr int kCostumeId = 1;
constexpr int kDressedLevel = 3;
// Both the prepared wallet and the expected price text rest on this number, so it has to match the
// tables; the first test asserts that before it buys.
constexpr uint64_t kPrice = 128'000;

// Stops the test with a clear message when the tables lack the costume. The tests pass the address
// of this row to the cell, so it has to be a reference and not a copy.
const core::CostumeData& Costume() {
  const core::CostumeData* costume = board::CostumeRules::FindCostume(kCostumeId);
  if (!costume) throw std::runtime_error("no costume 1 in the tables");
  return *costume;
}

// Highest level 8, three level-3 items, a line of level 3 and a line of level 2, and exactly the
// costume's price in rice.
kelmo::test::PreparedSave CostumeBoard() {
  kelmo::test::PreparedSave save;
  save.record.maxSpawnCount = core::QelLong(20);
  // Level 8 lies past the costume's unlock level 5, so it can be bought at once; the three level-3
  // items are there to be dressed.
  save.Items(8, 1).Items(kDressedLevel, 3);
  auto& lines = *save.record.coreList;
  lines[0].spawnKelmoLevel = core::QelInt(kDressedLevel);
  // Copying the whole first line makes the two differ in the spawned level alone, so a changed
  // picture on one and not on the other can only come from the costume.
  lines[1] = lines[0];
  lines[1].spawnKelmoLevel = core::QelInt(2);
  save.record.riceQelUInt128 = core::QelUInt128(core::UInt128(kPrice));
  return save;
}

class CostumeCellJourney : public CellJourney {
 protected:
  CostumeCellJourney() : CellJourney(CostumeBoard()) {}

  // The board's income stops, and the wallet holds exactly `rice`.
  void HoldRice(core::UInt128 rice) {
    // Income has to stop before the subtraction, or rice gathered afterwards would shift the
    // balance. The amounts are unsigned, so the wallet must hold at least `rice` when this is
    // called: for 127,999 out of 128,000 it takes 1.
    Hub().setProperty("disableUpdateGatherRice", true);
    Hub().SubtractRice(Hub().Rice() - rice);
  }
};

TEST_F(CostumeCellJourney, BuyingTakesThePriceAndOpensTheCostumeThenTheSwitchDressesTheBoard) {
  ReachSavedBoard();
  CostumeEntry* entry = PlaceCell<CostumeEntry>(kCostumeView);
  ASSERT_TRUE(entry);
  // If the designers change the price, this fails first and explains the failures that would
  // follow.
  ASSERT_EQ(Costume().RicePrice(), core::UInt128(kPrice)) << "the board holds exactly this price";
  // The cell takes its name, price and looks from this row, so the checks below have to come after
  // it.
  entry->SetCurrentCostumeData(&Costume());
  EXPECT_EQ(cell->objectName(), QStringLiteral("costumeEntry1"));
  EXPECT_TRUE(entry->LockOpenedVisible());
  EXPECT_TRUE(entry->SilhouetteVisible());
  // The expected name is built from the name of the dressed level in the tables, so a renamed item
  // does not break the test.
  EXPECT_EQ(entry->NameText(),
            Localized("\\스페셜{0}",
                      {core::LocalizedTextUtil::Localized(core::Data::DataSet->GetKelmoData(kDressedLevel)->name)}));
  EXPECT_EQ(entry->PriceText(), QStringLiteral("128,000"));

  board::KelmoSpawner& hub = Hub();
  // Done right before buying, so that income gathered since the board opened is gone and the
  // purchase can end at exactly 0.
  HoldRice(core::UInt128(kPrice));
  TapInCell("costumePurchaseButton");
  driver.WaitFor(QStringLiteral("dialogButton1"));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.5);
  EXPECT_EQ(hub.Rice(), core::UInt128(0)) << "buying with exactly the price leaves nothing";
  EXPECT_TRUE(board::CostumeRules::IsPurchasedCostumeId(hub, kCostumeId));
  ASSERT_TRUE(hub.NewKelmoPopup()->IsOpen());
  // The popup points at the very cell that sold the costume.
  EXPECT_EQ(hub.NewKelmoPopup()->CurrentCostumeEntry(), entry);
  EXPECT_FALSE(board::CostumeRules::IsEnabledCostumeId(hub, kCostumeId)) << "buying does not dress the level";
  EXPECT_FALSE(entry->SilhouetteVisible());
  EXPECT_TRUE(entry->ToggleButtonVisible());
  EXPECT_FALSE(entry->PurchaseButtonVisible());

  board::GatherButtonGroup* lines = hub.GatherButtonGroup();
  ASSERT_TRUE(lines);
  const QUrl plainLine = lines->Item(0)->SpawnKelmoImage();
  const QUrl otherLine = lines->Item(1)->SpawnKelmoImage();
  TapInCell("costumeToggle");
  EXPECT_TRUE(entry->ToggleOn());
  EXPECT_TRUE(board::CostumeRules::IsEnabledCostumeKelmoLevel(hub, kDressedLevel));
  EXPECT_NE(lines->Item(0)->SpawnKelmoImage(), plainLine) << "the line of the dressed level shows the costume";
  EXPECT_EQ(lines->Item(1)->SpawnKelmoImage(), otherLine);
  // Items already lying on the board are dressed by the switch as well, without a reload.
  for (board::Kelmo* kelmo : ItemsOnBoard(kDressedLevel))
    EXPECT_FALSE(kelmo->ToppingUrl().isEmpty());

  // The second tap undoes the first, and the line returns to the picture saved before the switch.
  TapInCell("costumeToggle");
  EXPECT_FALSE(board::CostumeRules::IsEnabledCostumeId(hub, kCostumeId));
  EXPECT_FALSE(board::CostumeRules::IsEnabledCostumeKelmoLevel(hub, kDressedLevel));
  EXPECT_EQ(lines->Item(0)->SpawnKelmoImage(), plainLine);
}

TEST_F(CostumeCellJourney, TooLittleRiceRefusesAndKeepsTheDialogOpen) {
  ReachSavedBoard();
  CostumeEntry* entry = PlaceCell<CostumeEntry>(kCostumeView);
  ASSERT_TRUE(entry);
  entry->SetCurrentCostumeData(&Costume());
  // One short of the price, the closest amount that must still be refused.
  HoldRice(core::UInt128(kPrice - 1));
  TapInCell("costumePurchaseButton");
  driver.WaitFor(QStringLiteral("dialogButton1"));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\에너지가 부족합니다.")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dialogButton1")));
  EXPECT_FALSE(board::CostumeRules::IsPurchasedCostumeId(Hub(), kCostumeId));
  // The refusal takes nothing: the wallet still holds 127,999.
  EXPECT_EQ(Hub().Rice(), Costume().RicePrice() - core::UInt128(1));
}

// The cell's looks by the highest level reached and ownership, on a costume that asks for level 30
// and dresses level 12; and a price past 2^63 in full.
TEST_F(CostumeCellJourney, TheCellShowsLockedPurchasableOwnedAndTheFullPrice) {
  ReachSavedBoard();
  CostumeEntry* entry = PlaceCell<CostumeEntry>(kCostumeView);
  ASSERT_TRUE(entry);
  // A copy, so that the changes below do not reach the shared tables.
  core::CostumeData costume = Costume();
  costume.id = core::QelInt(9000);
  costume.level = core::QelInt(12);
  costume.unlockLevel = core::QelInt(30);
  // The factors multiply to 3 x 2^64, whose low 64 bits are all zero, so a price cut to 64 bits
  // would show as 0.
  costume.ricePriceBase = core::QelLong(int64_t{1} << 62);
  costume.ricePriceMultiplier = core::QelLong(4);
  costume.ricePriceMultiplier2 = core::QelLong(3);
  board::KelmoSpawner& hub = Hub();
  struct Case {
    int lastLevel;
    bool owned;
    bool silhouette, locked, opened, toggle;
    bool unknownName;
  };
  // At highest level 29 the dressed level 12 is long reached, yet the name stays hidden because
  // unlocking asks for 30. At 30 the name shows and the lock opens, while the silhouette stays
  // until the costume is owned.
  const Case cases[] = {
      {29, false, true, true, false, false, true},
      {30, false, true, false, true, false, false},
      {30, true, false, false, false, true, false},
      {11, true, true, true, false, true, true},  // owned, but its level not reached: keeps the switch
  };
  for (const Case& c : cases) {
    // The highest level and the owned list are set first and the costume is given to the cell
    // last, so that its looks are worked out from the state of this case.
    hub.SetLastKelmoLevel(c.lastLevel);
    // Emptied for each case, or the id added by the third would still be there in the fourth and
    // be listed twice.
    hub.PurchasedCostumeList().clear();
    if (c.owned) hub.PurchasedCostumeList().push_back(core::QelInt(9000));
    entry->SetCurrentCostumeData(&costume);
    SCOPED_TRACE(testing::Message() << "highest " << c.lastLevel << " owned " << c.owned);
    EXPECT_EQ(entry->SilhouetteVisible(), c.silhouette);
    EXPECT_EQ(entry->LockLockedVisible(), c.locked);
    EXPECT_EQ(entry->LockOpenedVisible(), c.opened);
    EXPECT_EQ(entry->ToggleButtonVisible(), c.toggle);
    // The purchase button follows ownership alone, so it shows on the locked cell of the first
    // case too.
    EXPECT_EQ(entry->PurchaseButtonVisible(), !c.owned);
    EXPECT_EQ(entry->NameText() == QStringLiteral("???"), c.unknownName);
  }
  EXPECT_EQ(entry->PriceText(), QStringLiteral("55,340,232,221,128,654,848")) << "2^62 x 4 x 3, not its low 64 bits";
  // The costume is still owned from the last case; setting the level again keeps this check
  // independent of the order of the table.
  hub.SetLastKelmoLevel(11);
  TapInCell("costumeEntryTap");
  EXPECT_FALSE(hub.NewKelmoPopup()->IsOpen()) << "an owned costume of a level not reached opens nothing";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialogButton1")));
}

// Bought and switched on, the costume dresses the board again after the game is closed and started.
class CostumeRestartJourney : public kelmo::test::RestartJourney {};

TEST_F(CostumeRestartJourney, ASwitchedOnCostumeStaysOnAfterARestart) {
  // The save must be in the folder before the game starts, since that is when it is loaded.
  CostumeBoard().WriteInto(DataFolder());
  Start();
  driver->Advance(0.5);
  auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  ASSERT_TRUE(hub);
  // Ownership is written straight into the list, without dialog or price, because this test is
  // about what survives a restart. It comes before the switch, as it would in play.
  hub->PurchasedCostumeList().push_back(core::QelInt(kCostumeId));
  CostumeEntry::ToggleCostumeId(kCostumeId, true);
  Quit();

  Start();
  driver->Advance(0.5);
  // The spawner of the first run ended with that game, so the pointer has to be fetched again.
  hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  ASSERT_TRUE(hub);
  EXPECT_TRUE(CostumeEntry::IsEnabledCostumeId(kCostumeId));
  EXPECT_TRUE(CostumeEntry::IsEnabledCostumeKelmoLevel(kDressedLevel));
  // This item was loaded from the save, so its topping shows that the switched-on costume is
  // applied to loaded items too.
  const board::Kelmo* dressed = hub->GetKelmoListByLevel(kDressedLevel).First();
  ASSERT_TRUE(dressed);
  EXPECT_FALSE(dressed->ToppingUrl().isEmpty());
}

}  // namespace

namespace {

// The whole way through the book's costume tab.
TEST_F(CostumeRestartJourney, AtLevelEightTheBookSellsACostumeThatDressesTheBoardForGood) {
  CostumeBoard().WriteInto(DataFolder());
  Start();
  driver->Advance(0.5);
  auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  ASSERT_TRUE(hub);
  // The board's income stops, so the wallet holds exactly the price when the costume is bought.
  hub->setProperty("disableUpdateGatherRice", true);
  // Same as HoldRice, which belongs to the other fixture: after this the wallet holds exactly
  // 128,000, and the purchase leaves 0.
  hub->SubtractRice(hub->Rice() - core::UInt128(kPrice));
  driver->Tap(QStringLiteral("bookButton"));
  driver->WaitFor(QStringLiteral("bookPopup"));
  driver->Tap(QStringLiteral("costumeTab"));
  driver->Advance(0.5);
  // A tap on the cell itself opens the purchase dialog here, where the tests above use its
  // purchase button.
  driver->Tap(QStringLiteral("costumeEntry1"));
  driver->WaitFor(QStringLiteral("dialogButton1"));
  driver->Tap(QStringLiteral("dialogButton1"));
  driver->Advance(0.5);
  EXPECT_EQ(hub->Rice(), core::UInt128(0));
  driver->WaitFor(QStringLiteral("newKelmoPopup"));
  board::GatherButtonGroup* lines = hub->GatherButtonGroup();
  ASSERT_TRUE(lines);
  // Taken after buying but before switching on. It is a copy of the address, so it can still be
  // compared after the restart.
  const QUrl plainLine = lines->Item(0)->SpawnKelmoImage();
  // The popup that opens after the purchase has its own switch, so the costume goes on without
  // returning to the cell.
  driver->Tap(QStringLiteral("newKelmoCostumeToggle"));
  driver->Advance(0.3);
  EXPECT_NE(lines->Item(0)->SpawnKelmoImage(), plainLine);
  EXPECT_FALSE(hub->GetKelmoListByLevel(kDressedLevel).First()->ToppingUrl().isEmpty());
  Quit();

  Start();
  driver->Advance(0.5);
  hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  ASSERT_TRUE(hub);
  // The lines are asked for again through the new spawner; the group fetched before Quit belongs
  // to the closed game.
  EXPECT_NE(hub->GatherButtonGroup()->Item(0)->SpawnKelmoImage(), plainLine);
  EXPECT_FALSE(hub->GetKelmoListByLevel(kDressedLevel).First()->ToppingUrl().isEmpty());
}

}  // namespace
