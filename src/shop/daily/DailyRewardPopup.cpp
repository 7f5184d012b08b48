/*
 * Rebuilds the calendar and stash pages from the hub's progress, the reward table and the network
 * clock. OpenPopup runs UpdateAll, which picks the calendar page, refreshes captions and stash
 * cells, and then feeds the clock's current state through OnNetworkTimeStateChange, the path later
 * clock messages also take. UpdateAllButtonStates fills the calendar cells and also drives the
 * badge button and the remaining-time line. The stash depends on no clock, so it has its own
 * refresh. The two offsets are shared state: a page handler changes its offset first, then
 * refreshes the caption and cells that read it.
 */
#include "shop/daily/DailyRewardPopup.h"

#include <algorithm>

#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/time/NetworkTime.h"
#include "shell/popup/Subcanvas.h"
#include "shell/sound/Sound.h"
#include "shop/daily/DailyRewardButton.h"
#include "shop/daily/DailyRewardDesc.h"
#include "shop/daily/DailyRewardPopupButton.h"
#include "shop/daily/DailyRewardRules.h"

namespace shop {

namespace {

using core::LocalizedTextUtil::Localized;

// Text references for Localized; {0} and {1} are filled from the argument list passed along with
// them, so a changed placeholder needs a matching change at the call.
constexpr const char* kDayRange = "\\{0}일차 ~ {1}일차";
constexpr const char* kNoSlot = "\\슬롯이 하나도 없습니다.";
constexpr const char* kSlotRange = "\\슬롯 {0} ~ 슬롯 {1}";
constexpr const char* kAllTaken = "\\획득 완료";
constexpr const char* kTwoADay = "\\(하루에 두 개!)";
constexpr const char* kFirstPage = "\\첫 페이지입니다.";
constexpr const char* kLastPage = "\\마지막 페이지입니다.";
constexpr const char* kClearQuestion = "\\선물 보관함에서 이미 사용한 선물을 모두 삭제하시겠습니까?";
constexpr const char* kNothingToClear = "\\선물 보관함에 이미 사용한 선물이 없습니다.";
constexpr const char* kCleared = "\\이미 사용한 선물 {0}개가 삭제됐습니다.";

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// The hub holds its batch list once the save has been applied.
bool HubReady(board::IKelmoSpawner& hub) {
  const auto& batches = hub.LastDailyRewardRedeemedTicksList();
  // A missing list and an empty one both count as not ready.
  return batches && !batches->empty();
}

void Toast(const char* textReference, bool isError) {
  platform::PlatformInterface::Toast(Q(Localized(textReference)), isError);
}

}  // namespace

DailyRewardPopup::~DailyRewardPopup() {
  // Covers a popup destroyed while still registered. networkTime is a QPointer, so it reads null
  // if the clock was destroyed first.
  if (registered && networkTime) networkTime->Unregister(this);
}

int DailyRewardPopup::RowCount() {
  const auto& set = core::Data::DataSet;
  // A table that is not loaded counts as zero rows, which also keeps GoNextPage from moving.
  return set && set->DailyRewardData ? static_cast<int>(set->DailyRewardData->size()) : 0;
}

QString DailyRewardPopup::WithTwoADayNote(const char* textReference) {
  QString text = Q(Localized(textReference));
  board::IKelmoSpawner* hub = Hub();
  if (hub) {
    const auto& batches = hub->LastDailyRewardRedeemedTicksList();
    if (batches && batches->size() > 1) text += QLatin1Char(' ') + Q(Localized(kTwoADay));
  }
  return text;
}

// --- life ---

void DailyRewardPopup::Awake() {
  if (subcanvas) connect(subcanvas, &shell::Subcanvas::stateChanged, this, &DailyRewardPopup::openChanged);
  // The captions and the line speak a newly picked language at once; the pages stay where they are.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    // Passing this as the context object makes Qt drop the connection when the popup is destroyed,
    // so the lambda cannot run on a dead popup.
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      UpdateNavigation();
      UpdateStashNavigation();
      if (networkState == NetworkState::NoError) {
        UpdateAllButtonStates();
      } else {
        // Without a valid time the calendar cells are left alone; their states are worked out
        // again when the clock reports NoError.
        UpdateAllStashedButtonStates();
      }
    });
  }
  OnDailyRewardTab();
}

void DailyRewardPopup::OnEnable() {
  // The flag keeps one registration per enable, however the calls are repeated.
  if (networkTime && !registered) {
    networkTime->Register(this);
    registered = true;
  }
}

