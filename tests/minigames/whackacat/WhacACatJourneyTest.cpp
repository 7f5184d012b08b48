// A player at the cat game: from the board's button through the stage list and
// the fee into the yard, tapping cats (a wolf is a miss, a helmeted cat takes
// two taps), to the result and its rice; the stages a high score reveals;
// leaving during the end banner; and the periodic save, off from the stage list
// until the result.
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "automation/fever/FeverManager.h"
#include "board/achievements/AchievementRecord5.h"
#include "board/features/IFeverManager.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "journeys/BoardJourney.h"
#include "minigames/whackacat/WhacACat.h"
#include "minigames/whackacat/WhacACatHole.h"
#include "minigames/whackacat/WhacACatMinigame.h"
#include "minigames/whackacat/WhacACatStageButton.h"
#include "minigames/whackacat/WhacACatStagePopup.h"
#include "save/autosave/AutoSaver.h"
#include "support/LogCapture.h"

namespace {

using core::UInt128;
using kelmo::test::BoardJourney;
using kelmo::test::PreparedSave;
using minigames::WhacACatHole;
using minigames::WhacACatMinigame;

// Covers the fee of either stage the tests play, 10 or 20, with gems left over to show that just
// the fee was taken.
constexpr int kGems = 100;
constexpr int kPlainFee = 10;
constexpr int kTrickyFee = 20;
// Two more than the 32 hits the scoring test makes, so exactly two cats must run away there.
constexpr int kPlainCats = 34;
constexpr int kPlainMultiplier = 3;

// Builds one stage row. The parameters are what the tests vary; time, hole grid, windows and scale
// are the same for all five stages, so a difference between stages comes from the arguments.
core::WhacACatStageData Stage(int number, int fee, int unlockScore, int cats, bool wolves, bool shields,
                              int multiplier) {
  core::WhacACatStageData stage;
  stage.level = core::QelInt(number);
  stage.title = core::QelString("\\$고양이 스테이지 " + std::to_string(number) + "$");
  stage.difficulty1 = core::QelInt(number);
  // One below the first difficulty, so stage 1 gets 0 here.
  stage.difficulty2 = core::QelInt(number - 1);
  stage.enableWolf = wolves;
  stage.enableShieldedCat = shields;
  stage.gemPrice = core::QelLong(fee);
  stage.unlockScore = core::QelInt(unlockScore);
  stage.catSpawnCount = core::QelInt(cats);
  stage.totalTimeSec = core::QelInt(30);
  stage.holeRows = core::QelInt(3);
  stage.holeColumns = core::QelInt(3);
  stage.rewardRiceMultiplier = core::QelInt(multiplier);
  // Long windows, so that a player who looks every frame never misses the cat
  // being looked for.
  stage.weakTotalTime = core::QelFloat(3.0f);
  stage.shieldWeakTotalTime = core::QelFloat(3.0f);
  stage.holeScale = core::QelFloat(1.0f);
  return stage;
}

// The shipped tables with c = 0.05 at every level and five stages of the test's
// making: a plain one, one with wolves and helmets, and three behind high
// scores of 30, 31 and 45.
class CatTables {
 public:
  // Works on a copy of the loaded data set and swaps in the copy, so the tables not replaced here
  // keep their shipped rows. It dereferences the current data set, which must be loaded by then.
  CatTables() {
    auto tables = std::make_shared<core::DataSet>(*core::Data::DataSet);
    // Row i describes level i + 1, so the save's level 20 reads row 19. With the same coefficient
    // in each row, the reward doesn't hinge on which level is highest by accident.
    std::vector<core::WhacACatMinigameData> levels(121);
    for (int i = 0; i < 121; ++i) {
      levels[static_cast<size_t>(i)].level = core::QelInt(i + 1);
      levels[static_cast<size_t>(i)].rewardCoefficient = core::QelFloat(0.05f);
    }
    tables->WhacACatMinigameData = std::move(levels);
    // The unlock scores sit around the 30 that the scoring test reaches: stage 3 opens exactly at
    // its limit, stage 4 stays shut by one point and stage 5 by fifteen.
    tables->WhacACatStageData = std::vector<core::WhacACatStageData>{
        Stage(1, kPlainFee, 0, kPlainCats, false, false, kPlainMultiplier),
        Stage(2, kTrickyFee, 0, 40, true, true, 2),
        Stage(3, 40, 30, 45, true, true, 4),
        Stage(4, 60, 31, 45, true, true, 5),
        Stage(5, 100, 45, 45, true, true, 8),
    };
    core::Data::AssignDataSet(std::move(tables));
  }
};

// Highest level 20 and a hundred gems.
PreparedSave LevelTwentyWithGems() {
  // Level 20 matters for the reward: with a coefficient of 0.05 it gives 20 * 0.05 + 1 = 2 as the
  // exponent on the final score.
  PreparedSave save;
  save.Items(20, 1).Items(3, 2);
  save.record.maxSpawnCount = core::QelLong(10);
  save.record.freeGemQelUInt128 = core::QelUInt128(UInt128(static_cast<uint64_t>(kGems)));
  return save;
}

class CatJourney : public BoardJourney {
 protected:
  CatJourney() : BoardJourney(LevelTwentyWithGems()) {
    ReachSavedBoard();
    // No fever lottery in the way of the yard.
    if (auto* fever = dynamic_cast<automation::FeverManager*>(board::IFeverManager::Current())) fever->feverProb = 0;
  }

