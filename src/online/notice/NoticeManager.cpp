/*
 * Runs a notice from request to screen. Open and CheckNoticeSilently both start CheckNoticeCoro,
 * which awaits CheckNoticeCoroUrl for one source and, if nothing was read there, for the other.
 * The two entries differ in the old texts they hand in: Open gives absent ones, the silent check
 * those saved in the hub's NoticeData. The saved texts are replaced only on the path that calls
 * ShowNotice, so a change found silently keeps lighting the badges until a player's fetch gets
 * through. Hub, dialog and settings are looked up through their Instance at each use, because a
 * routine may resume after they have gone.
 */
#include "online/notice/NoticeManager.h"

#include <atomic>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtQuick/QQuickItem>

#include "automation/fever/FeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/text/FontManager.h"
#include "engine/Log.h"
#include "online/notice/NoticeData.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/net/HttpExchange.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/ShellText.h"
#include "shell/sound/Sound.h"

namespace online {

namespace {

constexpr const char* kCheckingText = "\\공지사항 항목 확인중...";

// Holds the one address that the static setter and getter share. It is built on first use and
// returned by reference, so SetNoticeFileUrl assigns straight into it.
QString& NoticeFileAddress() {
  static QString address = QStringLiteral("http://127.0.0.1:8123/files/notice.json");
  return address;
}

void OpenProgress() {
  shell::OpenProgress(shell::LocalizedText(kCheckingText));
}

void ActivateNoticeBadges(bool on) {
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) config->ActivateNoticeNewImage(on);
}

// A picture's address from the notice, when it is one the download may ask; a refused one is logged.
std::optional<QUrl> PictureAddress(const std::optional<std::string>& address) {
  std::optional<QUrl> url = NoticeWebAddress(address);
  // An absent or empty address just means the notice has no picture, so only a non-empty one that
  // was refused is worth a warning.
  if (!url && address && !address->empty())
    engine::Log::Warning(QStringLiteral("The notice's picture '%1' is not a web address and is left out")
                             .arg(QString::fromStdString(*address)));
  return url;
}

// The two sides are not alike. Old "" with an absent new text is equal, but an absent old text
// with a new "" is not, since only a missing new value matches it.
bool Equal(const std::optional<std::string>& old, const std::optional<std::string>& fetched) {
  // Saved texts cannot be absent, so a saved empty text stands for an absent one too.
  if (!old) return !fetched;
  return fetched.value_or(std::string()) == *old;
}

}  // namespace

void NoticeManager::SetNoticeFileUrl(const QString& address) {
  NoticeFileAddress() = address;
}

QString NoticeManager::NoticeFileUrl() {
  return NoticeFileAddress();
}

QString NoticeManager::SourceUrl(int k) {
  return k == 0 ? shell::ConfigPopup::NoticeDbUrl() + QStringLiteral("/notice") : NoticeFileUrl();
}

// Pictures and multipliers are not compared: a notice that changes only its picture counts as
// already shown.
bool NoticeManager::SameAsShown(const NoticeDocument& notice, const std::optional<std::string>& oldTitle,
                                const std::optional<std::string>& oldText,
                                const std::optional<std::string>& oldDetailUrl) {
  return Equal(oldTitle, notice.title) && Equal(oldText, notice.text) && Equal(oldDetailUrl, notice.url);
}

void NoticeManager::Open() {
  // Logged before the fetch, so the entry records the request even when neither source answers.
  KelmoLogManager::Add(KelmoLogEntry::Type::GameOpenNotice, 0, 0);
  StartRoutine(CheckNoticeCoro(false, std::nullopt, std::nullopt, std::nullopt));
}