void DailyRewardPopup::OnDisable() {
  if (networkTime && registered) networkTime->Unregister(this);
  // Cleared even when the clock is already gone, so the next OnEnable can register again.
  registered = false;
}

bool DailyRewardPopup::IsOpen() const {
  return subcanvas && subcanvas->IsOpen();
}

void DailyRewardPopup::Open() {
  if (subcanvas) subcanvas->Open();
}

void DailyRewardPopup::CloseSubcanvas() {
  if (subcanvas) subcanvas->Close();
}

void DailyRewardPopup::PlayButtonClick() {
  shell::Sound::PlayButtonClick();
}

void DailyRewardPopup::OpenPopup() {
  // The content is brought up to date before the signal, so the opening animation starts on
  // current cells.
  UpdateAll();
  emit appear();
}

void DailyRewardPopup::PlaceDailyRewardButton(int index, DailyRewardButton* button) {
  if (index < 0) return;
  // Cells may arrive in any order: placing index 5 first grows the array to six entries, and the
  // gaps hold null pointers that the refresh loops skip.
  if (dailyRewardButtonArray.size() <= static_cast<size_t>(index)) dailyRewardButtonArray.resize(index + 1);
  dailyRewardButtonArray[static_cast<size_t>(index)] = button;
}

void DailyRewardPopup::PlaceStashedDailyRewardButton(int index, DailyRewardButton* button) {
  if (index < 0) return;
  if (stashedDailyRewardButtonArray.size() <= static_cast<size_t>(index))
    stashedDailyRewardButtonArray.resize(index + 1);
  stashedDailyRewardButtonArray[static_cast<size_t>(index)] = button;
}

// --- the clock ---

void DailyRewardPopup::OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) {
  using S = platform::NetworkTimeQueryState;
  switch (state) {
    case S::InitialState:
    case S::Querying:
      // The message is stored before ShowNetworkState emits pageChanged, because the template
      // rereads queryingText on that signal.
      queryingText = networkTime ? networkTime->QueryStateMessageLocalized() : QString();
      ShowNetworkState(NetworkState::Querying);
      break;
    case S::Error:
      ShowNetworkState(NetworkState::Error);
      break;
    case S::NoError:
      // Cells are filled before the state switches to NoError, so the calendar does not appear
      // with the states of an earlier refresh.
      UpdateAllButtonStates();
      ShowNetworkState(NetworkState::NoError);
      break;
    case S::ErrorButWillRetry:
      // The page shown so far stays while the clock tries again by itself.
      break;
  }
}

void DailyRewardPopup::ShowNetworkState(NetworkState state) {
  networkState = state;
  emit pageChanged();
}

void DailyRewardPopup::TryAgainNetworkTime() {
  if (networkTime) StartRoutine(QueryOnce());
}

engine::Routine DailyRewardPopup::QueryOnce() {
  QPointer<platform::NetworkTime> clock = networkTime;
  if (clock) co_await clock->Query(false);
}

// --- refreshing ---

void DailyRewardPopup::UpdateAll() {
  board::IKelmoSpawner* hub = Hub();
  if (hub) {
    // Opens on the page with the next row to take. Without a hub the previous offset is kept.
    dailyOffset = DailyRewardRules::PageOffsetOfNextRow(hub->LastDailyRewardRedeemedIndex().ToLong(),
                                                        dailyRewardButtonArrayLength, RowCount());
  }
  UpdateNavigation();
  UpdateStashNavigation();
  UpdateAllStashedButtonStates();
  // Replays the clock's present state, since a popup opened between two clock messages would
  // otherwise keep its old page. A missing clock is shown as an error.
  OnNetworkTimeStateChange(networkTime ? networkTime->State() : platform::NetworkTimeQueryState::Error);
}

void DailyRewardPopup::UpdateNavigation() {
  board::IKelmoSpawner* hub = Hub();
  const int64_t n = hub ? hub->LastDailyRewardRedeemedIndex().ToLong() : 0;
  // The arrows appear once a full page has been taken: with seven cells, from the seventh reward
  // on.
  navigationVisible = n >= dailyRewardButtonArrayLength;
  // Offsets count from 0 and days from 1, so offset 7 with seven cells reads as days 8 to 14.
  dailyRewardNavigationText = Q(Localized(kDayRange, {dailyOffset + 1, dailyOffset + dailyRewardButtonArrayLength}));
  emit pageChanged();
}

