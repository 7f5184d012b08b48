#pragma once

#include <functional>

#include <QtCore/QDateTime>

#include "platform/sdk/IAdNetwork.h"
#include "platform/sdk/ICloudPlugin.h"
#include "platform/sdk/IGamesServices.h"
#include "platform/sdk/IJavaBridge.h"
#include "platform/sdk/INotificationCenter.h"
#include "platform/sdk/ISavedGames.h"
#include "platform/sdk/IShareSheet.h"

namespace platform {

// A set of the device's outside services.
struct SdkServices {
  IGamesServices* gamesServices = nullptr;
  IAdNetwork* adNetwork = nullptr;
  INotificationCenter* notificationCenter = nullptr;
  IJavaBridge* javaBridge = nullptr;
  ICloudPlugin* cloudPlugin = nullptr;
  IShareSheet* shareSheet = nullptr;
  // The device's local wall-clock time, with its zone.
  std::function<QDateTime()> localNow;
  // The device's standard short vibration.
  std::function<void()> vibrate;
};

// The device's outside services that the back-ends talk to: one set for the process. No phone SDK is
// built into this game, so the local stand-ins of src/platform/local serve by default, each behaving
// as the platform settings say; tests put their own in place.
class Sdk {
 public:
  static IGamesServices* GamesServices();
  static IAdNetwork* AdNetwork();
  static INotificationCenter* NotificationCenter();
  static IJavaBridge* JavaBridge();
  static ICloudPlugin* CloudPlugin();
  static IShareSheet* ShareSheet();
  // Whether the device reports any way to reach the internet.
  static bool IsInternetReachable();
  static QDateTime LocalNow();
  static void Vibrate();

  // Puts services in place while it lives; fields it leaves empty keep what was there.
  class Scope {
   public:
    explicit Scope(const SdkServices& services);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SdkServices previous_;
  };

 private:
  static SdkServices& Current();
};

}  // namespace platform
