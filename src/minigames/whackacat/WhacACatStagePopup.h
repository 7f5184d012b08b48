#pragma once

#include <vector>

#include <QPointer>
#include <QString>

#include "board/features/IWhacACatMinigame.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "shell/popup/Subcanvas.h"

namespace minigames {

class WhacACatStageButton;

// The whack-a-cat stage list: every stage with its fee and difficulty, the ones the high score has not
// reached behind a lock, the high score itself and the switch that stills the board's shake on hits.
// The periodic save is off while it is open; every way out goes through Close(), which turns it on.
class WhacACatStagePopup : public engine::Component, public board::IWhacACatStagePopup {
  Q_OBJECT
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(int stageButtonCount READ StageButtonCount CONSTANT)
  Q_PROPERTY(QString highscoreText READ HighscoreText NOTIFY highscoreChanged)
  Q_PROPERTY(bool shakeSuppression READ IsShakeSuppressionOn WRITE SetShakeSuppressionOn NOTIFY shakeSuppressionChanged)

 public:
  using engine::Component::Component;
  ~WhacACatStagePopup() override;

  static inline engine::Published<WhacACatStagePopup> Instance;
  // The popup's stage buttons; the stage table holds a row for each.
  static constexpr int kStageButtonCount = 5;
  static constexpr const char* kHighscore = "\\현재 고양이 미니게임 최고 점수: {0}점";

  QPointer<shell::Subcanvas> subcanvas;

  // The window's notifications: opening springs it in, stops the periodic save and refreshes it.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}
  // The back key closes it the one way it may be closed.
  Q_INVOKABLE void ExecuteClosePopupDefaultAction() { Close(); }
  // Turns the periodic save on again and closes the window.
  Q_INVOKABLE void Close();
  // Button i shows stage row i.
  void UpdateAllStageButtons();
  void AddStageButton(WhacACatStageButton* button);
  const std::vector<QPointer<WhacACatStageButton>>& StageButtons() const { return stageButtonList_; }

  bool IsShakeSuppressionOn() const override { return shakeSuppression_; }
  void SetShakeSuppressionOn(bool on) override;
  int StageButtonCount() const { return kStageButtonCount; }
  QString HighscoreText() const { return highscoreText_; }

 signals:
  void highscoreChanged();
  void shakeSuppressionChanged();
  // Plays the popup's spring-in.
  void appear();

 protected:
  void Awake() override;

 private:
  std::vector<QPointer<WhacACatStageButton>> stageButtonList_;
  QString highscoreText_;
  bool shakeSuppression_ = false;
};

}  // namespace minigames