void DailyRewardPopup::UpdateStashNavigation() {
  board::IKelmoSpawner* hub = Hub();
  const int slotCount = hub ? DailyRewardRules::StashSlotCount(*hub) : 0;
  stashSlotCount = slotCount;
  stashNavigationVisible = slotCount > stashedDailyRewardButtonArrayLength;
  // The upper end is capped at the slot count: ten slots in pages of eight give 1 to 8, then 9 to
  // 10.
  stashedDailyRewardNavigationText =
      slotCount == 0
          ? Q(Localized(kNoSlot))
          : Q(Localized(kSlotRange, {stashedDailyOffset + 1,
                                     std::min(stashedDailyOffset + stashedDailyRewardButtonArrayLength, slotCount)}));
  emit pageChanged();
}

void DailyRewardPopup::UpdateAllButtonStates() {
  UpdateAllStashedButtonStates();
  board::IKelmoSpawner* hub = Hub();
  // With no hub, or before its batch list is filled, the redeemed index is not yet usable, so
  // calendar cells, badge and line keep what they show.
  if (!hub || !HubReady(*hub)) return;
  const core::DataSet* set = core::Data::DataSet.get();
  if (!set || !set->DailyRewardData) return;
  const std::vector<core::DailyRewardData>& rows = *set->DailyRewardData;
  const int rowCount = static_cast<int>(rows.size());
  const int pageSize = dailyRewardButtonArrayLength;
  const int64_t n = hub->LastDailyRewardRedeemedIndex().ToLong();
  const core::DateTime now = networkTime ? networkTime->EstimatedNetworkTime() : core::DateTime::MinValue();
  bool anyAvailable = false;
  // The loop covers the whole table and not just the visible page, because the badge and the
  // remaining-time line follow the next row, which may lie on another page.
  for (int i = 0; i < rowCount; ++i) {
    core::TimeSpan remain;
    // Rows are counted from 0 here, while GetEntryState takes day numbers from 1.
    const EntryState s = DailyRewardRules::GetEntryState(i + 1, *hub, now, remain);
    if (pageSize > 0 && dailyOffset <= i && i < dailyOffset + pageSize) {
      const size_t cell = static_cast<size_t>(i % pageSize);
      if (cell < dailyRewardButtonArray.size() && dailyRewardButtonArray[cell]) {
        DailyRewardButton& button = *dailyRewardButtonArray[cell];
        button.UpdateButtonState(s);
        button.SetButton(rows[static_cast<size_t>(i)], -1);
      }
    }
    if (dailyRewardPopupButton) {
      // At most one row can be in WaitRedeem or CanRedeem, the one right after the redeemed index,
      // so the badge is set at most once per refresh.
      if (s == EntryState::WaitRedeem) {
        dailyRewardPopupButton->ActivateNewImageAfter(remain);
        anyAvailable = true;
      } else if (s == EntryState::CanRedeem) {
        dailyRewardPopupButton->SetActiveNewImage(true);
        anyAvailable = true;
      }
    }
    // n rewards taken means that the row at index n is the next one; with 4 taken, index 4 is day
    // 5.
    if (i == n && dailyRewardDesc) dailyRewardDesc->UpdateDescState(s, remain);
  }
  // Once the table is used up no index equals n in the loop, so the line gets its final text here.
  if (n >= rowCount && dailyRewardDesc) {
    dailyRewardDesc->SetDescText(WithTwoADayNote(kAllTaken));
    dailyRewardDesc->UpdateDescState(EntryState::AlreadyRedeemed, {});
  }
  // Also ends a wait still running in the button, which could otherwise light the badge later.
  if (!anyAvailable && dailyRewardPopupButton) dailyRewardPopupButton->SetActiveNewImage(false);
}

void DailyRewardPopup::UpdateAllStashedButtonStates() {
  // Hiding the cells first leaves those beyond the last slot hidden on a partly filled page, and
  // hides the whole page when there is no hub.
  for (const QPointer<DailyRewardButton>& cell : stashedDailyRewardButtonArray) {
    if (cell) cell->SetIsVisible(false);
  }
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  const int slotCount = DailyRewardRules::StashSlotCount(*hub);
  size_t j = 0;
  // Slot and cell advance together even past a null cell, so each slot keeps its position on the
  // page.
  for (int slot = stashedDailyOffset; slot < slotCount && j < stashedDailyRewardButtonArray.size(); ++slot, ++j) {
    DailyRewardButton* cell = stashedDailyRewardButtonArray[j];
    if (!cell) continue;
    cell->SetIsVisible(true);
    std::optional<core::DailyRewardData> record = DailyRewardRules::ReadStashSlot(*hub, slot);
    // ReadStashSlot gives nothing for a free slot and for unreadable text alike, so both are shown
    // as empty. The state is worked out before the record is moved into the cell below.
    const EntryState state = !record                   ? EntryState::StashEmptySlot
                             : record->stashedRedeemed ? EntryState::AlreadyRedeemed
                                                       : EntryState::Stashed;
    cell->UpdateButtonState(state);
    cell->SetButton(std::move(record), slot);
  }
}

