/*
 * Shows the serving range and lets four buttons change it. The hub holds the range; this component
 * keeps only the texts made from it and whether a serving item is on the board. A press reads both
 * ends from the hub, runs them through one ServingRangeButtons function, writes both back and
 * rebuilds the texts. The level properties share the text's change signal, so a change of range
 * has to be followed by UpdateAutoServingText to reach the display.
 */
#include "automation/serving/AutoServingLevelGroup.h"

#include "automation/serving/AutoServingKelmo.h"
#include "board/hub/KelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "shell/sound/Sound.h"

namespace automation {

namespace {

constexpr const char* kRangeText = "\\{0}부터\\n{1}까지\\n자동으로 주문 처리";

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

}  // namespace

int AutoServingLevelGroup::MinLevel() const {
  const board::IKelmoSpawner* hub = Hub();
  return hub ? hub->MinAutoServingLevel() : 1;
}

int AutoServingLevelGroup::MaxLevel() const {
  const board::IKelmoSpawner* hub = Hub();
  return hub ? hub->MaxAutoServingLevel() : 1;
}

void AutoServingLevelGroup::UpdateAutoServingText() {
  // Without the game tables (a damaged install) there are no names to show.
  if (!core::Data::DataSet) return;
  const std::string text = core::LocalizedTextUtil::Localized(
      kRangeText, {board::GetKelmoBookEntryName(MinLevel()), board::GetKelmoBookEntryName(MaxLevel())});
  // The localized text can carry a line break as two characters, a backslash and an n; they become
  // real breaks only here, after the lookup.
  autoServingText = QString::fromStdString(text).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  servingItemName = QString::fromStdString(board::GetKelmoBookEntryName(AutoServingKelmo::Id));
  emit autoServingTextChanged();
}

void AutoServingLevelGroup::OnEnable() {
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    // OnEnable can run more than once; the unique connection keeps one language change from
    // rebuilding the text several times.
    connect(fonts, &core::FontManager::languageChanged, this, &AutoServingLevelGroup::UpdateAutoServingText,
            Qt::UniqueConnection);
  }
  UpdateAutoServingText();
}

void AutoServingLevelGroup::Update() {
  board::IKelmoSpawner* hub = Hub();
  const bool onBoard = hub && !hub->GetKelmoListByLevel(AutoServingKelmo::Id).empty();
  // Signals only when the answer changes, not on each poll.
  if (onBoard == servingItemOnBoard) return;
  servingItemOnBoard = onBoard;
  emit servingItemOnBoardChanged();
}

void AutoServingLevelGroup::PlayButtonClick() {
  shell::Sound::PlayButtonClick();
}

void AutoServingLevelGroup::Press(Button button) {
  if (board::IKelmoSpawner* hub = Hub()) {
    const ServingRange range = button({hub->MinAutoServingLevel(), hub->MaxAutoServingLevel()}, hub->LastKelmoLevel());
    // Both ends are written, since moving one can push the other along.
    hub->SetMinAutoServingLevel(range.min);
    hub->SetMaxAutoServingLevel(range.max);
  }
  UpdateAutoServingText();
}

void AutoServingLevelGroup::IncreaseMinAutoServingLevel() {
  Press(&ServingRangeButtons::IncreaseMin);
}
void AutoServingLevelGroup::DecreaseMinAutoServingLevel() {
  Press(&ServingRangeButtons::DecreaseMin);
}
void AutoServingLevelGroup::IncreaseMaxAutoServingLevel() {
  Press(&ServingRangeButtons::IncreaseMax);
}
void AutoServingLevelGroup::DecreaseMaxAutoServingLevel() {
  Press(&ServingRangeButtons::DecreaseMax);
}

}  // namespace automation
