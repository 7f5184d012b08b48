// The main board's life (start-up, frames, pause and quit) and its income over time: the income per
// level, the one-second routine that shows the incomes and credits the bonus, the three-second credit of
// what the items earn, and the one-second cooldown and play-time ticks.
#include <QCoreApplication>

#include "board/features/IAchievementPopup.h"
#include "board/features/IBackgroundTimeCompensator.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/hub/KelmoSpawner.h"
#include "board/hub/RiceIncome.h"
#include "board/lines/LineValue.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/ActionQueueContext.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace board {

namespace {
// Runs the board from load to quit and pays its income through two separate clocks. Start loads
// the save, fills the cached income figures, then launches two one-second routines, while Update
// drives two countdowns by frame time. The income of the items on the board and the bonus income
// are kept as two parts in the wallet: the routine credits only the bonus, and GatherRice credits
// only the items, so neither is paid twice. Sums and products saturate instead of wrapping around.
constexpr const char* kPerSecondText = "\\+{0:n0}/초";
}  // namespace

// --- life of the board ---

void KelmoSpawner::Awake() {
  engine::Component::Awake();
  for (QQuickItem* badge :
       {shopNewImage.data(), bookNewImage.data(), achievementNewImage.data(), gemShopTabNewImage.data()})
    if (badge) badge->setVisible(false);
}

void KelmoSpawner::Start() {
  // Without its tables the board cannot start; the data component has told the player why.
  if (!core::Data::DataSet) return;
  if (ISaveLoadManager* manager = saveLoadManager.Get()) {
    manager->Load(*this);
    // No save could be read: the game stays stopped behind the save system's dialog.
    if (!LoadedAtLeastOnce()) return;
  } else {
    engine::Log::Info(QStringLiteral("KelmoSpawner: the scene has no save manager; the board keeps its own values"));
  }
  UpdateSpawnCountText();
  // The order matters: the single tick multiplies item counts by this list and prints the bonus,
  // so both must be filled before it runs.
  UpdateKelmoRiceGatheringAmountPerSecList(wallet.kelmoRiceGatheringListByLevel);
  UpdateBonusRiceGatheringAmountPerSec();
  UpdateRiceRateSingleTick();
  StartRoutine(UpdateRiceRateCoro());
  // This first tick runs at once, so a cooldown with 1 second left ends here and rows get their
  // text without waiting for the routine.
  UpdateShopProductCooltimeTick(1);
  UpdateQuizCooltime(1'000'000);
  StartRoutine(OneSecondTicks());
  if (IAchievementPopup* achievements = IAchievementPopup::Instance.Get())
    achievements->UpdateAchievementTab(QString());
  UpdateScreenshotButton();
  // The button refreshers read levels restored by the load, and their first call also marks the
  // button as initialised, so later unlocks can show the guide arrow.
  UpdateLuckyDrawButton();
  UpdateMahjongButton();
  UpdateBlurWatchdog();
  CheckAdOutageGift();
  // Start-up actions (welcome dialogs and the like) run one after another.
  core::ActionQueueContext::Start(std::move(popups.pendingActionListAtStart));
  // A moved-from container has an unspecified content; clearing it makes it surely empty.
  popups.pendingActionListAtStart.clear();
  SetGuides(MaxSpawnCountGuideArrowEnabled(), false);
}

void KelmoSpawner::Update() {
  UpdateGatherRice();
  UpdateCoreEfficiency();
}

void KelmoSpawner::OnApplicationPause(bool paused) {
  // Once a save has been applied, the time spent paused is held as background time, which the
  // compensator replays into the lines and cooldowns on the way back.
  IBackgroundTimeCompensator* compensator = IBackgroundTimeCompensator::Instance.Get();
  if (paused) {
    if (ISaveLoadManager* manager = saveLoadManager.Get()) manager->Save(*this);
    if (platformLocalNotification) platformLocalNotification->RegisterAllRepeatingNotifications();
    if (LoadedAtLeastOnce() && compensator) compensator->BeginBackgroundState(this);
  } else {
    if (platformLocalNotification) platformLocalNotification->RemoveAllRepeatingNotifications();
    if (LoadedAtLeastOnce() && compensator) compensator->EndBackgroundState(this);
  }
}

