#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "online/database/DocumentDatabase.h"
#include "online/support/SaveIncident.h"

namespace online {

// What a save-incident upload carries: the ring's eight newest files, newest first (empty where a
// file could not be read), and the facts support staff read beside them.
struct SaveIncidentContents {
  static constexpr int kSaveCount = 8;
  std::array<QByteArray, kSaveCount> saves;
  QDateTime uploadDate;
  QString stackTraceMessage;
  QString appMetaInfo;
  QString userId;
};

// The incident document: the eight saves, the upload time, the failures, the build line and the
// player-id line, always all twelve fields in this order.
QString SaveIncidentJson(const SaveIncidentContents& contents);
// The full text of each failure of a load, joined by "///"; empty for none.
QString StackTraceMessage(const LoadExceptionList& exceptionList);
// The save of the first numbered entry of a recovery document that is meant for `deviceId` and holds
// bytes. Raises DocumentError for a document not of that form (no "fields", an entry without a map,
// a value that is not a text, bad Base64).
std::optional<QByteArray> FindRecoverySave(const DocumentJson& root, const QString& deviceId);
// The first non-empty save of a user-save document: its "saveData..." fields in ascending name order,
// each as bytes or as Base64 text. Raises DocumentError as above.
std::optional<QByteArray> FindUserSave(const DocumentJson& root);

// The support desk of a scene: the save-incident upload, the recovery codes that support staff hand
// out, and the restore of a save kept under a user save code. It speaks to the document database and
// puts what it gets into the save ring through the scene's save system.
class ErrorReporter : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static inline QPointer<ErrorReporter> Instance;

  static constexpr const char* ERROR_DEVICE_ID_KEY = "errorDeviceId";
  // The word that, typed as a recovery code, deletes every save file instead; a setting of the game.
  static constexpr const char* kDefaultDeleteAllCommand = "vunoprask";
  static void SetDeleteAllCommand(const QString& word);
  // How long, in real time, the database may take over an upload or a recovery read before the
  // request counts as a connection failure.
  static constexpr double kAnswerTimeoutSec = 60;
  static QString DeleteAllCommand();

  // `length` characters of the error-id alphabet.
  static QString RandomString(int length);
  // "E" + three characters + "-" + three characters.
  static QString NewErrorPseudoId();
  // This installation's error id: made on first use and kept in the preferences for good.
  static QString GetOrCreateErrorDeviceId();

  // Sends the save files and the failures of a load to support, then offers the recovery code. Ends
  // after its first dialog. In the critical flow (`notCriticalError` false) every failure leads back to
  // the critical load-error dialog; otherwise to a dialog that only closes.
  engine::Routine UploadSaveFileIncidentAsync(LoadExceptionList exceptionList, QString st, bool notCriticalError);
  // Fetches the save that support prepared under `recoveryCode` (this device's error id when blank)
  // and restarts the game on it. When nothing is restored the critical flow returns to the critical
  // load-error dialog; after a non-critical upload the player goes back to the game.
  void ProcessRecoveryCode(LoadExceptionList exceptionList, QString st, QString recoveryCode,
                           bool notCriticalError = false);
  // Restores the save kept under `userSaveCode` in the collection `domain`: it becomes the only save
  // file and the game starts again from the splash.
  void ProcessUserSaveCode(QString userSaveCode, QString domain);

 private:
  engine::Routine ProcessRecoveryCodeCoro(LoadExceptionList exceptionList, QString st, QString recoveryCode,
                                          bool notCriticalError);
  engine::Routine ProcessUserSaveCodeCoro(QString userSaveCode, QString domain);
  // PatchDocument, ended as a connection failure when it takes longer than kAnswerTimeoutSec.
  engine::Routine PatchWithin(QString address, QString json, std::shared_ptr<DocumentAnswer> out);
};

}  // namespace online