void NoticeManager::CheckNoticeSilently() {
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  // An owner that is not a QQuickItem has no visibility to test, so then only IsEnabled decides.
  if (!IsEnabled() || (item && !item->isVisible())) {
    engine::Log::Warning(QStringLiteral("NoticeManager is inactive. CheckNoticeSilently() will be skipped."));
    return;
  }
  if (core::KelmoApplication::IsRealSwitchDevice()) {
    engine::Log::Warning(QStringLiteral("CheckNoticeSilently() will be skipped on Switch devices."));
    return;
  }
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const std::shared_ptr<NoticeData> shown = hub ? hub->NoticeData() : nullptr;
  // Stands in when there is no hub or no saved notice. The old texts are then present rather than
  // absent, which keeps Equal on its saved-text rule.
  const NoticeData none;
  const NoticeData& old = shown ? *shown : none;
  StartRoutine(CheckNoticeCoro(true, old.title, old.text, old.detailUrl));
}

// The texts are taken by value because the routine goes on after its caller has returned;
// references would dangle at the first wait.
engine::Routine NoticeManager::CheckNoticeCoro(bool silent, std::optional<std::string> oldTitle,
                                               std::optional<std::string> oldText,
                                               std::optional<std::string> oldDetailUrl) {
  if (!silent) OpenProgress();
  bool anyRead = false;
  // With a stored 1 the order is source 1, then 0. A stored -1 gives (-1 % 2 + 2) % 2 = 1 first
  // and then 0, the same order.
  for (int i = 0; i < 2 && !anyRead; ++i) {
    const int start = core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(NoticeUrlQueryStartIndexKey), 0);
    // A stored index outside 0 and 1 still names one of the two sources.
    const int k = ((i + start) % 2 + 2) % 2;
    auto read = std::make_shared<bool>(false);
    co_await CheckNoticeCoroUrl(silent, oldTitle, oldText, oldDetailUrl, SourceUrl(k), read);
    if (*read) {
      // Saved only after a successful read, so a round in which both sources fail leaves the
      // starting source as it was.
      core::KelmoPlayerPrefs::SetInt(QString::fromLatin1(NoticeUrlQueryStartIndexKey), k);
      core::KelmoPlayerPrefs::Save();
      anyRead = true;
    }
  }
  // The progress message can still be open here, because CheckNoticeCoroUrl returns on a
  // connection error before closing it.
  if (!anyRead && !silent) {
    shell::Toast(shell::LocalizedText("\\공지사항 정보 수신에 실패했습니다."), true);
    shell::CloseProgress();
  }
}

