#pragma once

#include <optional>

#include "platform/services/IPlatformSaveUtil.h"
#include "save/cloud/CloudBlob.h"

namespace save::cloud {

// The game's side of the cloud: builds the blob from the newest save file and the account summary,
// compares a blob with the running game for the cloud questions, and applies a loaded blob.
class KelmoPlatform final : public platform::IPlatformSaveUtil {
 public:
  QByteArray SerializeSaveData() override;
  std::optional<Entries> DeserializeSaveData(const QByteArray& bytes) override;
  // Keeps every local save unless the blob's save file decodes and is safely on disk first; otherwise
  // shows the load-error dialog.
  void LoadDataAndLoadSplashScene(const Entries& remoteSaveDict) override;
  QString GetEditorSaveResultText(const QByteArray& savedData, const Entries& remoteSaveDict,
                                  const QString& path) override;
  std::chrono::milliseconds GetPlayed() override;
  QString GetDesc(const QByteArray& bytes) override;
  void DebugPrintCloudMetadata(const QByteArray& bytes) override;
  bool IsValidCloudMetadata(const QByteArray& bytes) override;

  // The summary of a blob; nothing when it does not decode or holds a malformed value.
  static std::optional<CloudMetadata> GetCloudMetadataFromBytes(const QByteArray& bytes);
  // The running game's summary; all zero without a board.
  static CloudMetadata CurrentMetadata();

  // The cloud questions, formatted with the cloud's and the current game's values as {0} to {9}.
  static QString GetLoadOverwriteConfirmMessage(const CloudMetadata& cloud);
  static QString GetSaveOverwriteConfirmMessage(const CloudMetadata& cloud);
  static bool IsLoadRollback(const CloudMetadata& cloud);
  static bool IsSaveRollback(const CloudMetadata& cloud);

  // The device's local wall-clock time in ticks.
  static int64_t LocalNowTicks();
};

}  // namespace save::cloud
