// Journeys inside the tile-game scene: the first stage with its coin, guide, clear and return; time
// bonuses; a failure and the video that buys the retry (and its stand-in in the editor); a clear that
// survives quitting.
#include <QSignalSpy>

#include <set>
#include "TileSceneJourney.h"

#include "engine/Game.h"
#include "engine/Loop.h"
#include "minigames/tilegame/MahjongLinkLine.h"
#include "minigames/tilerules/MahjongStageExcelData.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/sdk/IAdNetwork.h"

namespace tilescene {
namespace {

using State = minigames::Mahjong::MahjongGameState;
using ButtonState = minigames::MahjongStageButton::ButtonState;

int TilesOnBoard(const minigames::Mahjong& game, int* rowsUsed = nullptr) {
  int tiles = 0;
  std::set<int> rows;
  for (int r = 0; r < game.Rows(); ++r)
    for (int c = 0; c < game.Columns(); ++c) {
      const minigames::MahjongBlock* block = game.BlockAt(r, c);
      if (block && block->BlockId() != 0 && block->BlockId() != minigames::MahjongGrid::kStone) {
        ++tiles;
        rows.insert(r);
      }
    }
  if (rowsUsed) *rowsUsed = static_cast<int>(rows.size());
  return tiles;
}

class FirstStageJourney : public TileSceneJourney {
 protected:
  FirstStageJourney() : TileSceneJourney(TileSave(5)) {}
};

TEST_F(FirstStageJourney, ACoinBuysStageOneTheGuideTeachesItAndItsClearIsKept) {
  Enter();
  EXPECT_EQ(Button(1).GetState(), ButtonState::LockedShouldPurchase);

  // The first tap spends a coin, which flies to the button; the stage waits for a second tap.
  TapStage(1);
  driver.Advance(1.8);
  EXPECT_EQ(Game().CoinAmount(), 4);
  EXPECT_EQ(Button(1).GetState(), ButtonState::UnlockedNotCleared);
  EXPECT_EQ(Game().GameState(), State::Prepare);

  // The second tap starts it: ten guide dialogs over the bare layout, then the board.
  TapStage(1);
  for (int i = 0; i < 10; ++i) {
    driver.WaitFor(QStringLiteral("dialogButton1"), 300);
    EXPECT_EQ(DialogTitle(), Localized("\\켈모사천성")) << "guide dialog " << i + 1;
    Answer("dialogButton1");
  }
  WaitForStage();
  EXPECT_EQ(driver.Find(QStringLiteral("mahjongTimer"))->property("text").toString(), QStringLiteral("60"));
  int rows = 0;
  EXPECT_EQ(TilesOnBoard(Game(), &rows), 12);
  EXPECT_EQ(rows, 2);

  // Cleared: the clear counts as its dialog opens, and its OK flashes the button with the time.
  ClearBoard();
  ASSERT_EQ(Game().GameState(), State::Finished);
  EXPECT_EQ(DialogTitle(), Localized("\\스테이지 {0:000} 클리어!", {1}));
  EXPECT_EQ(Game().LastClearedStageId(), 1);
  QSignalSpy flashed(&Button(1), &minigames::MahjongStageButton::flash);
  Answer("dialogButton1");
  EXPECT_EQ(flashed.count(), 1);
  EXPECT_EQ(Button(1).GetState(), ButtonState::Cleared);
  EXPECT_NE(Button(1).RecordText(), QStringLiteral("--:--"));
  EXPECT_EQ(Button(2).GetState(), ButtonState::LockedShouldPurchase);
  EXPECT_EQ(Button(2).CostText(), QStringLiteral("1"));

  // Leaving writes the copy and goes back through the start-up scene to the board.
  driver.Tap(QStringLiteral("mahjongLeaveButton"));
  Answer("dialogButton1");
  ReachBoard();
  const save::KelmoSaveData2 saved = SavedRecord();
  EXPECT_EQ(saved.mahjongLastClearedStageId.ToInt(), 1);
  EXPECT_EQ(saved.mahjongCoinAmount.ToInt(), 4);
  EXPECT_EQ(saved.mahjongCoinUseCount.ToInt(), 1);
  EXPECT_FALSE(saved.mahjongNextStagePurchased);
  ASSERT_TRUE(saved.mahjongClearTimeList);
  EXPECT_GT((*saved.mahjongClearTimeList)[0].ToFloat(), 0);

  // Back in the scene everything is as it was left.
  shell::KelmoScene::Load(QStringLiteral("Mahjong"), engine::LoadSceneMode::Single);
  driver.WaitFor(QStringLiteral("mahjongStage001"), 600);
  driver.Advance(0.5);
  EXPECT_EQ(Button(1).GetState(), ButtonState::Cleared);
  EXPECT_EQ(Button(2).GetState(), ButtonState::LockedShouldPurchase);
  EXPECT_EQ(Game().CoinAmount(), 4);
}

class BonusJourney : public TileSceneJourney {
 protected:
  BonusJourney()
      : TileSceneJourney([] {
          PreparedSave save = TileSave(3, 36);
          save.record.mahjongNextStagePurchased = true;
          return save;
        }()) {}
};

TEST_F(BonusJourney, ThreeQuickPairsAddFiveSecondsAndTheYellowPairFifteen) {
  const minigames::MahjongStageExcelData& stage = minigames::MahjongStageExcelDataList::List()[36];
  ASSERT_GT(stage.TimeEffectCount, 0) << "stage 37 has yellow tiles";
  Enter();
  TapStage(37);
  WaitForStage();
  const float start = Game().TotalTime();
  EXPECT_EQ(start, static_cast<float>(stage.Time));

  for (int pair = 0; pair < 3; ++pair) {
    const auto [a, b] = NextPair(false);
    TapPair(a, b);
    driver.Advance(0.5);
  }
  EXPECT_EQ(Game().TotalTime(), start + 5);

  driver.Advance(3.5);  // the next match starts a new chain
  const auto [a, b] = NextPair(true);
  ASSERT_TRUE(Game().GetBlock(a)->IsTimeEffectBlock());
  TapPair(a, b);
  driver.Advance(0.5);
  EXPECT_EQ(Game().TotalTime(), start + 5 + 15);
}

TEST_F(BonusJourney, ALinkRunsOverTheRingAndAThreeTurnPairIsRefused) {
  Enter();
  TapStage(37);
  WaitForStage();
  // Find two equal tiles whose only way round goes through the empty ring, and two that need more
  // than two turns; tap them as a player would.
  const minigames::MahjongGrid grid = Game().CreateGridData();
  std::optional<std::pair<minigames::Int2D, minigames::Int2D>> overRing, refused;
  for (const auto& [kind, cells] : minigames::MahjongBoardRules::CreateBlockDict(grid))
    for (size_t i = 0; i + 1 < cells.size(); ++i)
      for (size_t j = i + 1; j < cells.size(); ++j) {
        minigames::MahjongRule::Path path;
        const bool links = minigames::MahjongRule::Search(path, grid, cells[i], cells[j]);
        const bool ring = std::ranges::any_of(path, [&](minigames::Int2D cell) {
          return cell.r == 0 || cell.c == 0 || cell.r == grid.Rows() - 1 || cell.c == grid.Columns() - 1;
        });
        if (links && ring && !overRing) overRing = std::pair{cells[i], cells[j]};
        if (!links && !refused) refused = std::pair{cells[i], cells[j]};
      }
  ASSERT_TRUE(overRing && refused);

  TapPair(refused->first, refused->second);
  driver.Advance(0.4);
  EXPECT_TRUE(Game().GetBlock(refused->first)->Interactable()) << "nothing is removed";
  EXPECT_TRUE(Game().GetBlock(refused->second)->Interactable());

  TapPair(overRing->first, overRing->second);
  driver.Advance(0.05);
  EXPECT_GE(driver
                .FindAll([](QQuickItem* item) {
                  return item->findChild<minigames::MahjongLinkLine*>(QString(), Qt::FindDirectChildrenOnly) &&
                         item->isVisible() && item->opacity() > 0;
                })
                .size(),
            1u)
      << "the line shows";
  driver.Advance(0.4);
  EXPECT_EQ(Game().GetBlock(overRing->first)->Alpha(), 0);
  EXPECT_EQ(Game().GetBlock(overRing->second)->Alpha(), 0);
}

class RetryJourney : public TileSceneJourney {
 protected:
  RetryJourney()
      : TileSceneJourney([] {
          PreparedSave save = TileSave(2, 1);
          save.record.mahjongNextStagePurchased = true;
          return save;
        }()) {}

