#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "automation/fever/FeverManager.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "online/notice/INoticeManager.h"
#include "online/notice/NoticeDocument.h"

namespace online {

// The main scene's notice: it fetches the operators' notice from the document database or, failing
// that, from the static notice file, pushes the live-event multipliers into the game, lights the
// settings' notice badges when the notice changed, and shows it when the player opens it. Each fetch
// tries one source and then the other, starting with the one that answered last.
class NoticeManager : public engine::Component, public INoticeManager {
  Q_OBJECT
  // The fever whose reward the fever multiplier scales; set in the scene.
  Q_PROPERTY(automation::FeverManager* feverManager MEMBER feverManager)

 public:
  using engine::Component::Component;

  static inline engine::Published<NoticeManager> Instance;
  // The integer preference naming the source tried first: 0 the database, 1 the static file.
  static constexpr const char* NoticeUrlQueryStartIndexKey = "noticeUrlQueryStartIndexKey";
  static constexpr double kRequestTimeoutSec = 5.0;
  // Notices are a few lines of text; pictures a few hundred kilobytes.
  static constexpr int64_t kMaxNoticeBytes = int64_t{256} * 1024;
  static constexpr int64_t kMaxImageBytes = int64_t{4} * 1024 * 1024;
  static constexpr int kMaxImageDecodedMegabytes = 32;

  // The static notice file's address; the configuration sets it once at start.
  static void SetNoticeFileUrl(const QString& address);
  static QString NoticeFileUrl();
  // Source k's address: 0 the database's notice document, 1 the static file.
  static QString SourceUrl(int k);

  // The settings' notice button: fetches the notice and shows it.
  Q_INVOKABLE void Open();
  // A quiet look after each load of the board: lights the badges when the notice changed.
  void CheckNoticeSilently() override;

  // Both sources in turn. Old values absent: the notice is shown unless it has no title, text or link.
  engine::Routine CheckNoticeCoro(bool silent, std::optional<std::string> oldTitle, std::optional<std::string> oldText,
                                  std::optional<std::string> oldDetailUrl);
  // One source; `read` is set when a document was read and acted on.
  engine::Routine CheckNoticeCoroUrl(bool silent, std::optional<std::string> oldTitle,
                                     std::optional<std::string> oldText, std::optional<std::string> oldDetailUrl,
                                     QString url, std::shared_ptr<bool> read);
  // Downloads a picture and hands the dialog an address it can show; nothing on a failure, which is logged.
  static engine::Routine DownloadAndGetSpriteCoro(QString imageUrl, std::function<void(const QString&)> callback);

  // The notice badge is on while a quietly fetched notice differs from the one last shown. An absent
  // old value equals only an absent new one.
  static bool SameAsShown(const NoticeDocument& notice, const std::optional<std::string>& oldTitle,
                          const std::optional<std::string>& oldText, const std::optional<std::string>& oldDetailUrl);

 private:
  void PushMultipliers(const NoticeDocument& notice);
  void ShowNotice(const NoticeDocument& notice);

  QPointer<automation::FeverManager> feverManager;
};

}  // namespace online
