#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "online/support/SaveIncident.h"

namespace online {

// The support desk of a scene: the save-incident upload and the recovery codes that support staff
// hand out. The support service itself comes with the online services; until then every request
// finds the service unreachable and the player is led back to where the request started.
class ErrorReporter : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static inline QPointer<ErrorReporter> Instance;

  static constexpr const char* ERROR_DEVICE_ID_KEY = "errorDeviceId";
  // Typed as a recovery code, it deletes every save file instead.
  static constexpr const char* kDeleteAllCommand = "vunoprask";
  // The name the upload's failure carries while the support service cannot be reached.
  static constexpr const char* kUnreachableResult = "ConnectionError";

  // `length` characters of the error-id alphabet.
  static QString RandomString(int length);
  // "E" + three characters + "-" + three characters.
  static QString NewErrorPseudoId();
  // This installation's error id: made on first use and kept in the preferences for good.
  static QString GetOrCreateErrorDeviceId();

  // Sends the save files and the failures of a load to support. Ends after its first dialog: in the
  // critical flow (`notCriticalError` false) a failed upload returns to the critical load-error dialog.
  engine::Routine UploadSaveFileIncidentAsync(LoadExceptionList exceptionList, QString st, bool notCriticalError);
  // Fetches the save that support prepared under `recoveryCode` (this device's error id when blank).
  // A failed fetch returns to the critical load-error dialog.
  void ProcessRecoveryCode(LoadExceptionList exceptionList, QString st, QString recoveryCode);
  // Restores the save kept under `userSaveCode` in the collection `domain`: it becomes the only save
  // file and the game starts again from the splash. The support service comes with the online
  // services; until then nothing is restored.
  void ProcessUserSaveCode(QString userSaveCode, QString domain);

 private:
  engine::Routine ProcessRecoveryCodeCoro(LoadExceptionList exceptionList, QString st, QString recoveryCode);
  engine::Routine ProcessUserSaveCodeCoro(QString userSaveCode, QString domain);
};

}  // namespace online
