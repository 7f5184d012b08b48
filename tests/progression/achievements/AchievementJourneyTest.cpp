// The achievements in the real game, from a prepared save of a player one merge short of their
// hundredth, with no merge reward taken: the menu badge shows, the merge passes the third merge tier,
// the popup still lists one row to claim, and holding its button pays the three tiers one after
// another, the gems flying to the counter. The goal tab shows the lines the board meets in green.
#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/tables/Data.h"
#include "driver/ItemTree.h"
#include "progression/achievements/AchievementEntry.h"
#include "progression/achievements/BigPictureEntry.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace progression {
namespace {

using core::UInt128;
using kelmo::test::PreparedSave;

const std::vector<core::AchievementData>& Tiers(const char* group) {
  core::Data::AssignSharedDataSetConditional();
  return **core::Data::achievementOrderedGroup.Find(core::QelString(group));
}

// The highest threshold at most `value`: redeemed up to there, the group offers nothing to claim.
UInt128 TakenUpTo(const char* group, uint64_t value) {
  uint64_t taken = 0;
  for (const core::AchievementData& tier : Tiers(group))
    if (tier.conditionNewArg.ToLong() <= static_cast<int64_t>(value)) taken = tier.conditionNewArg.ToLong();
  return UInt128(taken);
}

// A level-5 item and two level-1 items (18 energy a second), room for 20, 99 merges made and every
// other reward taken. The merges' fourth tier must lie past 100, the third at most there.
PreparedSave OneMergeShort() {
  PreparedSave save;
  save.Items(5, 1).Items(1, 2);
  save.record.maxSpawnCount = 20;  // room for 16: one line of the first goal
  auto& gathered = *save.record.achievementGathered5;
  auto& redeemed = *save.record.achievementRedeemed5;
  gathered.maxKelmoLevel = 5;
  gathered.kelmoMergeCount = 99;
  redeemed.maxKelmoLevel = 5;
  redeemed.riceRate = TakenUpTo("riceRate", 18);
  return save;
}

class AchievementJourney : public kelmo::test::JourneyTest {
 protected:
  AchievementJourney() : JourneyTest(OneMergeShort()) {}

