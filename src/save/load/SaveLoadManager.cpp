/*
 * Puts the hub into the state of a player without a save, picks the language from the system,
 * queues the welcome messages and answers the cloud save's questions about overwriting.
 * ProcessNewUser runs the first three in a fixed order and then marks the hub as loaded. The
 * messages are only queued there; they open later, each one handing on to the next through a
 * shared action queue. The cloud questions stand apart: each reads the summary from the blob it is
 * given and has an answer ready when there is none.
 */
#include "save/load/SaveLoadManager.h"

#include <iterator>
#include <memory>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/IKelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/ActionQueueContext.h"
#include "core/util/KelmoRandom.h"
#include "online/notice/INoticeManager.h"
#include "online/notice/NoticeData.h"
#include "online/playlog/KelmoLogManager.h"
#include "save/cloud/KelmoPlatform.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"

namespace save {

namespace {

// Starting values come from the game's data by upgrade id, so that data must be loaded before a
// reset. The ids are plain strings, and a misspelt one is not caught when compiling.
int64_t StartingValue(const char* upgradeId) {
  return core::DataSet::GetShopProductIdInitialValue(upgradeId);
}

constexpr const char* kWelcomeTitle = "\\환영합니다!!!";
// Shown in array order. The loop takes its count from the array, so a message added at the end
// becomes the one that closes the dialog.
constexpr const char* kWelcomeMessages[] = {
    "\\켈모나라를 설치해 주셔서 무척 고맙습니다.\\n\\n이 게임은 처음부터 끝까지 인앱 결제를 하지 않아도 모든 "
    "컨텐츠를 즐길 수 있도록 되어 있습니다.",
    "\\또한, 켈모나라는 어떠한 정보도 서버에 전송하지 않습니다.\\n\\n모든 진행 상황은 기기에만 저장되므로, 게임을 "
    "삭제하지 않도록 꼭 유의 해 주세요!!!\\n\\n참고로, 설정 메뉴의 '클라우드 저장' 기능을 통해 진행 상황을 백업할 수 "
    "있습니다.",
    "\\그럼, 이제 오른쪽 아래 버튼을 누르는 것으로 켈모 세계로의 역사상 유래 없는 장대한 여정을 시작하도록 "
    "하겠습니다......",
};

}  // namespace

void SaveLoadManager::ProcessNewUser(board::IKelmoSpawner& spawner) {
  // Dropped first, because a save carries on members of the last loaded record and a new game must
  // not inherit them.
  lastLoadedRecord.reset();
  ResetData(spawner);
  // Has to come before the welcome messages, whose title is localized as soon as they are queued.
  ChangeLanguageBySystemLanguage();
  ShowFirstInstallWelcomePopup(spawner);
  spawner.SetLoadedAtLeastOnce(true);
}

// Resets the hub only: the record last loaded, the language and the save files are left alone.
void SaveLoadManager::ResetData(board::IKelmoSpawner& spawner) {
  using online::KelmoLogEntry;
  using online::KelmoLogManager;
  spawner.SetRice(0);
  spawner.SetGemZero();
  KelmoLogManager::Add(KelmoLogEntry::Type::GemToZero, 0, 0);
  spawner.SetMaxSpawnCount(StartingValue("maxSpawnCount"));
  spawner.SetCoreCount(1);
  // The table gives 64-bit values and the hub takes an int here, so the table's value has to fit
  // in one.
  spawner.SetKelmoMergeCooltimeTotalMsec(static_cast<int>(StartingValue("kelmoMergeCooltimeTotalMsec")));
  spawner.SetAutoMergerMoveSpeed(static_cast<int>(StartingValue("autoMergerMoveSpeed")));
  spawner.SetGatherButtonGatherRefillUsec(0, StartingValue("gatherRefillUsec"));
  spawner.SetGatherButtonMaxGatherStored(0, StartingValue("maxGatherStored"));
  // Reads back the maximum set just above, so the order matters: with a maximum of 10 the first
  // line starts with 10 stored.
  spawner.SetGatherButtonGatherStored(0, spawner.GetGatherButtonMaxGatherStored(0));
  for (int core = 1; core < 10; ++core) {
    spawner.SetGatherButtonGatherStored(core, 0);
    spawner.SetGatherButtonMaxGatherStored(core, 0);
    spawner.SetGatherButtonGatherRefillRemainUsec(core, 0);
    spawner.SetGatherButtonGatherRefillUsec(core, 0);
    spawner.SetGatherButtonSpawnAtOnceCount(core, 0);
    spawner.SetGatherButtonSpawnKelmoLevel(core, 0);
  }
  if (board::ISpecialFeaturesGroup* features = spawner.SpecialFeatureGroup()) features->DestroyAllFeatures();
  spawner.SetAchievementGathered(std::make_shared<board::AchievementRecord5>(true));
  spawner.SetAchievementRedeemed(std::make_shared<board::AchievementRecord5>(false));
  spawner.SetUserPseudoId(NewUserPseudoId());
  spawner.ReturnAllToPool();
  spawner.SetLastDailyRewardRedeemedIndex(0);
  spawner.SetLastConsumedServiceIndex(0);
  // Set although no file was read: the fresh state stands in for a loaded one.
  spawner.SetSaveFileLoaded(true);
  spawner.SetMahjongLastClearedStageId(0);
  spawner.SetMahjongClearTimeList(std::vector<core::QelFloat>{});
  spawner.SetMahjongNextStagePurchased(false);
  spawner.SetMahjongCoinAmount(0);
  spawner.SetLastFreeMahjongCoinRefilledTicks(0);
  spawner.SetMahjongSlowMode(false);
  spawner.SetMahjongCoinUseCount(0);
  spawner.SetMahjongLastStageFailed(false);
  spawner.SetStashedRewardJsonList(std::vector<core::QelString>{});
  // One entry of zero, not an empty list.
  spawner.SetLastDailyRewardRedeemedTicksList(std::vector<core::QelLong>{core::QelLong(0)});
  spawner.SetNoticeData(std::make_shared<online::NoticeData>());
  // A computer can draw the board smoothly: a new player there starts in performance mode.
  const int runtime = core::KelmoApplication::RuntimePlatform();
  const bool mobile = runtime == core::runtime_platform::kAndroid || runtime == core::runtime_platform::kIPhone;
  // Only ever switches the mode on; on a phone, or without the settings screen, the setting stays
  // as it is.
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get(); config && !mobile)
    config->SetIsPerformanceModeOn(true);
  KelmoLogManager::Add(KelmoLogEntry::Type::GameReset, 0, 0);
}