void KelmoSpawner::OnApplicationQuit() {
  if (ISaveLoadManager* manager = saveLoadManager.Get()) manager->Save(*this);
}

engine::Routine KelmoSpawner::OneSecondTicks() {
  for (;;) {
    co_await engine::Seconds(1.0);
    UpdateShopProductCooltimeTick(1);
    UpdateQuizCooltime(1'000'000);
    SetPlayTimeSec(PlayTimeSec() + core::QelInt(1));
  }
}

// --- income ---

void KelmoSpawner::UpdateKelmoRiceGatheringAmountPerSecList(std::span<core::UInt128> list) {
  // Index 0 holds level 1, so the reader must subtract 1 from a level.
  for (size_t i = 0; i < list.size(); ++i)
    list[i] = BasePortion(static_cast<int>(i) + 1);
}

void KelmoSpawner::UpdateBonusRiceGatheringAmountPerSec() {
  SetRiceGatheringAmountPerSecPart(
      wallet.bonusRiceGatheringAmountPerSec,
      CalculateBonusRiceGatheringAmountPerSec(wallet.kelmoUpgradeCount,
                                              wallet.kelmoGatherRiceUpgradePortionMultiplier.ToLong()));
}

// Both income parts go through here, so a change in either one refreshes the achievements with the
// sum of the two. An equal value returns early, which keeps the once-a-second tick from repeating
// that work.
void KelmoSpawner::SetRiceGatheringAmountPerSecPart(core::UInt128& part, core::UInt128 value) {
  if (part == value) return;
  part = value;
  if (IAchievementPopup* achievements = IAchievementPopup::Instance.Get())
    achievements->UpdateAchievementTab(QStringLiteral("riceRate"));
  const core::UInt128 total = RiceGatheringAmountPerSec();
  if (total <= core::UInt128(static_cast<uint64_t>(INT64_MAX)))
    UnlockPlatformAchievement("riceRate", core::BigIntegerUtil::ToClampedLong(total));
}

// Recounts the items of each level and multiplies by the cached income: 3 items at 5 and 2 items
// at 10 give 35 per second. The event ratio is not in this figure; it is shown separately and
// applied only when income is credited.
void KelmoSpawner::UpdateRiceRateSingleTick() {
  core::UInt128 board;
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    const core::UInt128 count(static_cast<uint64_t>(GetKelmoListByLevel(level).Count()));
    board = SaturatingAdd(board, SaturatingMultiply(count, wallet.kelmoRiceGatheringListByLevel[level - 1]));
  }
  SetRiceGatheringAmountPerSecPart(wallet.kelmoRiceGatheringAmountPerSec, board);

  bool changed = false;
  // Notes whether a text really differs, so that one signal at the end covers all fields and none
  // is sent when nothing changed.
  auto assign = [&changed](std::string& field, std::string text) {
    if (field == text) return;
    field = std::move(text);
    changed = true;
  };
  assign(wallet.riceRateText,
         core::LocalizedTextUtil::Localized(kPerSecondText, {core::LocalizedTextUtil::Postfixed(board)}));
  const int64_t multiplier = wallet.kelmoGatherRiceUpgradePortionMultiplier.ToLong();
  const core::UInt128 bonus = wallet.bonusRiceGatheringAmountPerSec;
  std::string bonusText;
  if (bonus > 0) {
    // The multiplier is divided out and shown beside the result: a bonus of 600 with multiplier 3
    // appears as 200 followed by x3. The check for a positive multiplier avoids dividing by zero.
    const core::UInt128 shown = multiplier > 0 ? bonus / static_cast<uint64_t>(multiplier) : bonus;
    bonusText = core::LocalizedTextUtil::Localized(kPerSecondText, {core::LocalizedTextUtil::Postfixed(shown)});
    if (multiplier > 1) bonusText += " x" + std::to_string(multiplier);
  }
  assign(wallet.bonusRiceRateText, std::move(bonusText));
  const int ratio = EventRiceRateRatio();
  const bool eventVisible = ratio > 1;
  if (wallet.eventRiceRateRatioVisible != eventVisible) {
    wallet.eventRiceRateRatioVisible = eventVisible;
    changed = true;
  }
  // When the event ends only the visibility flag flips; the old text stays in its field.
  if (eventVisible) assign(wallet.eventRiceRateRatioText, core::LocalizedTextUtil::Localized("\\EVENT x{0}", {ratio}));
  if (changed) emit riceRateTextChanged();
}

