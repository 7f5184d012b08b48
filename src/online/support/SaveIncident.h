#pragma once

#include <exception>
#include <functional>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "engine/Published.h"

namespace online {

// The failures of a load that found no usable save, one per file tried, newest first. They travel
// unchanged through the load-error dialogs to the incident upload and the recovery.
using LoadExceptionList = std::vector<std::exception_ptr>;

// "type: message" of one failure, as support staff read it.
QString DescribeLoadException(const std::exception_ptr& exception);

// What the support tools ask of the save system: the ring's files, the dialogs to return to after an
// upload or a recovery attempt, and the ways to put a save from support into the ring.
class ISaveIncidentFlow {
 public:
  virtual ~ISaveIncidentFlow() = default;

  // The critical load-error dialog, again.
  virtual void ReturnToCriticalLoadError(const LoadExceptionList& exceptionList, const QString& st) = 0;
  // The recovery-code entry.
  virtual void AskForRecoveryCode(const LoadExceptionList& exceptionList, const QString& st, bool notCriticalError) = 0;
  // Deletes every save file and starts again from the splash.
  virtual void DeleteSavesAndRestart() = 0;

  // The path of the ring's file `olderBy` slots behind the newest (0: the newest). Reading never moves
  // the newest-slot pointer.
  virtual QString SaveFileOlderBy(int olderBy) const = 0;
  // A recovered save becomes the ring's newest file in place of its oldest; the other eight stay. Then
  // the game starts again from the splash. Raises core::FileError, changing nothing, when it cannot.
  virtual void RestoreSaveAndRestart(const QByteArray& bytes) = 0;
  // A save becomes the ring's only file, then the game starts again from the splash. The file is in
  // place before any other is deleted, so a failed write (core::FileError) loses nothing.
  virtual void ReplaceSavesAndRestart(const QByteArray& bytes) = 0;

  // Published with the scene's save manager.
  static inline engine::Published<ISaveIncidentFlow> Instance;
};

// Who the support desk speaks for and where: the document database's root, the player-id line and the
// build line, as the settings window shows them. The app fills these in at start; unset, each reads
// as the empty text.
struct SupportIdentity {
  std::function<QString()> documentDatabaseBase;
  std::function<QString()> userIdText;
  std::function<QString()> appMetaInfo;

  static SupportIdentity& Current();
  static QString Read(const std::function<QString()>& source) { return source ? source() : QString(); }
};

}  // namespace online
