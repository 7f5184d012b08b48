#pragma once

#include <QtCore/QString>

namespace platform {

// Where the cloud plug-in's answers arrive: two text messages, on the main thread.
class ICloudPluginReceiver {
 public:
  virtual ~ICloudPluginReceiver() = default;

  // "OK" when the blob was stored; any other text describes the error.
  virtual void OnIosSaveResult(const QString& result) = 0;
  // The stored blob as Base64 text, or "*****ERROR***** " followed by a description.
  virtual void OnIosLoadResult(const QString& result) = 0;
};

// The native cloud plug-in of iOS: two calls out, answered through the receiver. The three texts are
// what the plug-in shows the player when the cloud account is not available.
class ICloudPlugin {
 public:
  virtual ~ICloudPlugin() = default;

  // The receiver the answers go to; null stops them. It must stay valid while set.
  virtual void SetReceiver(ICloudPluginReceiver* receiver) = 0;
  virtual void SaveToCloud(const QString& playerId, const QString& dataBase64, const QString& loginErrorTitle,
                           const QString& loginErrorMessage, const QString& confirmMessage) = 0;
  virtual void LoadFromCloud(const QString& playerId, const QString& loginErrorTitle, const QString& loginErrorMessage,
                             const QString& confirmMessage) = 0;
};

}  // namespace platform
