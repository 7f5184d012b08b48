// The collection book and the item detail popup in the real game, played through its window: a new
// level presented and found in the book, and a level's book bonus bought to the end.
#include <gtest/gtest.h>
#include <QQuickItem>
#include <algorithm>

#include "board/popups/KelmoBookEntryName.h"
#include "journeys/BoardJourney.h"
#include "progression/book/BookPopup.h"
#include "progression/book/KelmoBookEntry.h"
#include "progression/costumes/CostumeEntry.h"
#include "progression/details/NewKelmoPopup.h"

namespace {

using kelmo::test::BoardJourney;
using kelmo::test::PreparedSave;

// Drives the running game with taps, drags and keys on named Qt Quick items, then checks both what
// the screen shows and what the cell, popup and hub objects report. Each fixture passes a prepared
// save to BoardJourney, and its test calls ReachSavedBoard before touching the board or the book.
// The merge tests drag two equal items together and wait for the detail popup, while the upgrade
// test opens that popup from a book cell. Each tap is followed by Advance, so popups have time to
// open or close before the next check.
constexpr const char* kUpgradeFinishedText = "\\도감 보너스 업그레이드 완료";

// Expected names come from the game's own lookup, so a renamed item needs no change in these
// tests.
QString BookName(int level) {
  return QString::fromStdString(board::GetKelmoBookEntryName(level));
}

class BookJourney : public BoardJourney {
 protected:
  // GoogleTest builds fixtures without arguments, so each starting save has a small subclass that
  // hands it up through here.
  explicit BookJourney(const PreparedSave& save) : BoardJourney(save) {}

  // Works in two steps: the visual item is found by name, then the entry object among its direct
  // children, which keeps deeper objects from matching. Null if either step finds nothing, so
  // tests assert the cell before first using it.
  progression::KelmoBookEntry* Cell(int level) const {
    QQuickItem* cell = driver.Find(QStringLiteral("kelmoBookEntry%1").arg(level));
    return cell ? cell->findChild<progression::KelmoBookEntry*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  }
  // Throws instead of returning null, which GoogleTest reports as a failed test, so callers can
  // chain on the result. Finding the popup does not mean it is open: that takes a separate
  // IsShown.
  progression::NewKelmoPopup& Details() const {
    auto* popup = dynamic_cast<progression::NewKelmoPopup*>(Hub().NewKelmoPopup());
    if (!popup) throw std::runtime_error("no item detail popup on the board");
    return *popup;
  }
  // The badge of news on the book button.
  QQuickItem* BookBadge() const { return Hub().bookNewImage; }
  void OpenBook() {
    driver.Tap(QStringLiteral("bookButton"));
    driver.Advance(0.5);
    ASSERT_TRUE(driver.IsShown("bookPopup"));
  }
};

// Two items of level 4, the highest reached.
PreparedSave TwoOfLevelFour() {
  PreparedSave save;
  save.Items(4, 2);
  return save;
}

class MergeToFive : public BookJourney {
 protected:
  MergeToFive() : BookJourney(TwoOfLevelFour()) {}
};

TEST_F(MergeToFive, TheNewLevelIsPresentedAndTheBookRevealsTheFirstFiveLevels) {
  ReachSavedBoard();
  const auto fours = ItemsOnBoard(4);
  ASSERT_EQ(fours.size(), 2u);
  DragOnto(fours[0], fours[1]);
  // The popup follows from the merge and not from a tap, so the test waits for it to appear before
  // giving the usual half second.
  driver.WaitFor(QStringLiteral("newKelmoPopup"), 60);
  driver.Advance(0.5);
  EXPECT_EQ(Details().Level(), 5);
  // Earnings double with each level from 1 at level 1, so level 5 gives 2^4 = 16.
  EXPECT_TRUE(ShowsExactly(Localized("\\+{0:n0}/초", {16}))) << "one of level 5 earns 16 a second";
  EXPECT_TRUE(driver.IsTextVisible(BookName(5)));
  driver.Tap(QStringLiteral("newKelmoPopupConfirm"));
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown("newKelmoPopup"));