  void TimeOutOnStageTwo() {
    TapStage(2);
    WaitForStage();
    driver.Advance(Game().TotalTime() + 0.5);
    ASSERT_EQ(Game().GameState(), State::Timeout);
    EXPECT_EQ(DialogTitle(), Localized("\\스테이지 {0:000} 실패…", {2}));
    Answer("dialogButton1");
    EXPECT_EQ(Button(2).GetState(), ButtonState::LockedShouldPurchase);
  }
};

TEST_F(RetryJourney, AfterATimeoutAVideoBuysTheRetryAndNoSpendsACoin) {
  Enter();
  TimeOutOnStageTwo();

  // The retry offers a video; watched to its end it unlocks the stage and the coins stay.
  driver.WaitUntil(
      [] {
        auto* init = platform::PlatformAdMobAdsInit::Instance.data();
        return init && init->RewardBasedVideo() && init->RewardBasedVideo()->IsLoaded();
      },
      QStringLiteral("a video to load"), 60 * 30);
  TapStage(2);
  EXPECT_EQ(DialogTitle(), Localized("\\스테이지 재도전"));
  Answer("dialogButton1");
  driver.Advance(0.2);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("localAdOverlay")));
  driver.Advance(5.2);
  driver.Tap(QStringLiteral("adCloseButton"));
  driver.Advance(0.5);
  EXPECT_EQ(Button(2).GetState(), ButtonState::UnlockedNotCleared);
  EXPECT_EQ(Game().CoinAmount(), 2);

