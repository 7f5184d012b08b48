/*
 * Keeps the stage buttons in stage order and refreshes them, with the high score text, at each
 * opening. Autosave is switched off in OpenPopup and on again in Close, so the two calls belong
 * together.
 */
#include "minigames/whackacat/WhacACatStagePopup.h"

#include <algorithm>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "minigames/whackacat/WhacACatStageButton.h"
#include "save/autosave/AutoSaver.h"

namespace minigames {

namespace {

void SetAutoSave(bool on) {
  if (save::AutoSaver* saver = save::AutoSaver::Instance) saver->SetAutoSaveState(on);
}

}  // namespace

// Each slot is cleared only while it still points here, so a popup that has since published itself
// stays reachable.
WhacACatStagePopup::~WhacACatStagePopup() {
  if (Instance.Get() == this) Instance = nullptr;
  if (board::IWhacACatStagePopup::Instance.Get() == this) board::IWhacACatStagePopup::Instance = nullptr;
}

void WhacACatStagePopup::Awake() {
  Instance = this;
  board::IWhacACatStagePopup::Instance = this;
}

// Buttons may register in any order, so the list is sorted after each insertion. stageIndex must
// be set by then, as a later change does not sort again. A destroyed button leaves a null entry
// that sorts as index 0.
void WhacACatStagePopup::AddStageButton(WhacACatStageButton* button) {
  stageButtonList_.emplace_back(button);
  std::ranges::sort(stageButtonList_, {}, [](const QPointer<WhacACatStageButton>& b) { return b ? b->stageIndex : 0; });
}

void WhacACatStagePopup::OpenPopup() {
  emit appear();
  SetAutoSave(false);
  UpdateAllStageButtons();
  core::UInt128 highscore;
  if (const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get())
    if (const auto record = hub->AchievementGathered()) highscore = record->WhacACatMinigameHighscore();
  highscoreText_ = QString::fromStdString(core::LocalizedTextUtil::Localized(kHighscore, {highscore}));
  emit highscoreChanged();
}

// Autosave resumes even when no subcanvas is set.
void WhacACatStagePopup::Close() {
  SetAutoSave(true);
  if (subcanvas) subcanvas->Close();
}

// Rows are matched by list position, not by stageIndex: buttons with indexes 0, 1 and 3 show rows
// 0, 1 and 2. Without a table, every live button is logged and cleared.
void WhacACatStagePopup::UpdateAllStageButtons() {
  const auto& tables = core::Data::DataSet;
  const std::vector<core::WhacACatStageData>* stages =
      tables && tables->WhacACatStageData ? &*tables->WhacACatStageData : nullptr;
  for (size_t i = 0; i < stageButtonList_.size(); ++i) {
    WhacACatStageButton* button = stageButtonList_[i];
    if (!button) continue;
    if (stages && i < stages->size()) {
      button->SetStageData((*stages)[i]);
    } else {
      engine::Log::Error(QStringLiteral("The whack-a-cat stage table has no row for stage button %1").arg(i + 1));
      button->ClearStageData();
    }
  }
}

void WhacACatStagePopup::SetShakeSuppressionOn(bool on) {
  if (shakeSuppression_ == on) return;
  shakeSuppression_ = on;
  emit shakeSuppressionChanged();
}

}  // namespace minigames