  static board::KelmoSpawner& Hub() {
    auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  bool BadgeShown() {
    auto* badge = driver.Find(QStringLiteral("achievementButton"))->property("badgeItem").value<QQuickItem*>();
    return badge && badge->isVisible();
  }
  AchievementEntry& Row(int index) {
    QQuickItem* row = driver.Find(QStringLiteral("achievementEntry%1").arg(index));
    auto* entry = row ? row->property("entry").value<AchievementEntry*>() : nullptr;
    if (!entry) throw std::runtime_error("no achievement row " + std::to_string(index));
    return *entry;
  }
  int RedeemableRows() {
    int count = 0;
    for (QQuickItem* item :
         driver.FindAll([](QQuickItem* i) { return i->objectName().startsWith("achievementEntry"); }))
      if (auto* entry = item->property("entry").value<AchievementEntry*>(); entry && entry->Redeemable()) ++count;
    return count;
  }
  void MergeTheTwoLevelOnes() {
    std::vector<QQuickItem*> ones;
    for (QQuickItem* item : driver.FindAll([](QQuickItem* i) { return driver::TypeName(i) == "KelmoFull"; }))
      for (board::Kelmo* kelmo : item->findChildren<board::Kelmo*>(QString(), Qt::FindDirectChildrenOnly))
        if (kelmo->Level() == 1) ones.push_back(item);
    ASSERT_EQ(ones.size(), 2u);
    driver.DragAt(ones[0]->mapToScene({ones[0]->width() / 2, ones[0]->height() / 2}),
                  ones[1]->mapToScene({ones[1]->width() / 2, ones[1]->height() / 2}));
    driver.Advance(1);
  }
};

TEST_F(AchievementJourney, PassThreeMergeTiersThenHoldToClaimThemAll) {
  const auto& merges = Tiers("kelmoMergeCount");
  ASSERT_GE(merges.size(), 4u);
  ASSERT_LE(merges[2].conditionNewArg.ToLong(), 100);
  ASSERT_GT(merges[3].conditionNewArg.ToLong(), 100);
  const int64_t threeTiersGems =
      merges[0].rewardGem.ToLong() + merges[1].rewardGem.ToLong() + merges[2].rewardGem.ToLong();

  ReachSavedBoard();
  EXPECT_TRUE(BadgeShown()) << "two merge tiers are passed already";
  MergeTheTwoLevelOnes();
  ASSERT_EQ(Hub().AchievementGathered()->KelmoMergeCount(), UInt128(100));
  EXPECT_TRUE(BadgeShown());

  driver.Tap(QStringLiteral("achievementButton"));
  driver.Advance(0.6);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("achievementPopup")));
  EXPECT_EQ(RedeemableRows(), 1) << "one row a group: the lowest tier not taken";
  ASSERT_TRUE(Row(0).Redeemable());
  EXPECT_EQ(Row(0).Tier()->id.ToInt(), merges[0].id.ToInt());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("redeemButton0")));

  // A short press claims once on release: the repeats have not begun.
  const UInt128 gemsBefore = Hub().FreeGem();
  driver.Hold(QStringLiteral("redeemButton0"), 1.3);
  EXPECT_EQ(Hub().AchievementRedeemed()->KelmoMergeCount(), UInt128(merges[0].conditionNewArg.ToLong()));
  EXPECT_EQ(Hub().PendingFreeGem(), UInt128(merges[0].rewardGem.ToLong())) << "the gems are on their way";
  EXPECT_FALSE(driver.FindAll([](QQuickItem* i) { return i->objectName() == "claimIcon"; }).empty());
  driver.Advance(1.5);
  EXPECT_EQ(Hub().FreeGem(), gemsBefore + UInt128(merges[0].rewardGem.ToLong())) << "and have arrived";
  EXPECT_EQ(Hub().PendingFreeGem(), UInt128(0));

  // Held long, the row claims its next tiers as the repeats begin, then stops: nothing left to take.
  ASSERT_TRUE(Row(0).Redeemable());
  EXPECT_EQ(Row(0).Tier()->id.ToInt(), merges[1].id.ToInt());
  driver.Hold(QStringLiteral("redeemButton0"), 4);
  driver.Advance(1.5);
  EXPECT_EQ(Hub().AchievementRedeemed()->KelmoMergeCount(), UInt128(merges[2].conditionNewArg.ToLong()));
  EXPECT_EQ(Hub().FreeGem(), gemsBefore + UInt128(threeTiersGems)) << "three tiers paid, no more";
  EXPECT_EQ(Hub().PendingFreeGem(), UInt128(0));
  EXPECT_EQ(RedeemableRows(), 0);
  EXPECT_EQ(Row(0).Tier()->id.ToInt(), Tiers("maxKelmoLevel")[5].id.ToInt()) << "the lists' rows in progress remain";
  EXPECT_FALSE(BadgeShown());

  // Goals: the board meets its first lines already; those are the green ones.
  driver.Tap(QStringLiteral("bigPictureTab"));
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("bigPictureEntry0")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("achievementEntry0")));
  auto* goal = driver.Find(QStringLiteral("bigPictureEntry0"))->property("entry").value<BigPictureEntry*>();
  ASSERT_NE(goal, nullptr);
  // First steps: level 10, room for 16, a stock of 16, four at once; only the room is there.
  std::vector<bool> met;
  QStringList shown;
  for (const QVariant& line : goal->Lines()) {
    const QVariantMap map = line.toMap();
    met.push_back(map.value("met").toBool());
    shown << (met.back() ? "<color=green>" + map.value("text").toString() + "</color>" : map.value("text").toString());
  }
  EXPECT_EQ(met, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(goal->BigPictureDesc(), shown.join('\n'));
  const auto metLine = driver.FindAll(
      [](QQuickItem* i) { return i->property("text").toString().contains(QStringLiteral("capacity 16 or more")); });
  ASSERT_EQ(metLine.size(), 1u);
  EXPECT_EQ(metLine[0]->property("color").value<QColor>(), QColor(QStringLiteral("#4E9A3F"))) << "drawn green";

  // Back key closes it.
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("achievementPopup")));
}

}  // namespace
}  // namespace progression