int SaveLoadManager::NewUserPseudoId() {
  // The upper bound is excluded, so the id has nine digits: 999,999,999 is the largest.
  return core::KelmoRandom::Range(100'000'000, 1'000'000'000);
}

core::KelmoLanguageCode SaveLoadManager::LanguageOfSystem(core::SystemLanguage language) {
  switch (language) {
    case core::SystemLanguage::Chinese:
    // Chinese without a named script is treated as simplified; traditional has its own code below.
    case core::SystemLanguage::ChineseSimplified:
      return core::KelmoLanguageCode::Ch;
    case core::SystemLanguage::Japanese:
      return core::KelmoLanguageCode::Ja;
    case core::SystemLanguage::Korean:
      return core::KelmoLanguageCode::Ko;
    case core::SystemLanguage::ChineseTraditional:
      return core::KelmoLanguageCode::Tw;
    // A system language without a case of its own, such as French, gets English.
    default:
      return core::KelmoLanguageCode::En;
  }
}

void SaveLoadManager::ChangeLanguageBySystemLanguage() {
  const core::KelmoLanguageCode code = LanguageOfSystem(core::KelmoApplication::SystemLanguage());
  // The settings screen applies languages in a later step; until then the data component does it.
  if (core::Data* data = core::Data::Instance.Get()) {
    data->SetCurrentLanguageCode(code);
  } else {
    // Without the data component the code goes straight into the display settings, so the choice
    // is not lost.
    core::DisplaySettings::Current().CurrentLanguageCode = code;
  }
  // Told last, so that the fonts are chosen for the new language and not the previous one.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
}

void SaveLoadManager::ShowFirstInstallWelcomePopup(board::IKelmoSpawner& spawner) {
  // The title is localized now and copied into each action, while each message is localized only
  // when its dialog opens.
  const QString title = QString::fromStdString(core::LocalizedTextUtil::Localized(kWelcomeTitle));
  // With three messages this is 2, so the steps are 0, 1 and 2 and only step 2 closes the dialog.
  const int last = static_cast<int>(std::size(kWelcomeMessages)) - 1;
  for (int step = 0; step <= last; ++step) {
    // Points into a static array, so the pointer stays valid until the queued action runs.
    const char* message = kWelcomeMessages[step];
    const bool isLast = step == last;
    spawner.AddActionAtStart([title, message, isLast](const std::shared_ptr<core::ActionQueueContext>& queue) {
      platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
      if (!dialog) {
        // The queue must move on even when nothing can be shown, or the start-up actions behind
        // this one would wait forever.
        queue->ExecuteNext();
        return;
      }
      // The dialog's button keeps the queue alive until the player answers. The next message opens
      // in the same dialog; only the last button closes it.
      std::shared_ptr<core::ActionQueueContext> next = queue;
      dialog->Open(
          QString::fromStdString(core::LocalizedTextUtil::Localized(message)),
          [next, isLast] {
            // Closing comes before the next action starts; the other way round, a dialog opened by
            // that action would be closed at once.
            if (isLast) CloseConfirmPopupAndCheckNoticeSilently();
            next->ExecuteNext();
          },
          title, platform::Header::Normal);
    });
  }
}

void SaveLoadManager::CloseConfirmPopupAndCheckNoticeSilently() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
  if (online::INoticeManager* notices = online::INoticeManager::Instance.Get()) notices->CheckNoticeSilently();
}