  OpenBook();
  EXPECT_FALSE(driver.IsShown("costumeTab")) << "costumes come at level 8";
  EXPECT_FALSE(driver.IsShown("legendKelmoBookTab")) << "legends at level 24";
  // The save was built from level 4 items alone, yet cells 1 to 3 must be revealed too: the
  // highest level reached decides, not the items held.
  for (int level = 1; level <= 121; ++level) {
    progression::KelmoBookEntry* cell = Cell(level);
    ASSERT_TRUE(cell) << level;
    if (level <= 5) {
      EXPECT_TRUE(cell->Unlocked()) << level;
      EXPECT_EQ(cell->KelmoNameText(), BookName(level)) << level;
      EXPECT_EQ(cell->KelmoImageColor(), QColor(Qt::white)) << level;
    } else {
      EXPECT_FALSE(cell->Unlocked()) << level;
      EXPECT_EQ(cell->KelmoNameText(), QStringLiteral("???")) << level;
      EXPECT_EQ(cell->KelmoImageColor(), progression::BookPopup::UnrevealedImageColor) << level;
    }
    // Checked for both kinds of cell, since a hidden level differs by its tint and name and still
    // needs a picture.
    EXPECT_FALSE(cell->KelmoImageSprite().isEmpty()) << "the silhouette is the item's own picture: " << level;
  }
  EXPECT_TRUE(Cell(5)->PossessImageVisible()) << "the new item stands on the board";
  // Cell 4 stays revealed but loses its mark, because marks follow the items on the board now.
  EXPECT_FALSE(Cell(4)->PossessImageVisible()) << "both fours were merged";
  EXPECT_TRUE(driver.IsTextVisible(BookName(5)));

  // A silhouette opens nothing; a revealed cell opens its level's details over the book.
  driver.Tap(QStringLiteral("kelmoBookEntry6"));
  // Time must pass before checking that nothing opened, or a popup still on its way would go
  // unnoticed.
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("newKelmoPopup"));
  driver.Tap(QStringLiteral("kelmoBookEntry3"));
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsShown("newKelmoPopup"));
  EXPECT_EQ(Details().Level(), 3);
  EXPECT_FALSE(Details().First());

  // The back key closes the details, then the book.
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("newKelmoPopup"));
  EXPECT_TRUE(driver.IsShown("bookPopup"));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("bookPopup"));
  // The hub's own state is checked besides the screen, as it must also know that the book is gone.
  EXPECT_FALSE(Hub().IsBigPopupOpened());
}

// One item of level 5 and 25 gems: five upgrades at five gems.
PreparedSave FiveAndTwentyFiveGems() {
  PreparedSave save;
  save.Items(5, 1);
  // A level takes as many upgrades as its number, and level 5 costs five gems each time, so 5 x 5
  // = 25 is spent to exactly zero.
  save.record.freeGemQelUInt128 = core::QelUInt128(core::UInt128(25));
  return save;
}

class UpgradeFive : public BookJourney {
 protected:
  UpgradeFive() : BookJourney(FiveAndTwentyFiveGems()) {}
};

