/*
 * Shows one page of stages on a fixed set of buttons and turns taps into stage starts or page
 * changes. Button i stands for stage stageOffset + i + 1, and the filling, flashing and lookup
 * code all rest on that rule. Moving the offset does not refill the buttons, so the paging taps
 * then call the controller's OpenStagePopup. While the controller's start routine runs, stage
 * taps, paging and Close do nothing.
 */
#include "minigames/tileentry/MahjongStagePopup.h"

#include <stdexcept>

#include "core/text/LocalizedTextUtil.h"
#include "minigames/tilegame/Mahjong.h"
#include "shell/message/ShortMessage.h"

namespace minigames {

namespace {

constexpr const char* kPreviousStageFirstText = "\\이전 스테이지를 먼저 클리어해야 합니다.";
constexpr const char* kFirstPageText = "\\첫 페이지입니다.";
constexpr const char* kLastPageText = "\\마지막 페이지입니다.";

void Toast(const char* reference) {
  shell::Toast(QString::fromStdString(core::LocalizedTextUtil::Localized(reference)));
}

}  // namespace

// --- filling ---

void MahjongStagePopup::SetLastClearedStageId(int lastCleared, bool nextStagePurchased) {
  // Kept for paging when no controller is set.
  lastClearedStageId = lastCleared;
  for (int i = 0; i < stageButtonList.size(); ++i) {
    MahjongStageButton* button = stageButtonList[i];
    if (!button) continue;
    // With an offset of 20, the first button (i = 0) gets stage 20 + 0 + 1 = 21.
    const MahjongStageButtonLook look = StageButtonLook(stageOffset + i + 1, lastCleared, nextStagePurchased);
    button->SetStageId(look.stageId);
    button->SetButtonActive(look.shown);
    // A hidden button keeps its old texts and state, so other methods test ButtonActive before
    // they use one.
    if (!look.shown) continue;
    button->SetStageText(QString::fromStdString(look.stageText));
    if (look.state == MahjongStageButtonState::LockedShouldPurchase)
      button->SetCostText(QString::fromStdString(look.costText));
    if (look.state == MahjongStageButtonState::UnlockedNotCleared)
      button->SetRecordText(QString::fromStdString(look.recordText));
    // The state comes last, so the new look appears with its text already in place.
    button->UpdateButtonState(look.state);
  }
}

void MahjongStagePopup::SetClearTimeList(const std::vector<core::QelFloat>& clearTimeList) {
  // Times are stored from index 0 for stage 1: with offset 20, button 3 is stage 24 and reads
  // index 23. The loop stops at the end of the shorter list.
  for (int i = 0; i < stageButtonList.size() && static_cast<size_t>(stageOffset + i) < clearTimeList.size(); ++i) {
    MahjongStageButton* button = stageButtonList[i];
    // Relies on SetLastClearedStageId having run for this page, since that decides which buttons
    // are active.
    if (!button || !button->ButtonActive()) continue;
    const std::optional<std::string> record =
        ClearedRecordText(clearTimeList[static_cast<size_t>(stageOffset + i)].ToFloat());
    // Without a record the button keeps the look it got from SetLastClearedStageId.
    if (!record) continue;
    button->SetRecordText(QString::fromStdString(*record));
    button->UpdateButtonState(MahjongStageButtonState::Cleared);
  }
}

void MahjongStagePopup::SetTotalRecordText(int lastCleared, const std::vector<core::QelFloat>& clearTimeList) {
  // The page offset plays no part here, so turning the page leaves these lines as they are.
  if (mahjongRecordGroup) mahjongRecordGroup->SetRecordTextList(StageClearTimeRecordTexts(lastCleared, clearTimeList));
}

void MahjongStagePopup::UpdateNavigationText() {
  stageNavigationText =
      QString::fromStdString(minigames::StageNavigationText(stageOffset, MahjongStageButtonArrayLength()));
  emit changed();
}

void MahjongStagePopup::SetFlashStageId(int flashStageId) {
  // Zero or less means that no stage is to flash.
  if (flashStageId <= 0) return;
  // The inverse of the numbering rule: with offset 20, stage 24 gives index 24 - 20 - 1 = 3.
  // Stages of other pages fall outside the list.
  const int index = flashStageId - stageOffset - 1;
  if (index < 0 || index >= stageButtonList.size()) return;
  if (MahjongStageButton* button = stageButtonList[index]) button->TriggerFlash();
  // The stage after it lies on the next page: the page button flashes too.
  if (index == stageButtonList.size() - 1 && flashStageId < kMahjongStageCount && mahjongStageNavigationGroup)
    mahjongStageNavigationGroup->TriggerFlash();
}

void MahjongStagePopup::Open() {
  if (subcanvas) subcanvas->Open();
  // CloseWithoutPrecondition undoes these steps; keep the two in step when adding a scene element.
  if (mahjong) {
    mahjong->HideMahjongForegroundGroup();
    mahjong->ShowMahjongCoinGroup();
    mahjong->HideOpenStagePopupButton();
  }
}

// --- taps ---

bool MahjongStagePopup::StartRunning() const {
  // Without a controller nothing can be running, so paging and closing stay possible.
  return mahjong && mahjong->IsStartStageCoroRunning();
}

void MahjongStagePopup::StartStage(MahjongStageButton* stageButton) {
  // A second tap during a start is dropped; otherwise two start routines would run at once.
  if (!stageButton || !mahjong || StartRunning()) return;
  switch (stageButton->GetState()) {
    case MahjongStageButtonState::Disabled:
      Toast(kPreviousStageFirstText);
      return;
    case MahjongStageButtonState::LockedShouldPurchase:
    case MahjongStageButtonState::UnlockedNotCleared:
    case MahjongStageButtonState::Cleared:
      // Locked, open and cleared stages share one routine, which gets the button itself and not
      // just the stage id.
      StartRoutine(mahjong->StartStageCoro(stageButton, false));
      return;
  }
  // Reached only by a value outside the enum, as each case above returns.
  throw std::out_of_range("stageButton.State: not a stage button state");
}

void MahjongStagePopup::Close() {
  // Only this way of closing waits for a start to end; CloseWithoutPrecondition also closes during
  // one.
  if (StartRunning()) return;
  CloseWithoutPrecondition();
}

void MahjongStagePopup::CloseWithoutPrecondition() {
  if (subcanvas) subcanvas->Close();
  if (!mahjong) return;
  mahjong->ShowMahjongForegroundGroup();
  mahjong->HideMahjongCoinGroup();
  // The button that reopens the popup returns only in the prepare state; in other states it stays
  // hidden.
  if (mahjong->IsPrepareState()) mahjong->ShowOpenStagePopupButton();
}

void MahjongStagePopup::SetStageOffset(int offset) {
  if (stageOffset == offset) return;
  stageOffset = offset;
  emit changed();
}

void MahjongStagePopup::GoToLastPage() {
  // The controller's value is preferred, as the remembered one is only as new as the last filling.
  const int lastCleared = mahjong ? mahjong->LastClearedStageId() : lastClearedStageId;
  SetStageOffset(LastPageStageOffset(lastCleared, MahjongStageButtonArrayLength()));
}

void MahjongStagePopup::GoPrevPage() {
  if (StartRunning()) return;
  const int pageSize = MahjongStageButtonArrayLength();
  // With 20 buttons, offset 0 is below 20 and gives the message, while offset 20 goes back to 0.
  // The offset thus never drops below 0 here.
  if (stageOffset < pageSize) {
    Toast(kFirstPageText);
    return;
  }
  SetStageOffset(stageOffset - pageSize);
  // The buttons still show the old page until the controller fills them again.
  if (mahjong) mahjong->OpenStagePopup(0);
}

void MahjongStagePopup::GoNextPage() {
  if (StartRunning()) return;
  const int lastCleared = mahjong ? mahjong->LastClearedStageId() : lastClearedStageId;
  const int pageSize = MahjongStageButtonArrayLength();
  // The limit depends on the last cleared stage as well as the page, so the message can appear
  // before the final stage's page.
  if (!CanGoToNextPage(lastCleared, stageOffset, pageSize)) {
    Toast(kLastPageText);
    return;
  }
  SetStageOffset(stageOffset + pageSize);
  if (mahjong) mahjong->OpenStagePopup(0);
}

MahjongStageButton* MahjongStagePopup::ButtonOfStage(int stageId) const {
  const int index = stageId - stageOffset - 1;
  if (index < 0 || index >= stageButtonList.size()) return nullptr;
  MahjongStageButton* button = stageButtonList[index];
  // Null stands for a stage on another page, an empty slot or a hidden button, so callers must
  // test the result.
  return button && button->ButtonActive() ? button : nullptr;
}

// --- developer buttons ---

void MahjongStagePopup::SetRefillAllCoinsButtonActive(bool active) {
  if (adminButtonGroupActive == active) return;
  adminButtonGroupActive = active;
  emit changed();
}

void MahjongStagePopup::ClearAllStages() {
  if (mahjong) mahjong->OpenStagePopup(0);
}

void MahjongStagePopup::ResetAll() {
  SetStageOffset(0);
  if (mahjong) mahjong->OpenStagePopup(0);
}

// --- records ---

std::vector<core::QelFloat> MahjongStagePopup::GetSubClearTimeList(const std::vector<core::QelFloat>& clearTimeList,
                                                                   int clearedStageIdBeginInclusive,
                                                                   int clearedStageIdEndInclusive) {
  // The namespace is needed: the bare name would find this static member, which would call itself
  // without end.
  return minigames::GetSubClearTimeList(clearTimeList, clearedStageIdBeginInclusive, clearedStageIdEndInclusive);
}

std::string MahjongStagePopup::GetStageClearTimeRecordText(int lastCleared,
                                                           const std::vector<core::QelFloat>& clearTimeList,
                                                           int clearedStageIdBeginInclusive,
                                                           int clearedStageIdEndInclusive) {
  // Qualified for the same reason as in GetSubClearTimeList.
  return minigames::GetStageClearTimeRecordText(lastCleared, clearTimeList, clearedStageIdBeginInclusive,
                                                clearedStageIdEndInclusive);
}

}  // namespace minigames
