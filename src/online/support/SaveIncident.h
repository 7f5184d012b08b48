#pragma once

#include <exception>
#include <vector>

#include <QtCore/QString>

#include "engine/Published.h"

namespace online {

// The failures of a load that found no usable save, one per file tried, newest first. They travel
// unchanged through the load-error dialogs to the incident upload and the recovery.
using LoadExceptionList = std::vector<std::exception_ptr>;

// "type: message" of one failure, as support staff read it.
QString DescribeLoadException(const std::exception_ptr& exception);

// What the support tools ask of the save system: the dialogs to return to after an upload or a
// recovery attempt, and the command that wipes the save files.
class ISaveIncidentFlow {
 public:
  virtual ~ISaveIncidentFlow() = default;

  // The critical load-error dialog, again.
  virtual void ReturnToCriticalLoadError(const LoadExceptionList& exceptionList, const QString& st) = 0;
  // The recovery-code entry.
  virtual void AskForRecoveryCode(const LoadExceptionList& exceptionList, const QString& st, bool notCriticalError) = 0;
  // Deletes every save file and starts again from the splash.
  virtual void DeleteSavesAndRestart() = 0;

  // Published with the scene's save manager.
  static inline engine::Published<ISaveIncidentFlow> Instance;
};

}  // namespace online