engine::Routine KelmoSpawner::UpdateRiceRateCoro() {
  for (;;) {
    // Waits first, because Start has already run a tick.
    co_await engine::Seconds(1.0);
    UpdateRiceRateSingleTick();
    AddRiceSafe(SaturatingMultiply(wallet.bonusRiceGatheringAmountPerSec,
                                   core::UInt128(static_cast<uint64_t>(std::max(1, EventRiceRateRatio())))));
    if (const auto& boards = KelmoLeaderboard::Instance) {
      const int64_t millions = RiceGatheringAmountPerSecInMillionsClampedLong();
      if (millions > 0) boards->UpdateLeaderboard_RiceRateInMillions(millions);
      // Integer division drops the remainder: 2,500,000,000,000 per second is sent as 2, and
      // anything below one trillion becomes 0 and is not sent.
      const int64_t trillions =
          core::BigIntegerUtil::ToClampedLong(RiceGatheringAmountPerSec() / 1'000'000 / 1'000'000);
      if (trillions > 0) boards->UpdateLeaderboard_RiceRateInTrillions(trillions);
    }
  }
}

void KelmoSpawner::UpdateGatherRice() {
  // While the flag is set the countdown stands still too, so no credit builds up for later.
  if (disableUpdateGatherRice) return;
  wallet.nextGatherRiceRemainTime -= static_cast<float>(engine::Time::deltaTime);
  if (wallet.nextGatherRiceRemainTime > 0) return;
  GatherRice();
  // Adding the interval instead of resetting to it keeps the overshoot: with 3 seconds, a
  // countdown at -0.04 restarts at 2.96. After a long frame the value can stay negative, and the
  // next frames then gather once each until it is positive.
  wallet.nextGatherRiceRemainTime += static_cast<float>(gatherRiceIntervalSec.ToInt());
}

void KelmoSpawner::UpdateCoreEfficiency() {
  wallet.nextUpdateCoreEfficiencyRemainTime -= static_cast<float>(engine::Time::deltaTime);
  if (wallet.nextUpdateCoreEfficiencyRemainTime > 0) return;
  std::vector<KelmoCoreData> cores;
  cores.reserve(MAX_CORE_COUNT);
  // Lines the shown group lacks are included as entries of zeros, since the getters return 0 for
  // them.
  for (int i = 0; i < MAX_CORE_COUNT; ++i) {
    cores.push_back({.maxGatherStored = GetGatherButtonMaxGatherStored(i),
                     .gatherRefillUsec = GetGatherButtonGatherRefillUsec(i),
                     .spawnAtOnceCount = GetGatherButtonSpawnAtOnceCount(i),
                     .spawnKelmoLevel = GetGatherButtonSpawnKelmoLevel(i)});
  }
  const core::UInt128 value = LineValue::TargetTotalValueInKelmoLevel1Count(MaxSpawnCount(), cores, 1, 1);
  // The lines' total is counted in level 1 items and converted back to the single level it
  // corresponds to.
  wallet.coreEfficiencyKelmoLevel = core::QelInt(LineValue::KelmoLevelFromKelmoLevel1Count(value));
  wallet.nextUpdateCoreEfficiencyRemainTime += static_cast<float>(UpdateCoreEfficiencyIntervalSec);
}

// Pays a whole interval at once: 4 items earning 5 per second, with an event ratio of 2 and a
// 3-second interval, give 120.
void KelmoSpawner::GatherRice() {
  core::UInt128 amount;
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    const core::UInt128 count(static_cast<uint64_t>(GetKelmoListByLevel(level).Count()));
    amount = SaturatingAdd(amount, SaturatingMultiply(count, BasePortion(level)));
  }
  // The floor of 1 keeps a ratio of 0 or less from wiping out the income.
  amount = SaturatingMultiply(amount, core::UInt128(static_cast<uint64_t>(std::max(1, EventRiceRateRatio()))));
  amount = SaturatingMultiply(amount, core::UInt128(static_cast<uint64_t>(gatherRiceIntervalSec.ToInt())));
  AddRiceSafe(amount);
}

}  // namespace board