  // Failed again, "No" spends a coin instead.
  TimeOutOnStageTwo();
  TapStage(2);
  Answer("dialogButton2");
  driver.Advance(1.8);
  EXPECT_EQ(Game().CoinAmount(), 1);
  EXPECT_EQ(Button(2).GetState(), ButtonState::UnlockedNotCleared);
}

// In the editor no video plays: a stand-in dialog pays as a watched video would, or says why not.
class EditorRetryJourney : public TileSceneJourney {
 protected:
  EditorRetryJourney()
      : TileSceneJourney(TileSave(2, 1, /*failed=*/true), [] {
          driver::Driver::Options options = JourneyOptions();
          options.configuration.editor = true;
          return options;
        }()) {}
};

TEST_F(EditorRetryJourney, TheStandInForTheRetryVideoPaysLikeAWatchedOneOrSaysWhyNothingCame) {
  Enter();
  TapStage(2);
  EXPECT_EQ(DialogTitle(), Localized("\\스테이지 재도전"));
  Answer("dialogButton1");
  EXPECT_EQ(DialogTitle(), Localized("\\에디터용 테스트 광고"));
  EXPECT_EQ(DialogMessage(), Localized("\\광고를 시청 중입니다. (시청중이라고 생각하세요.)"));

  // Stopped: the reason, and the stage stays unbought.
  Answer("dialogButton2");
  platform::PlatformInterface* table = platform::PlatformInterface::Instance;
  ASSERT_TRUE(table && table->text);
  EXPECT_EQ(DialogMessage(), table->text->Str_AdsAborted());
  Answer("dialogButton1");
  EXPECT_EQ(Button(2).GetState(), ButtonState::LockedShouldPurchase);

  // Watched: the stage is bought without a coin and the stand-in is gone.
  TapStage(2);
  Answer("dialogButton1");
  EXPECT_EQ(DialogTitle(), Localized("\\에디터용 테스트 광고"));
  Answer("dialogButton1");
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  EXPECT_EQ(Button(2).GetState(), ButtonState::UnlockedNotCleared);
  EXPECT_EQ(Game().CoinAmount(), 2);
}

TEST_F(RetryJourney, QuittingWithTheClearDialogOpenKeepsTheClear) {
  Enter();
  TapStage(2);
  WaitForStage();
  ClearBoard();
  ASSERT_EQ(Game().GameState(), State::Finished);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("dialog")));
  driver.Game().GetLoop().Quit();
  const save::KelmoSaveData2 saved = SavedRecord();
  EXPECT_EQ(saved.mahjongLastClearedStageId.ToInt(), 2);
  EXPECT_FALSE(saved.mahjongNextStagePurchased);
  EXPECT_GT((*saved.mahjongClearTimeList)[1].ToFloat(), 0);
}

}  // namespace
}  // namespace tilescene