  // Throws where the other helpers use ASSERT, because a gtest ASSERT can only stand in a function
  // that returns void, and there is no game to refer to without an instance.
  static WhacACatMinigame& Game() {
    WhacACatMinigame* game = WhacACatMinigame::Instance.Get();
    if (!game) throw std::runtime_error("no cat game on the board");
    return *game;
  }
  // Also false when no saver exists, so the tests pair an expected "off" with a later expected
  // "on".
  static bool AutoSaveOn() { return save::AutoSaver::Instance && save::AutoSaver::Instance->AutoSaveState(); }
  static board::AchievementRecord5& Records() { return *Hub().AchievementGathered(); }

  // A failed ASSERT in this helper or in StartStage returns from the helper alone; the calling
  // test carries on with its next line.
  void OpenStages() {
    driver.Tap(QStringLiteral("whacACatButton"));
    driver.Advance(0.5);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("whacACatStagePopup")));
  }
  // From the stage list, the stage's button and the dialog's yes.
  void StartStage(int number) {
    OpenStages();
    driver.Tap(QStringLiteral("whacACatStage%1").arg(number));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("dialog")));
    driver.Tap(QStringLiteral("dialogButton1"));
    driver.Advance(0.2);
    ASSERT_TRUE(Game().IsPlaying());
  }
  // A hole whose figure is hittable now and matches.
  static WhacACatHole* OutNow(const std::function<bool(const minigames::WhacACat&)>& accept) {
    // Empty holes and holes without a figure are skipped. When several figures match, the first in
    // the order of Holes() is returned.
    for (const auto& hole : Game().Holes())
      if (hole && hole->cat && hole->cat->Weak() && accept(*hole->cat)) return hole;
    return nullptr;
  }
  // Plays frame by frame until a matching figure is out; null when the game
  // ends first.
  WhacACatHole* WaitForFigure(const std::function<bool(const minigames::WhacACat&)>& accept) {
    // Looks before it steps, so a figure already out is returned without any time passing. The
    // limit of 3,600 frames is a minute at 60 frames a second, twice the stage's 30 seconds, and
    // ends the wait even if the game doesn't.
    for (int frame = 0; frame < 60 * 60 && Game().IsPlaying(); ++frame) {
      if (WhacACatHole* hole = OutNow(accept)) return hole;
      driver.Frame();
    }
    return nullptr;
  }
  void TapFigure(WhacACatHole* hole) { driver.TapAt(hole->CatRect().center()); }
  // Bare lawn below the holes.
  void TapLawn() {
    QQuickItem* layer = driver.Find(QStringLiteral("whacACatPoofGroup"));
    ASSERT_TRUE(layer);
    // The point is 30 above the layer's lower edge, at half its width, converted from the layer's
    // own coordinates to the scene's.
    driver.TapAt(layer->mapToScene(QPointF(layer->width() / 2, layer->height() - 30)));
  }
  // Gives an empty string when no dialog is shown, so a check on its text can't pass on a message
  // left over in a hidden one.
  QString DialogMessage() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return driver.IsShown(QStringLiteral("dialog")) && message ? message->property("text").toString() : QString();
  }
  static QString Offer(UInt128 amount) {
    return QStringLiteral("+") + QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
  }
  // The revealed parts of all stage buttons share one object name, so the right one is found by
  // climbing the parents until the wanted button turns up. If the button doesn't exist, nothing
  // matches and the answer is false.
  bool StageRevealed(int number) const {
    QQuickItem* stage = driver.Find(QStringLiteral("whacACatStage%1").arg(number));
    const auto revealed = driver.FindAll([stage](QQuickItem* item) {
      if (item->objectName() != QLatin1String("whacACatStageRevealed")) return false;
      for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up == stage) return true;
      return false;
    });
    return stage && !revealed.empty() && revealed.front()->isVisible();
  }

  // Members are built after the base class and before the constructor's body, so the test tables
  // are in place when ReachSavedBoard runs. Moving that call into the base would start the board
  // on the shipped ones.
  CatTables tables;
};

