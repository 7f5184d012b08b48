/*
 * Checks what a drop, a drag and a shake do to items. The first test feeds KelmoShake movements
 * with a clock it advances itself; the rest spawn items on the fixture's board and end a drag
 * directly or send presses, moves and releases in screen coordinates. A merge or split is then
 * read back from the hub's counts, the active items of each level, the toBeDestroyed flags of the
 * used-up items and the fixture's toast and popup records. ShakeTest adds a gesture that leaves
 * the finger down, so its tests continue from there and release it themselves.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/drag/KelmoDrag.h"
#include "board/drag/KelmoShake.h"
#include "online/playlog/KelmoLogManager.h"

namespace board::test {
namespace {

TEST(KelmoShake, ThreeFastReversalsSplitAndASlowOneStartsAgain) {
  KelmoShake shake;
  shake.Begin();
  const QVector3D right(10, 0, 0);
  const QVector3D left(-10, 0, 0);
  double now = 1;
  EXPECT_EQ(shake.OnDragDelta(right, {}, now), KelmoShake::Outcome::None) << "the first movement only starts";
  EXPECT_EQ(shake.OnDragDelta(left, {1, 0, 0}, now += 0.1), KelmoShake::Outcome::None);
  EXPECT_EQ(shake.OnDragDelta(right, {2, 0, 0}, now += 0.1), KelmoShake::Outcome::None);
  // The clock runs 1, 1.1, 1.2, 1.59. The last gap is just under the 0.4 s that would empty the
  // list, so this turn still counts as the third reversal.
  EXPECT_EQ(shake.OnDragDelta(left, {3, 0, 0}, now += 0.39), KelmoShake::Outcome::Split);
  // The three reversals were given the positions x = 1, 2 and 3. Their mean is 2 and the farthest
  // lies 1 away, which squared is still 1.
  EXPECT_EQ(shake.Centre(), QVector3D(2, 0, 0));
  EXPECT_FLOAT_EQ(shake.GreatestSquaredDistanceFrom(shake.Centre()), 1);

  // A turn of 120 degrees or less is no reversal; a pause of 0.4 s empties the list.
  EXPECT_EQ(shake.OnDragDelta({-5, 8.66f, 0}, {}, now += 0.1), KelmoShake::Outcome::None);
  EXPECT_EQ(shake.deltaInvertPositionList.size(), 3u);
  EXPECT_EQ(shake.OnDragDelta(right, {}, now += 0.4), KelmoShake::Outcome::None);
  EXPECT_TRUE(shake.deltaInvertPositionList.empty());
  EXPECT_FLOAT_EQ(KelmoShake::AngleDeg({}, right), 0) << "no movement has no direction";

  // The last movement before the loop went right, so n = 1, going left, is already a reversal and
  // n = 84, going right, is the 84th. At 0.1 s apart none of them lets the list run empty. The
  // outcomes on the way are ignored, and the next movement left is number 85.
  for (int n = 1; n <= 84; ++n)
    shake.OnDragDelta(n % 2 ? left : right, {}, now += 0.1);
  EXPECT_EQ(shake.OnDragDelta(left, {}, now += 0.1), KelmoShake::Outcome::Emergency) << "the 85th fast reversal";
}

using DropTest = BoardFixture;

TEST_F(DropTest, MergeRules) {
  struct Case {
    const char* name;
    int level;
    int partnerLevel;
    // Distance of the partner from the dropped item, which stands at (20, 10), and not a board
    // position.
    QVector3D offset;
    bool merges;
    bool droppedMutant = false;
    bool partnerMutant = false;
    bool skipManualMerge = false;
  };
  // Both limits are exclusive and apply per axis: below 100 across and below 60 up or down. The
  // row with {-20, 59} still merges because each part is under its own limit. The flags at the end
  // default to false, so a row names just the one that matters to it.
  const Case cases[] = {
      {"99 apart across", 3, 3, {99, 0, 0}, true},
      {"100 apart across", 3, 3, {100, 0, 0}, false},
      {"59 apart up", 3, 3, {-20, 59, 0}, true},
      {"60 apart down", 3, 3, {0, -60, 0}, false},
      {"another level", 3, 4, {10, 0, 0}, false},
      {"the highest level never merges", 121, 121, {10, 0, 0}, false},
      {"a mutant partner is passed over", 3, 3, {10, 0, 0}, false, false, true},
      {"a dropped mutant merges", 3, 3, {10, 0, 0}, true, true, false},
      {"merge switched off", 3, 3, {10, 0, 0}, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows share one board, so everything a row may leave behind is reset first. The count goes
    // back to 0 for the checks of 1 or 2 below, and the manual merge switch is written in both
    // directions so that a row that sets it can't affect a later one.
    Hub().ReturnAllToPool();
    Hub().SetSpawnCount(0);
    Hub().SetSkipManualMerge(c.level, c.skipManualMerge);
    Hub().SetShowNoMerge(false);
    toast.shown.clear();
    Kelmo* dropped = Spawn(c.level, {20, 10, 0});
    Kelmo* partner = Spawn(c.partnerLevel, QVector3D(20, 10, 0) + c.offset);
    if (c.droppedMutant) {
      ASSERT_TRUE(dropped->ChangeToMutantRandomly());
    }
    if (c.partnerMutant) {
      ASSERT_TRUE(partner->ChangeToMutantRandomly());
    }
    // Cooldowns hold items back from the machines only.
    dropped->SetAutoMergeCooltime(100);
    partner->SetAutoMergeCooltime(100);

    // Ends a drag that never began, so the merge rule is tested at the item's own position without
    // any pointer movement.
    dropped->KelmoDragHandler()->ProcessEndDrag();

    if (c.merges) {
      ASSERT_EQ(ActiveOfLevel(c.level + 1).size(), 1u);
      const Kelmo* merged = ActiveOfLevel(c.level + 1).front();
      EXPECT_NEAR(merged->GetLocalPosition().x(), 20, 1e-3) << "at the drop point";
      EXPECT_NEAR(merged->GetLocalPosition().y(), 10, 1e-3);
      EXPECT_TRUE(dropped->toBeDestroyed && partner->toBeDestroyed);
      EXPECT_FALSE(merged->IsMutant());
      EXPECT_EQ(Hub().SpawnCount(), 1);
    } else {
      EXPECT_TRUE(dropped->Activated() && partner->Activated());
      EXPECT_EQ(Hub().SpawnCount(), 2);
      // In the row "another level" the partner itself is level 4, which is c.level + 1, so an item
      // of that level is no sign of a merge there.
      EXPECT_TRUE(ActiveOfLevel(c.level + 1).empty() || c.partnerLevel == c.level + 1);
    }
    // Of the refusals in the table, the switched-off merge is the one that tells the player why;
    // the others must leave the toast list empty.
    if (c.skipManualMerge) {
      ASSERT_EQ(toast.shown.size(), 1u);
      EXPECT_TRUE(toast.lastIsError);
      EXPECT_TRUE(Hub().ShowNoMerge()) << "the switch that did it shows in the item details";
    } else {
      EXPECT_TRUE(toast.shown.empty());
    }
  }
}

TEST_F(DropTest, DraggingOneItemOntoAnotherMakesTheNextLevelAtTheDropPoint) {
  Hub().SetMaxSpawnCount(3);
  Kelmo* dragged = Spawn(1, {-110, -40, 0});
  Kelmo* partner = Spawn(1, {70, 30, 0});
  Spawn(1, {150, -100, 0});
  ASSERT_EQ(CountText(), "3/3");
  // Forgets popups opened while the board was set up, so the list below holds just what the merge
  // opened.
  newKelmoPopup.opened.clear();
  Frames(2);

  const QPointF from = ScreenPointOf(dragged);
  // Aims 12 right of and 8 above the partner's centre. Both offsets exceed the 1.5 tolerance
  // below, so a result placed at the partner's position would fail.
  const QPointF to = ScreenPointOf(partner) + QPointF(12, -8);
  DragAlong(from, to);

  ASSERT_EQ(ActiveOfLevel(2).size(), 1u);
  const Kelmo* merged = ActiveOfLevel(2).front();
  const QPointF landed = ScreenPointOf(merged);
  EXPECT_NEAR(landed.x(), to.x(), 1.5);
  EXPECT_NEAR(landed.y(), to.y(), 1.5);
  EXPECT_TRUE(partner->toBeDestroyed) << "the partner vanishes from where it stood";
  EXPECT_EQ(ActiveOfLevel(1).size(), 1u);
  EXPECT_EQ(CountText(), "2/3");
  EXPECT_EQ(Hub().LastKelmoLevel(), 2);
  EXPECT_EQ(newKelmoPopup.opened, std::vector<int>{2});

  // Flushing comes before counting and reading. The merge must be the newest entry, as the one at
  // count - 1 is checked.
  online::KelmoLogManager::Instance->Flush();
  const int count = online::KelmoLogManager::Count();
  ASSERT_GE(count, 1);
  const auto last = online::KelmoLogManager::Read(0, count - 1, 1);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].type, 3003);
  EXPECT_EQ(last[0].arg1, 0);
  EXPECT_EQ(last[0].arg2, 1) << "the level before the merge";
}

TEST_F(DropTest, ADraggedItemFollowsTheFingerInTheSameFrameAndStaysWhereItIsDropped) {
  Kelmo* kelmo = Spawn(4, {0, 0, 0});
  Frames(2);
  const QPointF start = ScreenPointOf(kelmo);
  // The press lands 10 right of and 6 below the centre, and that offset has to survive the drag. A
  // finger at +40 therefore puts the item at +30, and a finger at (90, -44) puts it at (80, -50)
  // on screen, which is (80, 50) on the y-up board.
  Press(start + QPointF(10, 6));
  MoveTo(start + QPointF(40, 6));
  EXPECT_TRUE(kelmo->KelmoDragHandler()->Dragging());
  EXPECT_NEAR(ScreenPointOf(kelmo).x(), start.x() + 30, 0.5) << "keeps its offset from the finger";
  MoveTo(start + QPointF(90, -44));
  EXPECT_NEAR(ScreenPointOf(kelmo).x(), start.x() + 80, 0.5);
  EXPECT_NEAR(ScreenPointOf(kelmo).y(), start.y() - 50, 0.5);
  Release(start + QPointF(90, -44));
  EXPECT_FALSE(kelmo->KelmoDragHandler()->Dragging());
  const QVector3D dropped = kelmo->GetLocalPosition();
  EXPECT_EQ(kelmo->RoamingTargetLocalPosition(), dropped) << "it stops where it was dropped";
  EXPECT_NEAR(dropped.x(), 80, 0.5);
  EXPECT_NEAR(dropped.y(), 50, 0.5) << "board space is y-up";
}

class ShakeTest : public BoardFixture {
 protected:
  // Presses on an item and drags it back and forth, one movement a frame. The first movement starts
  // the drag and the second sets its direction, so each further one is a fast reversal.
  void Shake(Kelmo* kelmo, int reversals) {
    const QPointF start = ScreenPointOf(kelmo);
    Press(start);
    // Three reversals take five movements: 16, -14, 16, -14, 16, measured from the start. There is
    // no release at the end, so the caller has to send one.
    for (int i = 0; i < reversals + 2; ++i) {
      finger = start + QPointF(i % 2 ? -14 : 16, 0);
      MoveTo(finger);
    }
  }
  // The last point sent by Shake, in screen coordinates. Later moves and the release start from
  // it, since the finger is still down there.
  QPointF finger;
};

TEST_F(ShakeTest, ShakingALevelTwoSplitsItAndTheFingerKeepsTheFirstHalf) {
  Hub().SetMaxSpawnCount(3);
  Kelmo* three = Spawn(3, {-120, 0, 0});
  Kelmo* two = Spawn(2, {60, 0, 0});
  Frames(2);
  // Two of three places are taken. The split gives one back and needs two, so it just fits and the
  // count ends at 3/3.
  Shake(two, 3);

  EXPECT_TRUE(two->toBeDestroyed);
  ASSERT_EQ(ActiveOfLevel(1).size(), 2u);
  EXPECT_EQ(CountText(), "3/3");
  Kelmo* held = nullptr;
  for (Kelmo* half : ActiveOfLevel(1)) {
    EXPECT_FLOAT_EQ(half->AutoMergeCooltime(), 5) << "the machines leave the halves alone";
    if (half->KelmoDragHandler()->Dragging()) held = half;
  }
  ASSERT_TRUE(held) << "one half is still under the finger";
  // The half need not be centred under the finger, so its offset is measured first and must be the
  // same after the finger moves 100 down.
  const QPointF offset = ScreenPointOf(held) - finger;
  MoveTo(finger + QPointF(0, 100));
  EXPECT_NEAR((ScreenPointOf(held) - (finger + QPointF(0, 100))).x(), offset.x(), 0.5);
  Release(finger + QPointF(0, 100));
  EXPECT_FALSE(held->KelmoDragHandler()->Dragging());

  // The lone item of the highest level never splits, even with room to spare.
  Hub().SetMaxSpawnCount(10);
  Shake(three, 8);
  Release(finger);
  EXPECT_TRUE(three->Activated());
  EXPECT_EQ(ActiveOfLevel(3).size(), 1u);
  EXPECT_EQ(Hub().SpawnCount(), 3);
}

TEST_F(ShakeTest, AFullBoardRefusesTheSplitAndAVeryLongShakeOfALevelOneRevealsTheEmergency) {
  Hub().SetMaxSpawnCount(2);
  Kelmo* a = Spawn(3, {-100, 0, 0});
  Spawn(3, {100, 0, 0});
  Frames(2);
  // Six reversals are twice what a split needs, but two halves in place of one item would make
  // three on a board for two.
  Shake(a, 6);
  Release(finger);
  EXPECT_TRUE(a->Activated()) << "no room for the second half";

  // A Load spawn isn't held back by the limit, so this third item appears although the board for
  // two is full.
  Kelmo* one = Spawn(1, {0, -60, 0}, KelmoSpawnType::Load);
  QQuickItem* emergency = Hub().UserEmergency();
  ASSERT_TRUE(emergency);
  Shake(one, 84);
  EXPECT_FALSE(emergency->isVisible());
  // Shake(one, 84) sends 86 movements, and the last, with i = 85, went left to -14. The next one
  // has to go right to be a reversal and not a continuation.
  MoveTo(finger + QPointF(finger.x() > ScreenPointOf(one).x() ? -30 : 30, 0));
  EXPECT_TRUE(emergency->isVisible()) << "the 85th fast reversal";
  Release(finger);
  EXPECT_EQ(ActiveOfLevel(1).size(), 1u);
}

}  // namespace
}  // namespace board::test