engine::Routine NoticeManager::CheckNoticeCoroUrl(bool silent, std::optional<std::string> oldTitle,
                                                  std::optional<std::string> oldText,
                                                  std::optional<std::string> oldDetailUrl, QString url,
                                                  std::shared_ptr<bool> read) {
  platform::HttpRequest request;
  request.url = QUrl(url);
  request.timeoutSec = kRequestTimeoutSec;
  request.maxBodyBytes = kMaxNoticeBytes;
  std::shared_ptr<platform::HttpExchange> exchange = platform::HttpExchange::Send(std::move(request));
  co_await exchange->Finished();
  // The progress message stays up and *read stays false, so the caller can try the other source
  // without a flicker.
  if (exchange->Result() == platform::HttpResult::ConnectionError) co_return;

  // Any answer, an error status too, ends the waiting.
  shell::CloseProgress();
  const QByteArray body = exchange->Body();
  // The body has been taken out, so the exchange is let go now instead of being held through the
  // picture downloads below.
  exchange.reset();
  const std::variant<NoticeDocument, NoticeReadError> parsed = ReadNoticeDocument(body);
  if (const auto* error = std::get_if<NoticeReadError>(&parsed)) {
    engine::Log::Error(error->message);
    if (error->kind == NoticeReadError::Kind::BadField && !silent) {
      if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get())
        dialog->Open(shell::LocalizedText("\\공지사항 항목이 없습니다."));
    }
    // With *read still false, CheckNoticeCoro moves on to the other source.
    co_return;
  }
  const NoticeDocument notice = std::get<NoticeDocument>(parsed);
  // Done before the comparison, so the multipliers are refreshed even by a notice that is
  // unchanged or fetched silently.
  PushMultipliers(notice);

  if (SameAsShown(notice, oldTitle, oldText, oldDetailUrl)) {
    ActivateNoticeBadges(false);
    *read = true;
    co_return;
  }
  if (silent) {
    // The saved texts are left alone on purpose of the badge: the next silent check must still see
    // the difference.
    ActivateNoticeBadges(true);
    *read = true;
    co_return;
  }

  // The dialog opens before the pictures are fetched, so the text can be read meanwhile and a
  // failed picture costs only itself.
  ShowNotice(notice);
  if (const std::optional<QUrl> top = PictureAddress(notice.topImageUrl)) {
    OpenProgress();
    co_await DownloadAndGetSpriteCoro(top->toString(), [](const QString& sprite) {
      // A notice closed meanwhile takes no picture.
      platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
      if (dialog && dialog->IsOpen()) dialog->ActivateTopImage(sprite);
    });
    shell::CloseProgress();
  }
  // Without a positive height the popup picture is skipped before its address is looked at, so no
  // warning is logged for it either.
  const std::optional<QUrl> popupImage =
      notice.popupImageHeight > 0 ? PictureAddress(notice.popupImageUrl) : std::optional<QUrl>();
  if (popupImage) {
    OpenProgress();
    const int height = notice.popupImageHeight;
    co_await DownloadAndGetSpriteCoro(popupImage->toString(), [height](const QString& sprite) {
      platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
      if (dialog && dialog->IsOpen()) dialog->ActivatePopupImage(sprite, 0, height);
    });
    shell::CloseProgress();
  }

  // From here on silent checks compare with this notice. Absent texts are saved as empty, which
  // Equal takes as the same.
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get()) {
    if (const std::shared_ptr<NoticeData> data = hub->NoticeData()) {
      data->title = notice.title.value_or(std::string());
      data->text = notice.text.value_or(std::string());
      data->detailUrl = notice.url.value_or(std::string());
    }
  }
  ActivateNoticeBadges(false);
  *read = true;
}

// Every value is written, defaults too: a multiplier left at its default replaces the earlier one
// with ratio 1 and a window that begins and ends at the earliest date-time. A missing hub,
// NoticeData or fever manager skips only its own share.
void NoticeManager::PushMultipliers(const NoticeDocument& notice) {
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get()) {
    hub->SetEventRiceRateRatio(notice.rice.ratio);
    hub->SetEventRiceRateRatioBegin(notice.rice.begin);
    hub->SetEventRiceRateRatioEnd(notice.rice.end);
    if (const std::shared_ptr<NoticeData> data = hub->NoticeData()) {
      data->eventDrawRiceRateRatio = notice.draw.ratio;
      data->eventDrawRiceRateRatioBegin = notice.draw.begin;
      data->eventDrawRiceRateRatioEnd = notice.draw.end;
      data->eventStainGemRatio = notice.stain.ratio;
      data->eventStainGemRatioBegin = notice.stain.begin;
      data->eventStainGemRatioEnd = notice.stain.end;
    }
  }
  if (automation::FeverManager* fever = feverManager.data()) {
    fever->SetEventFeverRiceRateRatio(notice.fever.ratio);
    fever->SetEventFeverRiceRateRatioBegin(notice.fever.begin);
    fever->SetEventFeverRiceRateRatioEnd(notice.fever.end);
  }
}