TEST_F(CatJourney, TheFeeIsTakenAWolfIsAMissAndAHelmetedCatTakesTwoTaps) {
  const UInt128 gems = Hub().Gem();
  StartStage(2);
  EXPECT_EQ(Hub().Gem(), gems - UInt128(static_cast<uint64_t>(kTrickyFee)));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("whacACatWindow")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("whacACatStagePopup")));

  WhacACatHole* wolf = WaitForFigure([](const minigames::WhacACat& f) { return !f.IsCat(); });
  ASSERT_TRUE(wolf) << "no wolf came out";
  // Read after the wait, so that nothing counted in the frames before the wolf came out is put
  // down to the tap.
  int score = Game().Score(), miss = Game().Miss();
  TapFigure(wolf);
  EXPECT_EQ(Game().Miss(), miss + 1);
  EXPECT_EQ(Game().Score(), score);

  WhacACatHole* helmeted = WaitForFigure([](const minigames::WhacACat& f) { return f.IsCat() && f.IsShielded(); });
  ASSERT_TRUE(helmeted) << "no helmeted cat came out";
  // Both counters are read again, since the tap on the wolf has raised the misses by one.
  score = Game().Score();
  miss = Game().Miss();
  TapFigure(helmeted);
  EXPECT_EQ(Game().Score(), score) << "the first tap only knocks the helmet off";
  EXPECT_EQ(Game().Miss(), miss);
  EXPECT_FALSE(helmeted->cat->IsShielded());
  EXPECT_TRUE(helmeted->cat->CatFaceFrightenedVisible());
  // An ASSERT, because the second tap proves nothing unless the same cat can still be hit.
  ASSERT_TRUE(helmeted->cat->Weak()) << "and the cat stays out";
  TapFigure(helmeted);
  EXPECT_EQ(Game().Score(), score + 1);
  EXPECT_FALSE(helmeted->cat->Weak()) << "its window ends with the hit";
  EXPECT_EQ(Game().Miss(), miss);
}

