#pragma once

#include <algorithm>
#include <optional>

#include <QPointer>
#include <QString>

#include "core/tables/WhacACatStageData.h"
#include "engine/Component.h"
#include "minigames/whackacat/WhacACatStagePopup.h"

namespace minigames {

// One stage of the stage popup: its name, fee and difficulty, or, while the high score is below the
// stage's unlock score, the lock with the score it needs. A revealed stage asks to be started.
class WhacACatStageButton : public engine::Component {
  Q_OBJECT
  // The popup that lists the button, at `stageIndex` (0-based, in stage order).
  Q_PROPERTY(minigames::WhacACatStagePopup* popup MEMBER popup)
  Q_PROPERTY(int stageIndex MEMBER stageIndex)
  // --- what the button shows ---
  Q_PROPERTY(QString titleText READ TitleText NOTIFY stageChanged)
  Q_PROPERTY(QString priceText READ PriceText NOTIFY stageChanged)
  Q_PROPERTY(QString unlockConditionText READ UnlockConditionText NOTIFY stageChanged)
  // Markers lit in the two difficulty rows.
  Q_PROPERTY(int difficulty1 READ Difficulty1 NOTIFY stageChanged)
  Q_PROPERTY(int difficulty2 READ Difficulty2 NOTIFY stageChanged)
  Q_PROPERTY(bool revealed READ Revealed NOTIFY stageChanged)

 public:
  using engine::Component::Component;

  QPointer<WhacACatStagePopup> popup;
  int stageIndex = 0;

  static constexpr const char* kUnlockCondition = "\\{0}점 획득 시 공개";

  // Shows `stage`; it is revealed once the gathered high score reaches its unlock score.
  void SetStageData(const core::WhacACatStageData& stage);
  // Shows nothing and takes no press: the table has no row for the button.
  void ClearStageData();
  // The press: asks the game to start the stage.
  Q_INVOKABLE void SelectStage();

  QString TitleText() const { return titleText_; }
  QString PriceText() const { return priceText_; }
  QString UnlockConditionText() const { return unlockConditionText_; }
  int Difficulty1() const { return difficulty1_; }
  int Difficulty2() const { return difficulty2_; }
  bool Revealed() const { return revealed_; }
  void SetRevealed(bool revealed);

 signals:
  void stageChanged();

 protected:
  void Awake() override;

 private:
  std::optional<core::WhacACatStageData> whacACatData_;
  QString titleText_, priceText_, unlockConditionText_;
  int difficulty1_ = 0;
  int difficulty2_ = 0;
  bool revealed_ = false;
};

}  // namespace minigames
