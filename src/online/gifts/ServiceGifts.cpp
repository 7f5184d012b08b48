/*
 * Runs one pass over the player's service document as a routine: it fetches the document, lets the
 * gift rules read and apply the new entries to the board's hub, then logs the events, stores the
 * highest entry number and shows the result. A shared flag keeps passes apart, and a scope guard
 * lowers it and closes the progress message however the routine ends. The hub is looked up after
 * the network wait and used with no further wait, so it need not survive a suspension.
 */
#include "online/gifts/ServiceGifts.h"

#include <memory>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "engine/Log.h"
#include "online/database/DocumentDatabase.h"
#include "online/gifts/ServiceGiftRules.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/ShellText.h"

namespace online {

namespace {

constexpr const char* kCheckingText = "\\서비스 항목 확인중...";
constexpr const char* kFetchFailedText = "\\서비스 정보 수신에 실패했습니다.";
constexpr const char* kReceivedText = "\\다음 항목을 받았습니다.";
constexpr const char* kAllProcessedText = "\\모든 서비스 항목이 처리됐습니다.";
constexpr const char* kNothingReceivedText = "\\받은 서비스 항목이 없습니다.";
constexpr const char* kTitleText = "\\서비스";
constexpr const char* kOkText = "\\확인";

// A one-button dialog under the service button's own name.
void OpenDialog(const QString& message) {
  // In a scene without the dialog the message is dropped silently.
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  dialog->OpenOneButtonPopup(
      message,
      [] {
        // The popup is looked up again when the button is pressed instead of being captured, since
        // the one that was opened may be gone by then.
        if (platform::IPlatformConfirmPopup* open = shell::ConfirmPopup::Instance.Get()) open->Close();
      },
      shell::LocalizedText(kTitleText), shell::LocalizedText(kOkText), platform::Header::Normal);
}

// The board's hub as the gifts see it.
class HubGiftTarget final : public IServiceGiftTarget {
 public:
  // Holds a plain reference and no state of its own, so it must not outlive the hub. The routine
  // creates it after its wait and drops it before it ends.
  explicit HubGiftTarget(board::IKelmoSpawner& hub) : hub(hub) {}

  void SpawnPlatedRice(core::UInt128 amount) override { hub.SpawnPlatedRice(amount); }
  void SpawnPlatedGem(core::UInt128 amount) override { hub.SpawnPlatedGem(amount); }
  void SpawnPlatedKelmo(int level) override { hub.SpawnPlatedKelmo(level); }
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) override { hub.SpawnPlatedFreeLuckyDrawTicket(amount); }
  void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 amount) override {
    hub.SpawnPlatedFreeLuckyDrawDoubleTicket(amount);
  }
  void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 amount) override {
    hub.SpawnPlatedFreeLuckyDrawRefillTicket(amount);
  }
  int32_t MahjongCoinAmount() const override { return hub.MahjongCoinAmount().ToInt(); }
  void SetMahjongCoinAmount(int32_t value) override { hub.SetMahjongCoinAmount(core::QelInt(value)); }
  // Handing the hub no save data is what clears the machine.
  void ClearLuckyDrawMachine() override { hub.SetLuckyDrawMachineSaveData(nullptr); }
  int64_t LastDailyRewardRedeemedIndex() const override { return hub.LastDailyRewardRedeemedIndex().ToLong(); }
  void SetLastDailyRewardRedeemedIndex(int64_t value) override {
    hub.SetLastDailyRewardRedeemedIndex(core::QelLong(value));
  }
  std::optional<int64_t> LastDailyRewardRedeemedTicks() const override {
    // The list is tested first, so the hub is asked for a time only when one is stored. Reporting
    // absence makes the rules skip the correction.
    const auto& list = hub.LastDailyRewardRedeemedTicksList();
    if (!list || list->empty()) return std::nullopt;
    return hub.LastDailyRewardRedeemedTicks().ToLong();
  }
  void SetLastDailyRewardRedeemedTicks(int64_t value) override {
    hub.SetLastDailyRewardRedeemedTicks(core::QelLong(value));
  }
  std::optional<core::UInt128> WhacACatHighscore(bool redeemed) const override {
    // The record is fetched anew on each call, not kept, and may be missing for one of the two
    // kinds while the other exists.
    const auto record = redeemed ? hub.AchievementRedeemed() : hub.AchievementGathered();
    if (!record) return std::nullopt;
    return record->WhacACatMinigameHighscore();
  }
  void SetWhacACatHighscore(bool redeemed, core::UInt128 value) override {
    if (const auto record = redeemed ? hub.AchievementRedeemed() : hub.AchievementGathered())
      record->SetWhacACatMinigameHighscore(value);
  }
  bool CheatMode() const override { return hub.CheatMode(); }
  void SetCheatMode(bool on) override { hub.SetCheatMode(on); }
  bool AdOutageGiftPending() const override { return hub.AdOutageGiftPending(); }
  void SetAdOutageGiftPending(bool on) override { hub.SetAdOutageGiftPending(on); }

 private:
  board::IKelmoSpawner& hub;
};

}  // namespace