TEST_F(UpgradeFive, FiveUpgradesAtFiveGemsCompleteTheBonusAndFrameTheCell) {
  ReachSavedBoard();
  OpenBook();
  ASSERT_TRUE(Cell(5));
  EXPECT_FALSE(Cell(5)->UpgradeFinished());
  driver.Tap(QStringLiteral("kelmoBookEntry5"));
  driver.Advance(0.5);
  ASSERT_TRUE(driver.IsShown("newKelmoPopup"));

  int gems = 25;
  // The bonus after n upgrades is 16 * n / 5, truncated: 3.2, 6.4, 9.6 and 12.8 lose their
  // fractions, and the fifth step reaches the full 16.
  for (const char* bonus : {"+3", "+6", "+9", "+12", "+16"}) {
    driver.Tap(QStringLiteral("newKelmoUpgradeButton"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown("dialogButton1")) << "the upgrade asks first";
    driver.Tap(QStringLiteral("dialogButton1"));
    driver.Advance(0.4);
    gems -= 5;
    EXPECT_EQ(Hub().Gem(), core::UInt128(static_cast<uint64_t>(gems))) << bonus;
    EXPECT_TRUE(ShowsExactly(QString::fromLatin1(bonus))) << bonus;
  }
  EXPECT_EQ(Hub().GetKelmoUpgradeCount(5), 5);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kUpgradeFinishedText)));
  EXPECT_FALSE(Details().UpgradeInteractable());

  // The finished button takes no tap.
  driver.Tap(QStringLiteral("newKelmoUpgradeButton"));
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown("dialogButton1"));
  // Read while the popup is still open: the cell underneath learns of the last upgrade without the
  // book being reopened.
  EXPECT_TRUE(Cell(5)->UpgradeFinished()) << "the cell has its frame";
  driver.Tap(QStringLiteral("newKelmoPopupConfirm"));
  driver.Advance(0.4);
  // The frame is searched for inside this cell, so another cell's frame cannot satisfy the check.
  QQuickItem* frame =
      driver.Find(QStringLiteral("kelmoBookEntry5"))->findChild<QQuickItem*>(QStringLiteral("kelmoBookEntryFrame"));
  ASSERT_TRUE(frame);
  EXPECT_TRUE(driver.IsShown(frame));
}

// Two items of level 7: one merge short of the costumes.
PreparedSave TwoOfLevelSeven() {
  PreparedSave save;
  save.Items(7, 2);
  return save;
}

class MergeToEight : public BookJourney {
 protected:
  MergeToEight() : BookJourney(TwoOfLevelSeven()) {}
};

TEST_F(MergeToEight, ALevelWithACostumeBadgesTheBookUntilTheCostumeTabIsSeen) {
  ReachSavedBoard();
  // The badge has to be off before the merge, otherwise seeing it later would not show that level
  // 8 caused it.
  EXPECT_FALSE(driver.IsShown(BookBadge()));
  OpenBook();
  EXPECT_FALSE(driver.IsShown("costumeTab")) << "level 7 has no costume tab";
  driver.Tap(QStringLiteral("bookCloseButton"));
  driver.Advance(0.4);

  const auto sevens = ItemsOnBoard(7);
  ASSERT_EQ(sevens.size(), 2u);
  DragOnto(sevens[0], sevens[1]);
  driver.WaitFor(QStringLiteral("newKelmoPopup"), 60);
  driver.Tap(QStringLiteral("newKelmoPopupConfirm"));
  driver.Advance(0.4);
  EXPECT_TRUE(driver.IsShown(BookBadge())) << "level 8 brings a costume";

  OpenBook();
  ASSERT_TRUE(driver.IsShown("costumeTab"));
  EXPECT_TRUE(driver.IsShown(BookBadge())) << "seen only once the costume tab opens";
  driver.Tap(QStringLiteral("costumeTab"));
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown(BookBadge()));
  const auto costumes = progression::BookPopup::ListedCostumes();
  // Cells below the page's fold are not on screen: count the grid's shown cells themselves.
  QQuickItem* grid = driver.Find(QStringLiteral("costumeEntryGroup"));
  ASSERT_TRUE(grid);
  // isVisible is also true for cells scrolled out of view, which driver checks would miss.
  // Requiring a CostumeEntry as direct child leaves out any other item in the grid.
  const auto shownCells = std::ranges::count_if(grid->childItems(), [](QQuickItem* cell) {
    return cell->isVisible() && cell->findChild<progression::CostumeEntry*>(QString(), Qt::FindDirectChildrenOnly);
  });
  EXPECT_EQ(static_cast<size_t>(shownCells), costumes.size()) << "one cell a listed costume";

  // The book opens again on the tab shown last.
  driver.Tap(QStringLiteral("bookCloseButton"));
  driver.Advance(0.4);
  OpenBook();
  const auto* book = driver.Find(QStringLiteral("bookPopup"))->findChild<progression::BookPopup*>();
  ASSERT_TRUE(book);
  // The costume tab was tapped only during the previous opening, so the index must have outlived
  // closing the book.
  EXPECT_EQ(book->LastTabIndex(), progression::BookPopup::CostumeTab);
}

}  // namespace