void NoticeManager::ShowNotice(const NoticeDocument& notice) {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  // The detail page goes to the system's browser, so only a web address gets the second button.
  const std::optional<QUrl> detail = NoticeWebAddress(notice.url);
  if (!detail && notice.url && !notice.url->empty())
    engine::Log::Warning(QStringLiteral("The notice's detail page '%1' is not a web address and is left out")
                             .arg(QString::fromStdString(*notice.url)));
  const QString detailUrl = detail ? detail->toString(QUrl::FullyEncoded) : QString();
  const core::FontManager* fonts = core::FontManager::Instance.Get();
  // Looks the dialog up again when it runs, since the pointer found above may be stale by the time
  // a button is pressed.
  const auto close = [] {
    if (platform::IPlatformConfirmPopup* any = shell::ConfirmPopup::Instance.Get()) any->Close();
  };
  // Stays empty without a usable address; the button's label below is then empty as well, and the
  // two must agree.
  platform::Action openDetail;
  if (!detailUrl.isEmpty()) openDetail = [detailUrl] { platform::OpenAddressWithSystem(detailUrl); };
  dialog->OpenGenericPopup(NoticeDisplayText(notice.text.value_or(std::string())), close, openDetail, {},
                           QString::fromStdString(notice.title.value_or(std::string())), platform::Header::Normal,
                           shell::LocalizedText("\\확인"),
                           detailUrl.isEmpty() ? QString() : shell::LocalizedText("\\자세히 보기"), {}, {}, {}, false,
                           {}, {}, platform::WidthType::Normal, 0, platform::ShowPosition::Center, close, false, -1,
                           fonts ? fonts->SystemFont() : QString(), {}, {}, false, false,
                           platform::CoreIndexSelectionMode::DontCare, {}, {}, {}, {}, {});
}

engine::Routine NoticeManager::DownloadAndGetSpriteCoro(QString imageUrl,
                                                        std::function<void(const QString&)> callback) {
  const std::optional<QUrl> address = PictureAddress(imageUrl.toStdString());
  if (!address) co_return;
  platform::HttpRequest request;
  request.url = *address;
  request.timeoutSec = kRequestTimeoutSec;
  request.maxBodyBytes = kMaxImageBytes;
  std::shared_ptr<platform::HttpExchange> exchange = platform::HttpExchange::Send(std::move(request));
  co_await exchange->Finished();
  // Stricter than the notice fetch, which still reads the body of an error status: here only a
  // full success goes on to the decoder.
  if (exchange->Result() != platform::HttpResult::Success) {
    engine::Log::Error(exchange->ErrorText());
    co_return;
  }
  // A picture far larger than a dialog can show is refused before it is decoded.
  QByteArray bytes = exchange->Body();
  // The buffer only points at `bytes`, which must therefore outlive the reader.
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // In Qt 6 this limit is static and so holds for every QImageReader in the process. At 4 bytes a
  // pixel, 4000 x 4000 needs about 61 MB and is refused, while 2000 x 2000 needs about 15 MB and
  // passes.
  reader.setAllocationLimit(kMaxImageDecodedMegabytes);
  const QImage image = reader.read();
  if (image.isNull()) {
    engine::Log::Error(QStringLiteral("The notice picture at '%1' is not a picture").arg(imageUrl));
    co_return;
  }
  // The dialog shows pictures by address, so the downloaded one is kept as a file of its own.
  static std::atomic<int> serial = 0;
  const QDir folder(core::KelmoApplication::TemporaryCachePath());
  if (!folder.mkpath(QStringLiteral("notice"))) {
    engine::Log::Error(QStringLiteral("No room for the notice picture in '%1'").arg(folder.path()));
    co_return;
  }
  // The counter gives each download in one run its own name, starting with picture-1.png. It
  // restarts with the program, and a file of the same name from an earlier run is overwritten.
  const QString path = folder.filePath(QStringLiteral("notice/picture-%1.png").arg(++serial));
  // Whatever format arrived, the dialog gets a PNG encoded anew from the decoded pixels.
  if (!image.save(path, "PNG")) {
    engine::Log::Error(QStringLiteral("The notice picture could not be kept at '%1'").arg(path));
    co_return;
  }
  if (callback) callback(QUrl::fromLocalFile(path).toString());
}

}  // namespace online
