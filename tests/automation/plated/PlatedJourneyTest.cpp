// A player collecting plated rewards beside the board: an item not yet had waits as a silhouette, a
// full board keeps it on its plate, a touch with room brings it out with its popup, and a restart
// gives every plate back, grouped by kind, with ticket counts beyond 2^31 intact.
#include <algorithm>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "automation/orders/RestartJourney.h"
#include "automation/plated/PlatedReward.h"
#include "journeys/BoardJourney.h"
#include "save/apply/SaveLoadRules.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::BoardJourney;
using kelmo::test::PreparedSave;
using Type = board::IPlatedReward::RewardType;

constexpr const char* kBoardFullText = "\\켈모 최대 수량을 초과했습니다!";
constexpr const char* kGotText = "\\{0} 획득!";
constexpr const char* kRiceText = "\\에너지 {0:n0}개 획득!";
// Above the signed 32-bit maximum of 2,147,483,647 but below 2^32, so the count still fits 32 bits
// and turns negative if they are read as signed.
constexpr uint64_t kManyTickets = 3'000'000'000;

// Highest level 3 on a full board of three (the smallest capacity there is), a level-9 and a level-2 item on plates,
// some rice and a lot of coins.
PreparedSave FullBoardWithPlates() {
  PreparedSave save;
  save.Items(3, 3);
  save.record.maxSpawnCount = core::QelLong(3);
  save.record.platedKelmoLevelList = std::vector<core::QelInt>{core::QelInt(9), core::QelInt(2)};
  save.record.platedRiceQelUInt128List = std::vector<core::QelUInt128>{core::QelUInt128(core::UInt128(1234))};
  // The record keeps ticket counts in the same signed type as levels, so the count goes in as a
  // bit pattern and the loader has to read it back unsigned.
  save.record.platedFreeLuckyDrawTicketList =
      std::vector<core::QelInt>{save::PlatedTicketPattern(core::UInt128(kManyTickets))};
  return save;
}

class PlateJourney : public BoardJourney {
 protected:
  PlateJourney() : BoardJourney(FullBoardWithPlates()) {}

  // The shown plate of an item level, or of a kind other than an item.
  QQuickItem* Plate(Type type, int level = 0) const {
    // The first match wins, and null means that no such plate is shown, which the tests also use
    // to check that a plate has gone. The level is compared for items only; for the other kinds
    // the default 0 is ignored.
    for (QQuickItem* plate : driver.FindAll([](QQuickItem* i) { return i->objectName() == "platedReward"; })) {
      const auto* reward = plate->findChild<automation::PlatedReward*>();
      if (reward && reward->Type() == type && (type != Type::Kelmo || reward->Level() == level)) return plate;
    }
    return nullptr;
  }
  static const automation::PlatedReward& RewardOf(const QQuickItem* plate) {
    // Dereferences without a check, so the plate must be a non-null result of Plate, which has
    // already found the reward inside it.
    return *plate->findChild<automation::PlatedReward*>();
  }
};

TEST_F(PlateJourney, AnItemNotYetHadWaitsDarkAndAFullBoardKeepsItOnItsPlate) {
  ReachSavedBoard();
  // Two items, one rice and one ticket plate from the save.
  ASSERT_EQ(Hub().GetPlatedRewardList().size(), 4u);
  ASSERT_EQ(Hub().SpawnCount(), Hub().MaxSpawnCount()) << "a full board";
  QQuickItem* unknown = Plate(Type::Kelmo, 9);
  QQuickItem* known = Plate(Type::Kelmo, 2);
  ASSERT_TRUE(unknown && known);
  EXPECT_EQ(RewardOf(unknown).PictureTint(), QColor(0, 0, 0, 128)) << "level 9 is above the highest, 3";
  // Level 2 is not on the board either, but it lies below the highest level reached, 3, and that
  // is what decides.
  EXPECT_EQ(RewardOf(known).PictureTint(), QColor(Qt::white));
  const QQuickItem* tickets = Plate(Type::FreeLuckyDrawTicket);
  ASSERT_TRUE(tickets);
  EXPECT_EQ(RewardOf(tickets).Amount(), core::UInt128(kManyTickets)) << "read back unsigned";

  driver.TapAt(ScreenCentre(unknown));
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kBoardFullText)));
  EXPECT_EQ(Hub().GetPlatedRewardList().size(), 4u) << "the plate stays for later";
  EXPECT_TRUE(ItemsOnBoard(9).empty());

  // Room made by a merge; the next touch brings the item out, new, with its popup.
  const std::vector<board::Kelmo*> threes = ItemsOnBoard(3);
  ASSERT_EQ(threes.size(), 3u);
  ASSERT_FALSE(Hub().CanSpawnKelmo(true));
  // Merging two of the three 3s leaves one 3 and one 4, which is two items on a capacity of three,
  // so exactly one place is free.
  DragOnto(threes[0], threes[1]);
  driver.Advance(0.5);
  ASSERT_EQ(ItemsOnBoard(4).size(), 1u);
  // Level 4 is itself a new highest level, so the merge may open this popup. It must be closed
  // here, or the check after the next tap could be met by the old popup instead of the one for
  // level 9.
  if (driver.IsShown(QStringLiteral("newKelmoPopup"))) CloseItemPopup();
  // The plate is looked up afresh instead of reusing the earlier pointer.
  driver.TapAt(ScreenCentre(Plate(Type::Kelmo, 9)));
  driver.Advance(0.3);
  EXPECT_EQ(ItemsOnBoard(9).size(), 1u);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("newKelmoPopup")));
  const std::string name = core::LocalizedTextUtil::Localized(core::Data::DataSet->GetKelmoData(9)->name);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kGotText, {name})));
  // Taking the item off its plate raises the highest level from 3 to 9, skipping the levels
  // between.
  EXPECT_EQ(Hub().LastKelmoLevel(), 9);
  EXPECT_EQ(Plate(Type::Kelmo, 9), nullptr);
  EXPECT_EQ(Hub().GetPlatedRewardList().size(), 3u);
  EXPECT_EQ(RewardOf(Plate(Type::Kelmo, 2)).PictureTint(), QColor(Qt::white));
  CloseItemPopup();

  const core::UInt128 rice = Hub().Rice();
  driver.TapAt(ScreenCentre(Plate(Type::Rice)));
  // A lower bound only, while the coins further down are compared exactly.
  EXPECT_GE(Hub().Rice(), rice + core::UInt128(1234));
  driver.Advance(0.2);
  // The amount is passed as text already grouped in thousands, as the n0 format would write 1234.
  EXPECT_TRUE(driver.IsTextVisible(Localized(kRiceText, {std::string("1,234")})));
  EXPECT_EQ(Hub().GetPlatedRewardList().size(), 2u);

  const int64_t coins = Hub().FreeLuckyDrawTicket().ToLong();
  driver.TapAt(ScreenCentre(Plate(Type::FreeLuckyDrawTicket)));
  // The sum is made in 64 bits, since the added 3,000,000,000 alone is too large for a 32-bit int.
  EXPECT_EQ(Hub().FreeLuckyDrawTicket().ToLong(), coins + static_cast<int64_t>(kManyTickets));
}