// --- the cloud save's questions: the cloud adapter reads the blob's summary ---

QString SaveLoadManager::GetLoadOverwriteConfirmMessage(const QByteArray& bytes) {
  // The variable may share its name with the namespace: before :: only namespaces and types are
  // considered. A blob without a summary gives an empty message.
  const auto cloud = cloud::KelmoPlatform::GetCloudMetadataFromBytes(bytes);
  return cloud ? cloud::KelmoPlatform::GetLoadOverwriteConfirmMessage(*cloud) : QString();
}

QString SaveLoadManager::GetSaveOverwriteConfirmMessage(const QByteArray& bytes) {
  const auto cloud = cloud::KelmoPlatform::GetCloudMetadataFromBytes(bytes);
  return cloud ? cloud::KelmoPlatform::GetSaveOverwriteConfirmMessage(*cloud) : QString();
}

// A blob without a summary is never asked about; should one come here, it counts as a rollback so
// that the player is warned rather than not.
bool SaveLoadManager::IsLoadRollback(const QByteArray& bytes) {
  const auto cloud = cloud::KelmoPlatform::GetCloudMetadataFromBytes(bytes);
  // The test for a missing summary comes first, so the summary is dereferenced only when there is
  // one.
  return !cloud || cloud::KelmoPlatform::IsLoadRollback(*cloud);
}

bool SaveLoadManager::IsSaveRollback(const QByteArray& bytes) {
  const auto cloud = cloud::KelmoPlatform::GetCloudMetadataFromBytes(bytes);
  // Follows the same rule as IsLoadRollback: no summary counts as a rollback.
  return !cloud || cloud::KelmoPlatform::IsSaveRollback(*cloud);
}

}  // namespace save
