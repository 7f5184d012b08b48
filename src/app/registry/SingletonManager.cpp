#include "app/registry/SingletonManager.h"

#include <memory>

#include "online/playlog/KelmoLogEntryPlatformCodes.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/backend/PlatformLogger.h"
#include "platform/services/GameTextHelper.h"

namespace app {

namespace {
// The registry runs before every other component of its scene.
constexpr int kRegistryExecutionOrder = -100000;
}  // namespace

SingletonManager::SingletonManager(QObject* parent) : engine::Component(parent) {
  SetExecutionOrder(kRegistryExecutionOrder);
}

void SingletonManager::Awake() {
  Instance = this;
  core::Data::Instance = data.data();
  shell::Sound::Instance = sound.data();
  platform::Vibration::Instance = vibration;
  core::FontManager::Instance = fontManager.data();
  platform::KelmoInputSystem::Instance = kelmoInputSystem;
  platform::PlatformInterface::Instance = platformInterface;
  if (platformInterface) FillPlatformInterface(*platformInterface);
}

void SingletonManager::FillPlatformInterface(platform::PlatformInterface& table) {
  table.logManager = online::KelmoLogManager::Instance.data();
  table.logEntryType = std::make_shared<online::KelmoLogEntryPlatformCodes>();
  table.textHelper = std::make_shared<platform::GameTextHelper>();
  table.logger = std::make_shared<platform::PlatformLogger>();
}

}  // namespace app
