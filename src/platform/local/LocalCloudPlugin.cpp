/*
 * Keeps one save in a single file and reports back through the receiver. The file is read or
 * written during the call itself, and only the finished answer is delayed, so a save made while a
 * load is waiting doesn't change what that load returns. The player id is ignored: every player
 * shares the one file.
 */
#include "platform/local/LocalCloudPlugin.h"

#include <QtCore/QStringList>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "platform/local/Later.h"
#include "platform/local/LocalStore.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

LocalCloudPlugin& LocalCloudPlugin::Instance() {
  static LocalCloudPlugin plugin;
  return plugin;
}

void LocalCloudPlugin::SaveToCloud(const QString&, const QString& dataBase64, const QString& loginErrorTitle,
                                   const QString& loginErrorMessage, const QString& confirmMessage) {
  // Recorded before the outcome is looked at, so the texts are available even after a stalled or
  // refused call.
  lastTexts_ = {loginErrorTitle, loginErrorMessage, confirmMessage};
  switch (PlatformSettings::Current().localCloudPlugin) {
    case LocalOutcome::Stall:
      return;
    case LocalOutcome::Fail:
      return Answer(true, QStringLiteral("The local cloud was told to refuse saves."));
    case LocalOutcome::Succeed:
      break;
  }
  try {
    core::KelmoFile::WriteAllBytesAtomically(LocalServicesFile(QString::fromLatin1(kCloudFile)), dataBase64.toLatin1());
    Answer(true, QStringLiteral("OK"));
  } catch (const core::FileError& e) {
    Answer(true, QString::fromUtf8(e.what()));
  }
}

void LocalCloudPlugin::LoadFromCloud(const QString&, const QString& loginErrorTitle, const QString& loginErrorMessage,
                                     const QString& confirmMessage) {
  lastTexts_ = {loginErrorTitle, loginErrorMessage, confirmMessage};
  switch (PlatformSettings::Current().localCloudPlugin) {
    case LocalOutcome::Stall:
      return;
    case LocalOutcome::Fail:
      return Answer(false,
                    QString::fromLatin1(kErrorPrefix) + QStringLiteral("The local cloud was told to refuse loads."));
    case LocalOutcome::Succeed:
      break;
  }
  try {
    const QString file = LocalServicesFile(QString::fromLatin1(kCloudFile));
    // A load has one string for both data and errors. A missing file gives an empty string, while
    // failures carry kErrorPrefix so the receiver can tell them from a save.
    Answer(false, core::KelmoFile::Exists(file) ? QString::fromLatin1(core::KelmoFile::ReadAllBytes(file)) : QString());
  } catch (const core::FileError& e) {
    Answer(false, QString::fromLatin1(kErrorPrefix) + QString::fromUtf8(e.what()));
  }
}

void LocalCloudPlugin::Answer(bool save, QString result) {
  RunLater(kLocalAnswerSec, [this, save, result] {
    // The receiver is looked up when the answer is due, not when the call was made: one set to
    // null meanwhile gets nothing, and a replacement gets the answer.
    if (!receiver_) return;
    if (save) {
      receiver_->OnIosSaveResult(result);
    } else {
      receiver_->OnIosLoadResult(result);
    }
  });
}

}  // namespace platform
