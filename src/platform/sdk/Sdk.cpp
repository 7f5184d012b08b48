/*
 * Holds the process-wide set of device services and hands out its members. The accessors read the
 * one set behind Current(), so a replacement made by a Scope is seen by the next call. A Scope
 * saves the whole set, overlays the fields it was given and puts the saved set back when it ends.
 */
#include "platform/sdk/Sdk.h"

#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalCloudPlugin.h"
#include "platform/local/LocalGamesServices.h"
#include "platform/local/LocalJavaBridge.h"
#include "platform/local/LocalNotificationCenter.h"
#include "platform/local/LocalShareSheet.h"
#include "platform/local/LocalVibrator.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

// Built on the first call with the local services. Returning a reference lets Scope change the set
// in place.
SdkServices& Sdk::Current() {
  static SdkServices current{
      .gamesServices = &LocalGamesServices::Instance(),
      .adNetwork = &LocalAdNetwork::Instance(),
      .notificationCenter = &LocalNotificationCenter::Instance(),
      .javaBridge = &LocalJavaBridge::Instance(),
      .cloudPlugin = &LocalCloudPlugin::Instance(),
      .shareSheet = &LocalShareSheet::Instance(),
      .localNow = [] { return QDateTime::currentDateTime(); },
      .vibrate = &LocalVibrator::Vibrate,
  };
  return current;
}

IGamesServices* Sdk::GamesServices() {
  return Current().gamesServices;
}
IAdNetwork* Sdk::AdNetwork() {
  return Current().adNetwork;
}
INotificationCenter* Sdk::NotificationCenter() {
  return Current().notificationCenter;
}
IJavaBridge* Sdk::JavaBridge() {
  return Current().javaBridge;
}
ICloudPlugin* Sdk::CloudPlugin() {
  return Current().cloudPlugin;
}
IShareSheet* Sdk::ShareSheet() {
  return Current().shareSheet;
}

bool Sdk::IsInternetReachable() {
  // Read from the platform settings, not from the service set, so a Scope doesn't affect it.
  return PlatformSettings::Current().internetReachable;
}

QDateTime Sdk::LocalNow() {
  // Called without a check: the default is set and Scope never overlays an empty function.
  return Current().localNow();
}

void Sdk::Vibrate() {
  if (Current().vibrate) Current().vibrate();
}

// The copy is taken before any overlay. Given only localNow, a Scope changes the clock and leaves
// the other services as they were. The pointers aren't owned, so the services must outlive the
// Scope.
Sdk::Scope::Scope(const SdkServices& services) : previous_(Current()) {
  SdkServices& current = Current();
  if (services.gamesServices) current.gamesServices = services.gamesServices;
  if (services.adNetwork) current.adNetwork = services.adNetwork;
  if (services.notificationCenter) current.notificationCenter = services.notificationCenter;
  if (services.javaBridge) current.javaBridge = services.javaBridge;
  if (services.cloudPlugin) current.cloudPlugin = services.cloudPlugin;
  if (services.shareSheet) current.shareSheet = services.shareSheet;
  if (services.localNow) current.localNow = services.localNow;
  if (services.vibrate) current.vibrate = services.vibrate;
}

Sdk::Scope::~Scope() {
  // Restores every field, so nested Scopes must end in reverse order of creation.
  Current() = previous_;
}

}  // namespace platform
