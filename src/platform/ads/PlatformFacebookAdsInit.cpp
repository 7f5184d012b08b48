/*
 * Reads the placement id from the service table's configuration at each call, giving an empty text
 * without one, and on waking makes the component reachable through Instance; the test-device list
 * is fetched but its result dropped.
 */
#include "platform/ads/PlatformFacebookAdsInit.h"

#include "core/storage/KelmoApplication.h"
#include "platform/backend/PlatformInterface.h"

namespace platform {

namespace {
IPlatformConfig* Config() {
  PlatformInterface* table = PlatformInterface::Instance;
  return table ? table->config.get() : nullptr;
}
}  // namespace

QString PlatformFacebookAdsInit::PLACEMENT_ID() {
  IPlatformConfig* config = Config();
  return config ? config->GetFacebookAdsPlacementId() : QString();
}

void PlatformFacebookAdsInit::Awake() {
  Instance = this;
  if (!core::KelmoApplication::IsEditor()) {
    if (IPlatformConfig* config = Config()) (void)config->FacebookAdsTestDeviceIdList();
  }
}

}  // namespace platform