TEST_F(CatJourney, ThirtyTwoHitsAndTwoMissesScoreThirtyPayTheRewardAndRevealTheStagesOfThirty) {
  const UInt128 rice = Hub().Rice();
  const UInt128 pending = Hub().PendingRice();
  StartStage(1);
  // The two misses come first, on bare lawn, so the later taps can all be hits and the final score
  // is 32 - 2 = 30.
  TapLawn();
  TapLawn();
  EXPECT_EQ(Game().Miss(), 2);

  int hits = 0;
  // 5,400 frames are 90 seconds at 60 a second, well over the stage's 30. A game that never ends
  // therefore fails at the ASSERT below and doesn't hang the test.
  for (int frame = 0; frame < 60 * 90 && Game().IsPlaying(); ++frame) {
    // After the 32nd hit the player only watches, which lets the last two of the 34 cats get away.
    if (hits < 32) {
      if (WhacACatHole* cat = OutNow([](const minigames::WhacACat& f) { return f.IsCat(); })) {
        TapFigure(cat);
        ++hits;
        // Looks for another cat before stepping a frame. The cat just hit isn't found again, since
        // its window ends with the hit.
        continue;
      }
    }
    driver.Frame();
  }
  ASSERT_FALSE(Game().IsPlaying());
  // Score() counts hits and leaves the misses out; the 30 after misses appears in the high score
  // and the result dialog.
  EXPECT_EQ(Game().Score(), 32);
  EXPECT_EQ(Game().RunawayCount(), kPlainCats - 32);
  EXPECT_EQ(Game().RemainTimeText(), QStringLiteral("FINISH"));

  // c = 0.05 at level 20: 30^2 = 900, 1900 rounds up to 2000, times the
  // stage's 3.
  const UInt128 reward(2'000u * kPlainMultiplier);
  EXPECT_EQ(Hub().PendingRice(), pending + reward) << "booked before the banner";
  EXPECT_EQ(Records().WhacACatMinigamePlayCount(), UInt128(1u));
  // The record takes the final score of 30 and not the 32 hits, which is why stage 4, at 31, stays
  // hidden further down.
  EXPECT_EQ(Records().WhacACatMinigameHighscore(), UInt128(30u));
  EXPECT_FALSE(AutoSaveOn());

  driver.WaitUntil([&] { return driver.IsShown(QStringLiteral("dialog")); }, "the result", 60 * 4);
  EXPECT_TRUE(DialogMessage().contains(QStringLiteral("30"))) << DialogMessage().toStdString();
  EXPECT_EQ(driver.Find(QStringLiteral("dialogClaimButton"))->property("text").toString(), Offer(reward));
  EXPECT_TRUE(AutoSaveOn()) << "back on with the result";
  driver.Tap(QStringLiteral("dialogClaimButton"));
  driver.Advance(2.5);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("whacACatWindow")));
  // A lower bound, so rice from another source while time passes doesn't fail the test. The exact
  // check is the next one: the claim takes the whole reward out of the pending amount.
  EXPECT_GE(Hub().Rice(), rice + reward);
  EXPECT_EQ(Hub().PendingRice(), pending);

  OpenStages();
  EXPECT_TRUE(driver.IsTextVisible(
      QString::fromStdString(core::LocalizedTextUtil::Localized(minigames::WhacACatStagePopup::kHighscore, {30}))));
  EXPECT_TRUE(StageRevealed(1));
  EXPECT_TRUE(StageRevealed(2));
  EXPECT_TRUE(StageRevealed(3)) << "30 reveals the stage of 30";
  EXPECT_FALSE(StageRevealed(4));
  EXPECT_FALSE(StageRevealed(5));
  EXPECT_TRUE(driver.IsTextVisible(QString::fromStdString(
      core::LocalizedTextUtil::Localized(minigames::WhacACatStageButton::kUnlockCondition, {31}))));
}

