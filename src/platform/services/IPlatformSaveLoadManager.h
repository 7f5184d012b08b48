#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace platform {

// The save system's part in the cloud flows; the bytes are a peeked cloud blob.
class IPlatformSaveLoadManager {
 public:
  virtual ~IPlatformSaveLoadManager() = default;

  // The question before a cloud load, comparing the blob with the current game.
  virtual QString GetLoadOverwriteConfirmMessage(const QByteArray& bytes) = 0;
  virtual QString GetSaveOverwriteConfirmMessage(const QByteArray& bytes) = 0;
  // Loading the blob would lose progress.
  virtual bool IsLoadRollback(const QByteArray& bytes) = 0;
  // Saving would overwrite a blob that is further on.
  virtual bool IsSaveRollback(const QByteArray& bytes) = 0;
  // Writes the local save file now; false when it could not, so that no stale file goes up instead.
  virtual bool SaveBeforeCloudSave() = 0;
};

}  // namespace platform
