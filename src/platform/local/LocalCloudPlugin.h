#pragma once

#include "platform/sdk/ICloudPlugin.h"

namespace platform {

// The iOS cloud plug-in, on this computer: it keeps one blob (as the Base64 text it is handed) in the
// local services' folder and answers a moment later through the receiver, as the native plug-in
// does. An empty cloud answers an empty blob. localCloudPlugin "fail" answers every call with an
// error, "stall" never answers.
class LocalCloudPlugin final : public ICloudPlugin {
 public:
  static constexpr const char* kCloudFile = "cloud-plugin-save.txt";
  static constexpr const char* kErrorPrefix = "*****ERROR***** ";

  static LocalCloudPlugin& Instance();

  void SetReceiver(ICloudPluginReceiver* receiver) override { receiver_ = receiver; }
  void SaveToCloud(const QString& playerId, const QString& dataBase64, const QString& loginErrorTitle,
                   const QString& loginErrorMessage, const QString& confirmMessage) override;
  void LoadFromCloud(const QString& playerId, const QString& loginErrorTitle, const QString& loginErrorMessage,
                     const QString& confirmMessage) override;

  // The three texts of the last call, which the native plug-in would show without a cloud account.
  QStringList LastLoginErrorTexts() const { return lastTexts_; }

 private:
  void Answer(bool save, QString result);

  ICloudPluginReceiver* receiver_ = nullptr;
  QStringList lastTexts_;
};

}  // namespace platform
