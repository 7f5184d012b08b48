/*
 * Passes on three settings of the service table's configuration, looked up anew at each call so
 * that nothing is cached; without a table or configuration the id is empty and both flags are
 * false.
 */
#include "platform/ads/ThirdAdNetworkInit.h"

#include "platform/backend/PlatformInterface.h"

namespace platform {

namespace {
IPlatformConfig* Config() {
  PlatformInterface* table = PlatformInterface::Instance;
  return table ? table->config.get() : nullptr;
}
}  // namespace

QString ThirdAdNetworkInit::GameId() const {
  IPlatformConfig* config = Config();
  return config ? config->ThirdAdNetworkGameId() : QString();
}

bool ThirdAdNetworkInit::TestMode() const {
  IPlatformConfig* config = Config();
  return config && config->ThirdAdNetworkUseTestMode();
}

bool ThirdAdNetworkInit::UseAds() const {
  IPlatformConfig* config = Config();
  return config && config->ThirdAdNetworkUseAds();
}

}  // namespace platform
