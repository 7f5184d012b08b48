/*
 * Collects the live events from the hub, the fever manager and the notice, drops those whose ratio
 * is not above 1, and shows the rest in the shared confirm dialog. Opening tests the connection
 * first, so one tap ends in either the event list or the no-internet dialog. The buttons look the
 * dialog up again when tapped instead of keeping the pointer from opening time.
 */
#include "shop/events/CurrentEventPopupUtil.h"

#include <QtCore/QStringList>

#include "automation/fever/FeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "online/notice/NoticeData.h"
#include "platform/sdk/Sdk.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/popup/ShellText.h"
#include "shell/sound/Sound.h"

namespace shop {

namespace {

void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
}

void ClickAndClose() {
  shell::Sound::PlayButtonClick();
  CloseDialog();
}

}  // namespace

void CurrentEventPopupUtil::Open() {
  OpenEnterConfirmPopup();
}

std::vector<LiveEvent> CurrentEventPopupUtil::LiveEvents() const {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const std::shared_ptr<online::NoticeData> notice = hub ? hub->NoticeData() : nullptr;
  // An empty notice stands in when the hub or its notice is missing, so the draw and stain entries
  // below can be read without null tests. It is a local because n may refer to it until the
  // function returns.
  const online::NoticeData none;
  const online::NoticeData& n = notice ? *notice : none;
  std::vector<LiveEvent> events;
  // A missing hub or fever manager leaves its entry out altogether, so the list can hold fewer
  // than four events and must not be read by fixed index.
  if (hub) {
    events.push_back(
        {kRiceEventText, hub->EventRiceRateRatio(), hub->EventRiceRateRatioBegin(), hub->EventRiceRateRatioEnd()});
  }
  if (feverManager) {
    events.push_back({kFeverEventText, feverManager->EventFeverRiceRateRatio(),
                      feverManager->EventFeverRiceRateRatioBegin(), feverManager->EventFeverRiceRateRatioEnd()});
  }
  const platform::INetworkTime* clock = networkTime.data();
  events.push_back({kDrawEventText, n.GetEventDrawRiceRateRatio(clock), n.EventDrawRiceRateRatioBegin(),
                    n.EventDrawRiceRateRatioEnd()});
  events.push_back(
      {kStainEventText, n.GetEventStainGemRatio(clock), n.EventStainGemRatioBegin(), n.EventStainGemRatioEnd()});
  return events;
}

// Expects a list that is already filtered: ratios are printed, not tested. Two running events give
// two texts with one blank line between them.
QString CurrentEventPopupUtil::EventsMessage(const std::vector<LiveEvent>& running) {
  if (running.empty()) return shell::LocalizedText("\\$진행중인 이벤트가 없을때$");
  QStringList lines;
  for (const LiveEvent& event : running)
    lines << shell::LocalizedText(event.textReference, {event.ratio, ToLocalTime(event.begin), ToLocalTime(event.end)});
  return lines.join(QStringLiteral("\n\n"));
}

void CurrentEventPopupUtil::OpenEnterConfirmPopup() {
  if (!platform::Sdk::IsInternetReachable()) {
    OpenNoInternetPopup();
    return;
  }
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  // Message and picture both come from this one list, so the picture cannot contradict the text.
  const std::vector<LiveEvent> running = RunningEvents(LiveEvents());
  dialog->OpenGenericPopup(EventsMessage(running), ClickAndClose, {}, {},
                           shell::LocalizedText("\\현재 진행 중인 이벤트"), platform::Header::Normal,
                           shell::LocalizedText("\\확인"), {}, {}, {}, {}, false,
                           running.empty() ? eventOffSprite : eventOnSprite, {}, platform::WidthType::Normal, 0,
                           platform::ShowPosition::Center, CloseDialog, false, -1, {}, {}, {}, false, false,
                           platform::CoreIndexSelectionMode::DontCare, {}, {}, {}, {}, {});
}

void CurrentEventPopupUtil::OpenNoInternetPopup() {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  dialog->OpenYesImagePopup(shell::LocalizedText("\\확인"), shell::LocalizedText("\\$인터넷 연결 필요 문구$"),
                            ClickAndClose, waitSprite);
}

}  // namespace shop
