#include "app/registry/SingletonManager.h"

#include <memory>

#include "app/registry/AdBackgroundState.h"
#include "app/registry/ConfigPopupSceneLink.h"
#include "app/registry/PlatformBoardReadings.h"
#include "automation/fever/FeverVideo.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/notification/KelmoNotification.h"
#include "online/playlog/KelmoLogEntryPlatformCodes.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/backend/PlatformLogger.h"
#include "platform/services/GameTextHelper.h"
#include "platform/services/PlatformConfig.h"
#include "platform/services/PlatformTexts.h"
#include "save/cloud/KelmoPlatform.h"
#include "shell/message/SimpleConfirmPopup.h"
#include "shell/message/SimpleProgressMessage.h"
#include "shell/message/SimpleShortMessage.h"
#include "shop/products/PlatformAds.h"
#include "shop/products/ShopPurchase.h"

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
  // The dialog, progress message and toast are never absent: a scene without them gets the console ones.
  if (confirmPopup) {
    shell::ConfirmPopup::Instance = confirmPopup.data();
  } else {
    shell::ConfirmPopup::Instance = simpleConfirmPopup.data();
  }
  if (progressMessage) {
    shell::ProgressMessage::Instance = progressMessage.data();
  } else {
    shell::ProgressMessage::Instance = simpleProgressMessage.data();
  }
  shell::Sound::Instance = sound.data();
  shell::ConfigPopup::Instance = configPopup.data();
  shell::SkinManager::Instance = skinManager.data();
  board::KelmoSpawner::PublishFirstPresent(kelmoSpawner, contestKelmoSpawner, mahjongKelmoSpawner);
  // The dialog's per-line rows count the lines of the shown group that can spawn.
  shell::ConfirmPopup::spawnableLineCountSource = [] {
    board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    const board::GatherButtonGroup* group = hub ? hub->GatherButtonGroup() : nullptr;
    return group ? group->CanSpawnGatherButtonCount() : 0;
  };
  // The shop's badge counts a video that has nothing more to give as watched.
  board::KelmoSpawner::rewardVideoProductExhausted = &shop::ShopPurchase::CheckMaxFreeLuckyDrawDoubleTicketExceeded;
  board::PoofPooler::Instance = poofPooler.data();
  board::PoofLightningPooler::Instance = poofLightningPooler.data();
  board::GatherRicePooler::Instance = gatherRicePooler.data();
  board::StainSpawner::Instance = stainSpawner.data();
  platform::Vibration::Instance = vibration;
  if (shortMessage) {
    shell::ShortMessage::Instance = shortMessage.data();
  } else {
    shell::ShortMessage::Instance = simpleShortMessage.data();
  }
  core::FontManager::Instance = fontManager.data();
  board::KelmoCamera::Instance = kelmoCamera.data();
  platform::SocialScoreReporter::Instance = socialScoreReporter;
  platform::KelmoInputSystem::Instance = kelmoInputSystem;
  shell::BackButtonHandler::Instance = backButtonHandler.data();
  board::KelmoAutoPlacementRect::Instance = kelmoAutoPlacementRect.data();
  save::SaveLoadManager::Instance = saveLoadManager;
  online::ISaveIncidentFlow::Instance = saveLoadManager.data();
  save::AutoSaver::Instance = autoSaver;
  online::ErrorReporter::Instance = errorReporter;
  // Time away.
  board::IBackgroundTimeCompensator::Instance = backgroundTimeCompensator.data();
  platform::PlatformInterface::Instance = platformInterface;
  if (platformInterface) FillPlatformInterface(*platformInterface);
  platform::PlatformAdMobAdsInit::Instance = platformAdMobAdsInit;
  platform::PlatformAdMobAds::Instance = platformAdMobAds;
  // fever
  shell::FeverStatus::Instance = feverManager.data();
  // Notices and live events.
  online::NoticeManager::Instance = noticeManager.data();
  online::INoticeManager::Instance = noticeManager.data();
  // Friends.
  online::KelmoClient::Instance = kelmoClient.data();
  online::FriendsPopup::Instance = friendsPopup.data();
  if (data) connect(data, &core::Data::loadFailed, this, &SingletonManager::ShowDataLoadFailure);
  // The settings window reaches the board, the notch groups and the play log through the registry.
  if (configPopup) configPopup->SetScene(std::make_shared<ConfigPopupSceneLink<SingletonManager>>(this));
}

void SingletonManager::ShowDataLoadFailure(const QString& reason) {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  // The texts live in the very tables that failed, so this message carries its own two languages.
  const QString message = QStringLiteral(
                              "Kelmo could not read its game data and cannot start. Please reinstall the game.\n\n"
                              "게임 데이터를 읽지 못해 시작할 수 없습니다. 게임을 다시 설치해 주세요.\n\n%1")
                              .arg(reason);
  dialog->OpenOneButtonPopup(
      message, [] { shell::BackButtonHandler::QuitApplication(); }, QStringLiteral("Kelmo"), QStringLiteral("OK"),
      platform::Header::Normal);
}

void SingletonManager::FillPlatformInterface(platform::PlatformInterface& table) {
  table.logManager = online::KelmoLogManager::Instance.data();
  table.logEntryType = std::make_shared<online::KelmoLogEntryPlatformCodes>();
  table.textHelper = std::make_shared<platform::GameTextHelper>();
  table.notification = std::make_shared<board::KelmoNotification>();
  table.logger = std::make_shared<platform::PlatformLogger>();
  table.board = std::make_shared<PlatformBoardReadings>();
  // Until the game-side platform adapter lands, these stand in for it: the platform's texts and settings.
  table.text = std::make_shared<platform::PlatformTexts>();
  table.config = std::make_shared<platform::PlatformConfig>();
  // Time away: the board scene replays the background time; a scene without a board only holds the
  // background state while an ad shows.
  if (backgroundTimeCompensator) {
    table.backgroundTimeCompensator = backgroundTimeCompensator.data();
  } else {
    table.backgroundTimeCompensator = std::make_shared<AdBackgroundState>();
  }
  table.saveLoadManager = saveLoadManager.data();
  // Rewarded videos: the fever video pays its own requests and hands every other video to the shop's
  // handler, which pays by the product the video was for.
  auto videos = std::make_shared<automation::FeverVideo>();
  videos->others = std::make_shared<shop::PlatformAds>();
  table.ads = videos;
  table.saveUtil = std::make_shared<save::cloud::KelmoPlatform>();
  // Components go in as themselves so that the table sees them vanish with their scene.
  if (confirmPopup) {
    table.confirmPopup = confirmPopup.data();
  } else {
    table.confirmPopup = simpleConfirmPopup.data();
  }
  if (progressMessage) {
    table.progressMessage = progressMessage.data();
  } else {
    table.progressMessage = simpleProgressMessage.data();
  }
  if (shortMessage) {
    table.shortMessage = shortMessage.data();
  } else {
    table.shortMessage = simpleShortMessage.data();
  }
}

}  // namespace app
