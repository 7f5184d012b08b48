#pragma once

#include <chrono>
#include <map>
#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace platform {

// The cloud blob codec and finisher: a blob is a set of named files.
class IPlatformSaveUtil {
 public:
  using Entries = std::map<QString, QByteArray>;
  virtual ~IPlatformSaveUtil() = default;

  // A fresh blob of the current game.
  virtual QByteArray SerializeSaveData() = 0;
  // Nothing when the blob does not decode.
  virtual std::optional<Entries> DeserializeSaveData(const QByteArray& bytes) = 0;
  // Replaces the local save files by the blob's entries and restarts the game.
  virtual void LoadDataAndLoadSplashScene(const Entries& remoteSaveDict) = 0;
  // The result text of the local-file cloud save of desktop and editor.
  virtual QString GetEditorSaveResultText(const QByteArray& savedData, const Entries& remoteSaveDict,
                                          const QString& path) = 0;
  // Total play time, for the saved game's description.
  virtual std::chrono::milliseconds GetPlayed() = 0;
  virtual QString GetDesc(const QByteArray& bytes) = 0;
  // Diagnostic only.
  virtual void DebugPrintCloudMetadata(const QByteArray& bytes) = 0;
  // The blob decodes and carries a valid account summary.
  virtual bool IsValidCloudMetadata(const QByteArray& bytes) = 0;
};

}  // namespace platform
