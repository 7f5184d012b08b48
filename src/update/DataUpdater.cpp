/*
 * Runs the check for new game data from the tap to the closing dialog. OpenDataUpdater starts
 * UpdateKelmoDataCoro, which supplies the handlers with the messages, and
 * GetCachedOrDownloadKelmoData does the request and ends in one of them. TableCache keeps the file
 * and its tag between runs, and that tag makes the next request conditional.
 */
#include "update/DataUpdater.h"

#include <QtCore/QFile>

#include "core/storage/KelmoFile.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "platform/net/HttpExchange.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/scene/KelmoScene.h"
#include "update/TableCache.h"

namespace update {

namespace {

// A function-local static is built on first use, so the base can be set at any point of the start
// without depending on the order of static initialisation.
QString& FileHostBase() {
  static QString base;
  return base;
}

QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

platform::IPlatformProgressMessage* Progress() {
  return shell::ProgressMessage::Instance.Get();
}

}  // namespace

void DataUpdater::SetFileHostBase(const QString& base) {
  FileHostBase() = base;
}

QString DataUpdater::VersionText() {
  return QStringLiteral(KELMO_VERSION_TEXT);
}

// Trailing slashes are dropped first, so a base of "host/data//" and one of "host/data" give the
// same address.
QString DataUpdater::DownloadAddress() {
  QString base = FileHostBase();
  while (base.endsWith(QLatin1Char('/')))
    base.chop(1);
  return base + QLatin1Char('/') + VersionText() + QStringLiteral("/Kelmo.bytes");
}

void DataUpdater::OpenDataUpdater() {
  if (auto* p = Progress()) p->Open(Text("\\최신 게임 데이터 확인 중..."));
  StartRoutine(UpdateKelmoDataCoro());
}

engine::Routine DataUpdater::UpdateKelmoDataCoro() {
  Handlers handlers;
  handlers.onProgress = [](double p) {
    if (auto* progress = Progress()) {
      progress->SetMessageText(QString::fromStdString(
          core::LocalizedTextUtil::Localized("\\최신 게임 데이터 확인 중...{0:F0}%", {p * 100})));
    }
  };
  handlers.onSuccess = [](bool updated) {
    shell::CloseProgress();
    auto* dialog = Dialog();
    if (!dialog) return;
    if (!updated) {
      dialog->Open(Text("\\현재 최신 게임 데이터입니다."));
      return;
    }
    dialog->Open(Text("\\최신 게임 데이터를 받았습니다. 게임을 재시작합니다."), [] {
      if (auto* d = Dialog()) d->Close();
      // No second load is started while a scene is already loading.
      if (!shell::KelmoScene::IsLoading())
        shell::KelmoScene::Load(QStringLiteral("Splash"), engine::LoadSceneMode::Single);
    });
  };
  handlers.onNetworkFail = [](const QString& message) {
    shell::CloseProgress();
    if (auto* dialog = Dialog()) {
      dialog->Open(QString::fromStdString(core::LocalizedTextUtil::Localized(
          "\\최신 게임 데이터 확인에 실패했습니다.\\n\\n{0}", {message.toStdString()})));
    }
  };
  handlers.onCacheCorrupt = [this] {
    shell::CloseProgress();
    // Dropping the cache also drops its tag. The retry therefore sends no If-None-Match and cannot
    // be answered with another 304 for the damaged file.
    TableCache::DeleteAllCaches();
    if (auto* dialog = Dialog()) {
      dialog->OpenYesNoPopup(
          Text("\\게임 데이터에 문제가 있습니다. 다시 받으시겠습니까?"),
          [self = QPointer<DataUpdater>(this)] {
            // The player may answer after this component is gone; the QPointer is then null and
            // only the dialog closes.
            if (auto* d = Dialog()) d->Close();
            if (self) self->OpenDataUpdater();
          },
          [] {
            if (auto* d = Dialog()) d->Close();
          });
    }
  };
  co_await GetCachedOrDownloadKelmoData(std::move(handlers));
}

// onProgress may be empty, but the three end handlers are called without a test and must be set.
engine::Routine DataUpdater::GetCachedOrDownloadKelmoData(Handlers handlers) {
  platform::HttpRequest request;
  request.url = QUrl(DownloadAddress());
  request.maxRedirects = 1;
  if (const std::optional<QString> etag = TableCache::GetCachedEtag())
    request.headers.emplace_back("If-None-Match", etag->toUtf8());
  auto exchange = platform::HttpExchange::Send(std::move(request));
  while (!exchange->IsDone()) {
    // Polled once a frame; the co_await lets the game draw while the download runs.
    if (handlers.onProgress) handlers.onProgress(exchange->Progress());
    co_await engine::NextFrame();
  }

  if (exchange->Result() != platform::HttpResult::Success) {
    handlers.onNetworkFail(exchange->ErrorText());
    co_return;
  }
  switch (exchange->ResponseCode()) {
    // 304 means that the host's file still matches the tag, which says nothing about the local
    // copy, so the digest is checked too.
    case 304:
      if (TableCache::IsIntact()) {
        handlers.onSuccess(false);
      } else {
        handlers.onCacheCorrupt();
      }
      co_return;
    case 200: {
      const QByteArray bytes = exchange->Body();
      // A file that cannot be stored is reported through onNetworkFail with the storage reason,
      // although the download itself succeeded.
      if (const std::optional<QString> problem = TableCache::Store(bytes, exchange->Header("ETag"))) {
        engine::Log::Error(QStringLiteral("The downloaded game data cannot be kept: ") + *problem);
        handlers.onNetworkFail(*problem);
        co_return;
      }
      // Compared with the built-in table, not with the previous cache: a first download identical
      // to the built-in file counts as not updated and causes no restart.
      handlers.onSuccess(TableCache::Sha1Hash(bytes) != TableCache::Sha1Hash(GetBuiltInKelmoDataStream()));
      co_return;
    }
    default:
      engine::Log::Error(QStringLiteral("Unknown response code!"));
      handlers.onNetworkFail(QStringLiteral("Response Code: %1").arg(exchange->ResponseCode()));
  }
}

QByteArray DataUpdater::GetKelmoDataStream() {
  try {
    return core::KelmoFile::ReadAllBytes(TableCache::KelmoBytesPath());
  } catch (const std::exception&) {
    // Clearing the tag along with the file makes the next check fetch the whole file again.
    TableCache::DeleteAllCaches();
    return GetBuiltInKelmoDataStream();
  }
}

QByteArray DataUpdater::GetBuiltInKelmoDataStream() {
  QFile file(QString::fromStdString((core::Data::DataFolder() / core::Data::kTableFileName).string()));
  // An unreadable file gives empty bytes, not an exception.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace update