TEST_F(CatJourney, LeavingDuringTheEndBannerKeepsTheReward) {
  const UInt128 pending = Hub().PendingRice();
  StartStage(1);
  // Every cat gets away: a final score of 0 pays 1000 times the multiplier.
  driver.WaitUntil([] { return !Game().IsPlaying(); }, "the end of the game", 60 * 60);
  // Half a second in, the banner is still up and the result dialog hasn't come, which is the
  // moment this test is about.
  driver.Advance(0.5);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("modalBannerTitle")));
  // During the banner the back key closes the window at once; while a game is running it brings up
  // a question first.
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("whacACatWindow")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("modalBannerTitle"))) << "the banner goes with the window";
  // Runs on past the time the banner would have taken, to show that no result dialog turns up late
  // over the board.
  driver.Advance(3);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  // Nobody claimed it, so the reward of 1000 * 3 = 3000 is still pending and not yet in the rice
  // total.
  EXPECT_EQ(Hub().PendingRice(), pending + UInt128(1'000u * kPlainMultiplier)) << "credited at the next load";
  // The game had run to its end before the player left, so it counts as a play, unlike one stopped
  // midway.
  EXPECT_EQ(Records().WhacACatMinigamePlayCount(), UInt128(1u));
  EXPECT_TRUE(AutoSaveOn());
}

// Goes through the exits in turn: the list's close button, the back key on the list, a declined
// stage and a game given up. Each part starts from the board, so each has to close what it opened.
TEST_F(CatJourney, ThePeriodicSaveIsOffFromTheStageListToTheEndAndEveryWayOutTurnsItOn) {
  OpenStages();
  EXPECT_FALSE(AutoSaveOn());
  driver.Tap(QStringLiteral("whacACatStagePopupCloseButton"));
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("whacACatStagePopup")));
  EXPECT_TRUE(AutoSaveOn());

  OpenStages();
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("whacACatStagePopup")));
  EXPECT_TRUE(AutoSaveOn());

  // Declining leaves everything as it was, the stage list open.
  OpenStages();
  driver.Tap(QStringLiteral("whacACatStage1"));
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogButton2"));
  driver.Advance(0.4);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("whacACatStagePopup")));
  // Still off, because declining the stage leaves the list open; closing the list is what brings
  // the save back.
  EXPECT_FALSE(AutoSaveOn());
  driver.Tap(QStringLiteral("whacACatStagePopupCloseButton"));
  driver.Advance(0.4);

  // Read just before the stage starts, so the final comparison covers this one fee: 100 gems
  // become 90, although the game is stopped.
  const UInt128 gems = Hub().Gem();
  StartStage(1);
  EXPECT_FALSE(AutoSaveOn());
  // The back key asks before it stops a game; "no" plays on.
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.4);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("dialog")));
  driver.Tap(QStringLiteral("dialogButton2"));
  driver.Advance(0.3);
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("whacACatWindow")));
  // The window's close button asks the same question as the back key; this time the answer is yes,
  // the dialog's first button.
  driver.Tap(QStringLiteral("whacACatCloseButton"));
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("whacACatWindow")));
  EXPECT_FALSE(Game().IsPlaying());
  EXPECT_TRUE(AutoSaveOn());
  EXPECT_EQ(Hub().Gem(), gems - UInt128(static_cast<uint64_t>(kPlainFee))) << "the fee is not returned";
  EXPECT_EQ(Records().WhacACatMinigamePlayCount(), UInt128(0u)) << "a stopped game is no play";
}

TEST_F(CatJourney, NoFeverStartsWhileTheYardIsOpen) {
  auto* fever = dynamic_cast<automation::FeverManager*>(board::IFeverManager::Current());
  ASSERT_TRUE(fever);
  // The fixture has set feverProb to 0, so a lottery win can't be mistaken for the fever raised
  // below.
  StartStage(1);
  // A fever video's fever waits while the yard is open, and comes once the player has left.
  fever->RaiseImmediateFeverByRewardVideo();
  // Three seconds in the yard give the fever time to start if nothing held it back; it must still
  // be pending afterwards.
  driver.Advance(3);
  EXPECT_TRUE(board::IFeverManager::CurrentPhase() == board::FeverPhase::Pending);
  driver.Tap(QStringLiteral("whacACatCloseButton"));
  driver.Advance(0.4);
  // Confirms leaving. The fever isn't raised a second time, so the countdown awaited next comes
  // from the one that was held.
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.WaitUntil([] { return board::IFeverManager::CurrentPhase() == board::FeverPhase::Prologue; },
                   "the fever's countdown", 60 * 3);
}

}  // namespace
