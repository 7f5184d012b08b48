// The play log's upload to the support database. It gathers the board's gems, the newest save and the
// settings' identity lines, so it is built with the services that reach into the game.

#include <functional>
#include <optional>

#include <QtCore/QDateTime>

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"
#include "online/database/DocumentDatabase.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/playlog/PlayLogDump.h"
#include "online/support/ErrorReporter.h"
#include "platform/login/PlatformLogin.h"
#include "platform/net/HttpPatchWorkaround.h"
#include "platform/sdk/Sdk.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/message/ProgressMessage.h"

namespace online {

namespace {

constexpr const char* kFailedField = "ERROR";
// The progress message holds the player while the upload runs, and the cloud save waits for it, so a
// database that takes the request and never answers is given up on after this long.
constexpr double kUploadTimeoutSec = 30;

// One text field of the document: its content, or "ERROR" when making it raised.
QString Guarded(const char* field, const std::function<QString()>& make) {
  try {
    return make();
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("Play log upload: %1 left out: %2").arg(field, QString::fromUtf8(e.what())));
  } catch (...) {
    engine::Log::Warning(QStringLiteral("Play log upload: %1 left out").arg(field));
  }
  return QString::fromLatin1(kFailedField);
}

QString GemText() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) throw std::runtime_error("no board");
  return QString::fromStdString(hub->Gem().ToString("n0"));
}

QString SocialUserName() {
  if (!platform::PlatformLogin::IsAuthenticated()) return {};
  const platform::IGamesServices* games = platform::Sdk::GamesServices();
  return games ? games->UserName() : QString();
}

}  // namespace

engine::Routine KelmoLogManager::DumpAndUploadPlayLog(QString progressMessage, QString tallyDomain, QString tallyId,
                                                      QString tally, std::shared_ptr<QString> result) {
  if (!result) result = std::make_shared<QString>();
  std::optional<PlayLogDump> dump;
  try {
    std::variant<PlayLogDump, QString> read = DumpPlayLog(LogFilePath());
    if (auto* failure = std::get_if<QString>(&read)) {
      *result = *failure;
      co_return;
    }
    dump = std::move(std::get<PlayLogDump>(read));
  } catch (const std::exception& e) {
    // A log that cannot be read sends nothing; the caller shows or logs the reason and goes on.
    *result = QStringLiteral("Play log dump failed: %1").arg(QString::fromUtf8(e.what()));
    engine::Log::Error(*result);
    co_return;
  }
  co_await UploadPlayLogAsync(std::move(dump->block), dump->uncompressedBytes, std::move(progressMessage),
                              std::move(tallyDomain), std::move(tallyId), std::move(tally), result);
}

engine::Routine KelmoLogManager::UploadPlayLogAsync(QByteArray playLogBytes, int uncompressedBytesLength,
                                                    QString progressMessage, QString tallyDomain, QString tallyId,
                                                    QString tally, std::shared_ptr<QString> result) {
  if (!result) result = std::make_shared<QString>();
  const bool target = !tallyDomain.isEmpty() && !tallyId.isEmpty() && !tally.isEmpty();
  const QString collection = target ? tallyDomain : QStringLiteral("playLog");
  const shell::ProgressShown progress(progressMessage);

  QString address;
  QString json;
  try {
    address = DocumentAddress(shell::ConfigPopup::BaseUrl(), collection,
                              target ? tallyId : ErrorReporter::GetOrCreateErrorDeviceId());

    // Made in the order the fields' sources are asked, written in the document's own order.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString uploadDate = Guarded("uploadDate", [&] { return FormatTimestamp(now); });
    const QString appMetaInfo = Guarded("appMetaInfo", [] { return shell::ConfigPopup::GetAppMetaInfo(); });
    const QString userId = Guarded("userId", [] { return shell::ConfigPopup::GetUserId(); });
    const QString saveData = Guarded("saveData", [] {
      return QString::fromLatin1(core::KelmoFile::ReadAllBytes(save::SaveLoadManager::LoadFileName()).toBase64());
    });
    const QString playLogData = Guarded("playLogData", [&] { return QString::fromLatin1(playLogBytes.toBase64()); });
    const QString gemStr = Guarded("gemStr", GemText);
    const QString socialUserName = Guarded("socialUserName", SocialUserName);

    DocumentWriter document;
    document.Raw(QStringLiteral("saveData"), "bytesValue", saveData);
    document.Raw(QStringLiteral("playLogData"), "bytesValue", playLogData);
    document.Integer(QStringLiteral("playLogUncompressedSizeData"), uncompressedBytesLength);
    document.Raw(QStringLiteral("uploadDate"), "timestampValue", uploadDate);
    document.String(QStringLiteral("appMetaInfo"), appMetaInfo);
    document.String(QStringLiteral("userId"), userId);
    document.String(QStringLiteral("gemStr"), gemStr);
    document.String(QStringLiteral("socialUserName"), socialUserName);
    document.String(QStringLiteral("tallyDomain"), tallyDomain);
    document.String(QStringLiteral("tallyId"), tallyId);
    document.String(QStringLiteral("tally"), tally);
    json = document.ToJson();
  } catch (const std::exception& e) {
    *result = QStringLiteral("Play log upload exception: %1").arg(QString::fromUtf8(e.what()));
    engine::Log::Error(*result);
    co_return;
  }

  *result = QString();
  platform::HttpRequest request = platform::HttpPatchWorkaround::PatchRequest(address, json);
  request.timeoutSec = kUploadTimeoutSec;
  request.maxBodyBytes = kMaxDocumentBytes;
  std::shared_ptr<platform::HttpExchange> exchange = platform::HttpExchange::Send(std::move(request));
  co_await exchange->Finished();
  if (exchange->Result() != platform::HttpResult::Success) {
    engine::Log::Error(QStringLiteral("Play log upload failed: response code=%1").arg(exchange->ResponseCode()));
    *result = platform::HttpResultName(exchange->Result());
  }
}

}  // namespace online
