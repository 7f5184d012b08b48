// The magic pot on the real board: the board standing still and dimmed around it, its refusals and
// its lid, and the 10th to 14th item dropped in coming back as a mutant.
#include <memory>

#include <gtest/gtest.h>

#include "board/pool/KelmoOrderedSet.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/tables/Data.h"
#include "journeys/BoardJourney.h"
#include "progression/pot/PotKelmo.h"

namespace {

using progression::PotKelmo;

constexpr const char* kNewMutantText = "\\새 돌연변이 켈모 발견! (총 {0}종 중 {1}종)";

// The pot, sixteen level-1 items, one level-2 and one level-8 item. A new board's lines are worth
// level 4 a second, so the pot takes levels 1 to 4.
kelmo::test::PreparedSave PotBoard() {
  kelmo::test::PreparedSave save;
  save.record.maxSpawnCount = core::QelLong(40);
  save.Items(PotKelmo::Id, 1).Items(1, 16).Items(2, 1).Items(8, 1);
  return save;
}

// Puts the shipped tables back however the test ends.
struct RestoreTables {
  std::shared_ptr<const core::DataSet> shipped;
  ~RestoreTables() { core::Data::AssignDataSet(shipped); }
};

class PotJourney : public kelmo::test::BoardJourney {
 protected:
  PotJourney() : BoardJourney(PotBoard()) {}

  PotKelmo* Pot() { return qobject_cast<PotKelmo*>(Hub().GetKelmoListByLevel(PotKelmo::Id).First()); }
  board::Kelmo* First(int level) { return Hub().GetKelmoListByLevel(level).First(); }
  bool Mutated() {
    for (board::Kelmo* kelmo : ItemsOnBoard(1))
      if (kelmo->IsMutant()) return true;
    return false;
  }
};

TEST_F(PotJourney, WithThePotOutItemsStandStillAndThoseItRefusesFade) {
  ReachSavedBoard();
  PotKelmo* pot = Pot();
  ASSERT_TRUE(pot);
  driver.Advance(3.5);
  EXPECT_EQ(Hub().CoreEfficiencyKelmoLevel(), 4);
  EXPECT_EQ(pot->CoreEfficiencyText(), QStringLiteral("Lv.4"));
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("Lv.4")));
  std::vector<std::pair<board::Kelmo*, QVector3D>> before;
  for (board::Kelmo* kelmo : ItemsOnBoard(1))
    before.emplace_back(kelmo, kelmo->GetLocalPosition());
  driver.Advance(8);
  for (const auto& [kelmo, position] : before)
    EXPECT_EQ(kelmo->GetLocalPosition(), position) << "nothing roams while the pot is out";
  EXPECT_FALSE(First(8)->Opaque()) << "above the pot's level";
  EXPECT_TRUE(First(1)->Opaque());
  EXPECT_TRUE(pot->Opaque()) << "the pot itself never fades";

  Hub().DespawnKelmo(pot, false, false);
  driver.Advance(0.5);
  EXPECT_TRUE(First(8)->Opaque()) << "the pot gone, everything is back";
}

TEST_F(PotJourney, RefusalsCloseTheLidForTwoSecondsAndLeaveTheItem) {
  ReachSavedBoard();
  PotKelmo* pot = Pot();
  ASSERT_TRUE(pot);
  driver.Advance(0.2);
  const int count = Hub().SpawnCount();

  pot->Put(First(8));
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\생성 효율을 넘어서는 켈모은 넣을 수 없습니다.")));
  EXPECT_TRUE(pot->LidClosed());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("potLid")));
  pot->Put(First(1));
  EXPECT_TRUE(pot->KelmoList().empty()) << "the lid is shut: ignored without a word";
  driver.Advance(2.1);
  EXPECT_FALSE(pot->LidClosed());

  board::Kelmo* legend = Hub().SpawnKelmo(-2, board::KelmoSpawnType::Load, 0, 1, true);
  ASSERT_TRUE(legend);
  pot->Put(legend);
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\전설의 켈모은 넣을 수 없습니다.")));
  EXPECT_TRUE(pot->LidClosed());
  driver.Advance(2.1);

  // The only item of the highest level reached is never taken.
  Hub().SetLastKelmoLevel(2);
  pot->Put(First(2));
  EXPECT_TRUE(First(2));
  EXPECT_TRUE(pot->KelmoList().empty());
  EXPECT_EQ(Hub().SpawnCount(), count + 1) << "only the legend came, nothing went";
}