void ServiceGifts::CheckAndReceiveService() {
  // Logged before the flag is tested, so presses that are ignored appear in the play log too.
  KelmoLogManager::Add(KelmoLogEntry::Type::GameOpenService, 0, 0);
  // The routine raises the flag but does not test it, so a pass started without going through here
  // could overlap another.
  if (*running) return;
  StartRoutine(CheckAndReceiveServiceCoro());
}

engine::Routine ServiceGifts::CheckAndReceiveServiceCoro() {
  // The flag outlives this component: a routine's frame may go after its owner.
  const std::shared_ptr<bool> busy = running;
  *busy = true;
  // The progress message of this scene only: one that went with its scene reads as absent.
  const engine::Published<platform::IPlatformProgressMessage> progress = shell::ProgressMessage::Instance;
  // The destructor runs at every co_return and also when the frame is destroyed during the wait.
  // Without it, an abandoned pass would leave the flag up and later presses would be ignored. It
  // holds its own copies, so it needs nothing from the component.
  struct Done {
    std::shared_ptr<bool> busy;
    engine::Published<platform::IPlatformProgressMessage> progress;
    ~Done() {
      *busy = false;
      if (platform::IPlatformProgressMessage* open = progress.Get()) open->Close();
    }
  } done{busy, progress};

  if (platform::IPlatformProgressMessage* open = progress.Get()) open->Open(shell::LocalizedText(kCheckingText));
  // Shared with the request routine, so that the answer does not depend on which of the two frames
  // goes first.
  auto answer = std::make_shared<DocumentAnswer>();
  const QString address =
      DocumentAddress(shell::ConfigPopup::BaseUrl(), QStringLiteral("service"), shell::ConfigPopup::ServiceId());
  co_await GetDocument(address, kRequestTimeoutSec, answer);
  // Closed here, ahead of any toast or dialog; the guard would close it only after those have been
  // opened.
  shell::CloseProgress();
  // Other failures are not caught here. They go on to the parser, where a body that is no usable
  // document ends in the "nothing received" dialog.
  if (answer->result == platform::HttpResult::ConnectionError) {
    shell::Toast(shell::LocalizedText(kFetchFailedText), true);
    co_return;
  }
  const std::optional<DocumentJson> root = ParseDocumentObject(answer->body);
  if (!root) {
    // An answer that is no document at all tells the player as a missing one does.
    engine::Log::Warning(QStringLiteral("ServiceGifts: the answer of %1 is not a document").arg(address));
    OpenDialog(shell::LocalizedText(kNothingReceivedText));
    co_return;
  }
  // The board may have gone while the answer was on its way.
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  // Ends without a message. The saved index is unchanged, so the next pass meets the same entries
  // again.
  if (!hub) co_return;

  ServiceGiftOutcome outcome;
  try {
    // Every new entry is read before any is applied: a document with one bad entry grants nothing,
    // so that no gift is paid twice when the entry is mended.
    const std::vector<ServiceEntry> entries = ReadNewServiceEntries(*root, hub->LastConsumedServiceIndex().ToInt());
    HubGiftTarget target(*hub);
    outcome = ApplyServiceEntries(entries, target);
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("ServiceGifts: %1").arg(QString::fromUtf8(e.what())));
    OpenDialog(shell::LocalizedText(kNothingReceivedText));
    co_return;
  }
  // Written once all entries have been applied, in the order in which the gifts were granted.
  for (const ServiceGiftEvent& event : outcome.events)
    KelmoLogManager::Add(event.type, 0, event.value);
  if (outcome.lastIndex) {
    // Stored even if every command was skipped, so the same entries are not read again. With 7
    // saved and entries 8 and 10 applied, 10 is stored; a 9 added later would be passed over, so
    // new entries need rising numbers.
    hub->SetLastConsumedServiceIndex(core::QelInt(*outcome.lastIndex));
    if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) emit config->rowsChanged();
  }
  // No lines can mean that there was no new entry or that every command was out of range; both get
  // the same toast.
  if (!outcome.lines.isEmpty()) {
    OpenDialog(shell::LocalizedText(kReceivedText) + QStringLiteral("\n\n") + outcome.lines.join(QLatin1Char('\n')));
  } else {
    shell::Toast(shell::LocalizedText(kAllProcessedText), false);
  }
}

}  // namespace online
