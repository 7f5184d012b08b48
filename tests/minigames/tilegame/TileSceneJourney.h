#pragma once

// The tile-game scene as a player meets it: stage buttons, tiles and dialogs tapped with real pointer
// events, the board read through the controller and the save it writes.
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "engine/Scenes.h"
#include "minigames/tileentry/MahjongCoinGroup.h"
#include "minigames/tileentry/MahjongStageButton.h"
#include "minigames/tilegame/Mahjong.h"
#include "minigames/tilegame/MahjongBlock.h"
#include "minigames/tilegame/MahjongBoardRules.h"
#include "minigames/tilerules/MahjongRule.h"
#include "save/load/SaveLoadManager.h"
#include "shell/scene/KelmoScene.h"
#include "support/JourneyTest.h"
#include "support/PreparedSave.h"

namespace tilescene {

using kelmo::test::PreparedSave;

inline QString Localized(const char* strRef, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(strRef, args));
}

// A player with coins, the last cleared stage and whether the stage after it is bought or failed.
inline PreparedSave TileSave(int coins, int lastCleared = 0, bool failed = false) {
  PreparedSave save;
  save.Items(3, 2, 30);
  save.record.mahjongCoinAmount = core::QelInt(coins);
  save.record.mahjongLastClearedStageId = core::QelInt(lastCleared);
  save.record.mahjongLastStageFailed = failed;
  std::vector<core::QelFloat> times(200, core::QelFloat(0));
  for (int i = 0; i < lastCleared; ++i)
    times[static_cast<size_t>(i)] = core::QelFloat(30);
  save.record.mahjongClearTimeList = times;
  return save;
}

class TileSceneJourney : public kelmo::test::JourneyTest {
 protected:
  explicit TileSceneJourney(const PreparedSave& save, driver::Driver::Options options = JourneyOptions())
      : JourneyTest(save, std::move(options)) {}

  // The board's entry saves and loads the scene; here the journey changes scene itself.
  void Enter() {
    ReachSavedBoard();
    shell::KelmoScene::Load(QStringLiteral("Mahjong"), engine::LoadSceneMode::Single);
    driver.WaitFor(QStringLiteral("mahjongStagePopupBody"), 600);  // on the page of the next stage
    driver.Advance(0.5);
  }

  minigames::Mahjong& Game() const {
    QQuickItem* scene = driver.Find(QStringLiteral("mahjongScene"));
    auto* game = scene ? scene->findChild<minigames::Mahjong*>() : nullptr;
    if (!game) throw std::runtime_error("no tile-game controller");
    return *game;
  }
  minigames::MahjongStageButton& Button(int stageId) const {
    QQuickItem* item = driver.Find(QStringLiteral("mahjongStage%1").arg(stageId, 3, 10, QLatin1Char('0')));
    auto* button = item ? item->findChild<minigames::MahjongStageButton*>() : nullptr;
    if (!button) throw std::runtime_error("no stage button");
    return *button;
  }
  void TapStage(int stageId) {
    driver.Tap(QStringLiteral("mahjongStage%1").arg(stageId, 3, 10, QLatin1Char('0')));
    driver.Advance(0.2);
  }
  void Answer(const char* button) {
    driver.WaitFor(QString::fromLatin1(button), 300);
    driver.Advance(0.4);
    driver.Tap(QString::fromLatin1(button));
    driver.Advance(0.3);
  }
  QString DialogMessage() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return driver.IsShown(QStringLiteral("dialog")) && message ? message->property("text").toString() : QString();
  }
  // The title of the open dialog, in whichever header it wears.
  QString DialogTitle() const {
    if (!driver.IsShown(QStringLiteral("dialog"))) return {};
    for (const char* name :
         {"dialogTitle", "dialogDecoratedHeader", "dialogDecorated2Header", "dialogDecorated3Header"}) {
      QQuickItem* title = driver.Find(QString::fromLatin1(name));
      if (title && driver.IsShown(title)) return title->property("text").toString();
    }
    return {};
  }
  // Plays on until the stage runs: its board is made and the countdown goes.
  void WaitForStage() {
    driver.WaitUntil([this] { return Game().GameState() == minigames::Mahjong::MahjongGameState::Ongoing; },
                     QStringLiteral("the stage to start"), 60 * 20);
  }
  static QString TileName(minigames::Int2D cell) {
    return QStringLiteral("mahjongTile_%1_%2").arg(cell.r - 1).arg(cell.c - 1);
  }
  // Taps the two tiles of a pair that links, as a player would.
  void TapPair(minigames::Int2D a, minigames::Int2D b) {
    driver.Tap(TileName(a));
    driver.Tap(TileName(b));
  }
  // One linkable pair of equal tiles of the board now, preferring plain tiles over time tiles.
  std::pair<minigames::Int2D, minigames::Int2D> NextPair(bool timeTiles = false) const {
    if (auto pair = FindPair(timeTiles)) return *pair;
    if (auto pair = FindPair(!timeTiles)) return *pair;
    throw std::runtime_error("no linkable pair on the board");
  }
  std::optional<std::pair<minigames::Int2D, minigames::Int2D>> FindPair(bool timeTiles) const {
    const minigames::MahjongGrid grid = Game().CreateGridData();
    for (const auto& [kind, cells] : minigames::MahjongBoardRules::CreateBlockDict(grid)) {
      for (size_t i = 0; i + 1 < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
          const bool time =
              Game().GetBlock(cells[i])->IsTimeEffectBlock() || Game().GetBlock(cells[j])->IsTimeEffectBlock();
          if (time != timeTiles) continue;
          minigames::MahjongRule::Path path;
          if (minigames::MahjongRule::Search(path, grid, cells[i], cells[j])) return std::pair{cells[i], cells[j]};
        }
    }
    return std::nullopt;
  }
  // Clears the board pair by pair, waiting out each line.
  void ClearBoard() {
    using State = minigames::Mahjong::MahjongGameState;
    for (int step = 0; step < 400; ++step) {
      const State state = Game().GameState();
      if (state == State::Finished || state == State::Timeout || state == State::Prepare) return;
      if (state == State::Populating) {
        driver.Advance(0.5);
        continue;
      }
      const auto [a, b] = NextPair();
      TapPair(a, b);
      driver.Advance(0.4);
    }
  }
  save::KelmoSaveData2 SavedRecord() const { return save::SaveLoadManager::LoadKelmoSaveData2(); }
};

}  // namespace tilescene
