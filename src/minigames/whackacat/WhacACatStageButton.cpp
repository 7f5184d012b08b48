/*
 * Turns a stage table row and the gathered high score into the texts and lock state of one button.
 * The button registers with its popup in Awake, and the popup then fills or clears it at each
 * opening. A press hands the stored row to the game.
 */
#include "minigames/whackacat/WhacACatStageButton.h"

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "minigames/whackacat/WhacACatMinigame.h"
#include "minigames/whackacat/WhacACatStagePopup.h"

namespace minigames {

void WhacACatStageButton::Awake() {
  if (popup) popup->AddStageButton(this);
}

void WhacACatStageButton::SetStageData(const core::WhacACatStageData& stage) {
  titleText_ = QString::fromStdString(core::LocalizedTextUtil::Localized(stage.title));
  // A negative price is shown as zero because the amount is unsigned; the stored row keeps the
  // table's value.
  priceText_ = QString::fromStdString(
      core::LocalizedTextUtil::Postfixed(core::UInt128::FromSigned(std::max<int64_t>(0, stage.gemPrice.ToLong()))));
  difficulty1_ = stage.difficulty1.ToInt();
  difficulty2_ = stage.difficulty2.ToInt();
  unlockConditionText_ =
      QString::fromStdString(core::LocalizedTextUtil::Localized(kUnlockCondition, {stage.unlockScore.ToInt()}));
  core::UInt128 highscore;
  if (const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get())
    if (const auto record = hub->AchievementGathered()) highscore = record->WhacACatMinigameHighscore();
  const int unlockScore = stage.unlockScore.ToInt();
  // The test for zero or less comes first, since a negative score cast to unsigned would become
  // huge and never unlock. An unlock score of 30 opens at a high score of 30, not at 29.
  revealed_ = unlockScore <= 0 || core::UInt128(static_cast<uint64_t>(unlockScore)) <= highscore;
  whacACatData_ = stage;
  emit stageChanged();
}

void WhacACatStageButton::ClearStageData() {
  whacACatData_.reset();
  titleText_.clear();
  priceText_.clear();
  unlockConditionText_.clear();
  difficulty1_ = difficulty2_ = 0;
  revealed_ = false;
  emit stageChanged();
}

// Changes the lock alone; the next SetStageData works it out afresh.
void WhacACatStageButton::SetRevealed(bool revealed) {
  if (revealed_ == revealed) return;
  revealed_ = revealed;
  emit stageChanged();
}

void WhacACatStageButton::SelectStage() {
  // Only a revealed stage takes a press.
  if (!revealed_ || !whacACatData_) return;
  if (WhacACatMinigame* game = WhacACatMinigame::Instance.Get()) game->OpenStartConfirmPopup(*whacACatData_);
}

}  // namespace minigames