// --- tabs and pages ---

void DailyRewardPopup::OnDailyRewardTab() {
  activeTab = 0;
  emit pageChanged();
}

void DailyRewardPopup::OnStashTab() {
  activeTab = 1;
  UpdateStashNavigation();
  UpdateAllStashedButtonStates();
  emit pageChanged();
}

void DailyRewardPopup::GoPrevPage() {
  if (dailyOffset < dailyRewardButtonArrayLength) {
    Toast(kFirstPage, false);
    return;
  }
  // Offset 14 with seven cells becomes 7; the guard above keeps the result from going negative.
  dailyOffset -= dailyRewardButtonArrayLength;
  UpdateNavigation();
  UpdateAllButtonStates();
}

void DailyRewardPopup::GoNextPage() {
  board::IKelmoSpawner* hub = Hub();
  const int64_t n = hub ? hub->LastDailyRewardRedeemedIndex().ToLong() : 0;
  // Paging stops at the page holding the next row. With seven cells and 6 taken, 7 <= 6 fails and
  // the first page stays; with 7 taken the second page opens if the table has more than 7 rows.
  if (dailyOffset + dailyRewardButtonArrayLength <= n && dailyOffset + dailyRewardButtonArrayLength < RowCount()) {
    dailyOffset += dailyRewardButtonArrayLength;
    UpdateNavigation();
    UpdateAllButtonStates();
  } else {
    Toast(kLastPage, false);
  }
}

void DailyRewardPopup::GoPrevStashPage() {
  if (stashedDailyOffset < stashedDailyRewardButtonArrayLength) {
    Toast(kFirstPage, false);
    return;
  }
  stashedDailyOffset -= stashedDailyRewardButtonArrayLength;
  UpdateStashNavigation();
  UpdateAllStashedButtonStates();
}

void DailyRewardPopup::GoNextStashPage() {
  board::IKelmoSpawner* hub = Hub();
  const int slotCount = hub ? DailyRewardRules::StashSlotCount(*hub) : 0;
  // With ten slots and eight cells, offset 0 moves to 8, and from 8 the test 16 < 10 fails.
  if (stashedDailyOffset + stashedDailyRewardButtonArrayLength < slotCount) {
    stashedDailyOffset += stashedDailyRewardButtonArrayLength;
    UpdateStashNavigation();
    UpdateAllStashedButtonStates();
  } else {
    Toast(kLastPage, false);
  }
}

void DailyRewardPopup::ClearRedeemedStashedRewards() {
  platform::IPlatformConfirmPopup* dialog = platform::PlatformInterface::Dialog();
  if (!dialog) return;
  // The dialog may answer after this popup is destroyed; the QPointer then reads null and the
  // handler returns.
  QPointer<DailyRewardPopup> self(this);
  // Looks the dialog up again when called instead of keeping the raw pointer across the wait for
  // an answer.
  const auto close = [] {
    if (platform::IPlatformConfirmPopup* d = platform::PlatformInterface::Dialog()) d->Close();
  };
  dialog->OpenYesNoPopup(
      Q(Localized(kClearQuestion)),
      [self, close] {
        board::IKelmoSpawner* hub = Hub();
        if (!self || !hub) return;
        const int used = DailyRewardRules::ClearRedeemedStashedRewards(*hub);
        if (used == 0) {
          Toast(kNothingToClear, true);
          close();
          return;
        }
        // Clearing moves the kept rewards to other slots, so caption and cells must be reread. The
        // slot count does not change, so the current offset stays valid.
        self->OnStashTab();
        // The question is replaced by the result message, so this path does not call close.
        if (platform::IPlatformConfirmPopup* d = platform::PlatformInterface::Dialog())
          d->Open(Q(Localized(kCleared, {used})));
      },
      close);
}

}  // namespace shop