// Dragged in one at a time by a finger, items vanish into the pot; one of the 10th to 14th comes out
// as a mutant of the swallowed level, announced as the first of its eleven looks.
TEST_F(PotJourney, TheTenthToFourteenthItemDroppedInYieldsAMutant) {
  ReachSavedBoard();
  PotKelmo* pot = Pot();
  ASSERT_TRUE(pot);
  driver.Advance(3.5);
  const QPointF potAt = ScreenCentre(pot);
  int dropped = 0;
  while (!Mutated() && dropped < 14) {
    board::Kelmo* item = nullptr;
    for (board::Kelmo* kelmo : ItemsOnBoard(1))
      if (Distance(ScreenCentre(kelmo), potAt) > 50) item = kelmo;
    ASSERT_TRUE(item) << "an item clear of the pot";
    const size_t before = ItemsOnBoard(1).size();
    driver.DragAt(ScreenCentre(item), potAt, 0.3);
    driver.Advance(0.2);
    ASSERT_LT(ItemsOnBoard(1).size(), before + (Mutated() ? 1 : 0)) << "the item went into the pot";
    ++dropped;
    if (dropped < 10) {
      ASSERT_FALSE(Mutated()) << "nine items never yield";
    }
  }
  ASSERT_TRUE(Mutated()) << "fourteen always do";
  EXPECT_GE(dropped, 10);
  EXPECT_TRUE(pot->KelmoList().empty());
  EXPECT_TRUE(driver.IsTextVisible(Localized(kNewMutantText, {11, 1})));
  EXPECT_EQ(Hub().GetMutantRevealCount(1), 1) << "the book counts one look";
}

// With ten of a level's looks found and only the eleventh left to draw, the mutant that reveals it
// pays the level's reward through the gem claim dialog, once.
TEST_F(PotJourney, TheLastLookOfALevelPaysItsRewardOnce) {
  ReachSavedBoard();
  PotKelmo* pot = Pot();
  ASSERT_TRUE(pot);
  const std::shared_ptr<const core::DataSet> shipped = core::Data::DataSet;
  auto tables = std::make_shared<core::DataSet>(*shipped);
  tables->MutantKelmoData = std::vector<core::MutantKelmoData>{shipped->MutantKelmoData->front()};
  const int lastId = tables->MutantKelmoData->front().id.ToInt();
  core::Data::AssignDataSet(tables);
  const RestoreTables restore{shipped};
  for (int id = 1; id <= core::DataSet::MutantCount; ++id)
    if (id != lastId) Hub().SetMutantBitfield(1, id);
  ASSERT_EQ(Hub().GetMutantRevealCount(1), 10);

  driver.Advance(3.5);
  const core::UInt128 gems = Hub().Gem() + Hub().PendingFreeGem();
  for (int put = 0; put < 14 && !Mutated(); ++put) {
    pot->Put(First(1));
    driver.Frame();
  }
  ASSERT_TRUE(Mutated());
  EXPECT_EQ(Hub().GetMutantRevealCount(1), 11);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\축하합니다! {0}의 돌연변이 {1}종을 전부 발견했습니다.",
                                             {board::GetKelmoBookEntryName(1), core::DataSet::MutantCount})));
  EXPECT_EQ(Hub().Gem() + Hub().PendingFreeGem(), gems + core::UInt128(110)) << "level 1's reward: 100 + 10";

  const core::UInt128 paid = Hub().Gem() + Hub().PendingFreeGem();
  pot->Put(First(1));
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\이미 모든 돌연변이가 발견된 켈모입니다.")));
  for (int put = 0; put < 13; ++put) {
    pot->Put(First(1));
    driver.Frame();
  }
  EXPECT_EQ(Hub().Gem() + Hub().PendingFreeGem(), paid) << "paid once";
}

}  // namespace