TEST_F(PlateJourney, ALegendNeverSeenIsDarkAndItsTouchBringsTheLegendOut) {
  ReachSavedBoard();
  // Legends have negative levels, so comparing with the highest level, 3, would wrongly show this
  // one as had. Its darkness has to come from the record of legends spawned before, which the last
  // check finds updated.
  Hub().SpawnPlatedKelmo(-1);
  driver.Advance(0.2);
  QQuickItem* legend = Plate(Type::Kelmo, -1);
  ASSERT_TRUE(legend);
  EXPECT_EQ(RewardOf(legend).PictureTint(), QColor(0, 0, 0, 128));
  // The same back colour as for items of levels 1 to 5.
  EXPECT_EQ(RewardOf(legend).GlowBack(), QColor(244, 189, 136, 100));
  // The three saved items fill the board, so the capacity is raised from 3 to 5 to let the touch
  // succeed without a merge.
  Hub().SetMaxSpawnCount(5);
  driver.TapAt(ScreenCentre(legend));
  driver.Advance(0.3);
  EXPECT_EQ(Hub().GetKelmoListByLevel(-1).Count(), 1);
  EXPECT_TRUE(Hub().AtLeastOnceSpawnedLegendKelmoSet().contains(core::QelInt(-1)));
}

class PlateRestartJourney : public kelmo::test::RestartJourney {};

TEST_F(PlateRestartJourney, ARestartGivesThePlatesBackGroupedByKind) {
  Prepare(FullBoardWithPlates());
  Start();
  // The kinds are added out of group order on purpose for the check: gem, double ticket, rice,
  // item. With the four plates from the save that makes eight.
  Hub().SpawnPlatedGem(core::UInt128(7));
  Hub().SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128(2));
  Hub().SpawnPlatedRice(core::UInt128(55));
  Hub().SpawnPlatedKelmo(4);
  driver->Advance(0.2);
  ASSERT_EQ(Hub().GetPlatedRewardList().size(), 8u);
  // Quitting writes the save that the second start reads, so all plates must exist before it.
  Quit();

  Start();
  std::vector<std::pair<Type, core::UInt128>> kinds;
  for (const board::IPlatedReward* reward : Hub().GetPlatedRewardList()) {
    // Items are compared by level and the other kinds by amount. The cast to unsigned suits the
    // positive levels used here; a legend's -1 would become a huge number.
    kinds.emplace_back(reward->Type(), reward->Type() == Type::Kelmo
                                           ? core::UInt128(static_cast<uint64_t>(reward->Level()))
                                           : reward->Amount());
  }
  // Groups come in the order rice, gem, items, tickets, double tickets. Within a group the older
  // plate stays first: the saved 1234 before the added 55, and items 9 and 2 before 4.
  const std::vector<std::pair<Type, core::UInt128>> expected = {
      {Type::Rice, core::UInt128(1234)},
      {Type::Rice, core::UInt128(55)},
      {Type::Gem, core::UInt128(7)},
      {Type::Kelmo, core::UInt128(9)},
      {Type::Kelmo, core::UInt128(2)},
      {Type::Kelmo, core::UInt128(4)},
      {Type::FreeLuckyDrawTicket, core::UInt128(kManyTickets)},
      {Type::FreeLuckyDrawDoubleTicket, core::UInt128(2)},
  };
  EXPECT_EQ(kinds, expected);
}

}  // namespace
