/*
 * Runs a timed merging contest on its own board, from the greeting through countdown, play and
 * closing banner to the result and an optional next run. The contest phase steers it: Update moves
 * the clock and spawns items only in InContest, and StopContest acts only in that phase. New items
 * advance a counter that starts checkpoint orders on the order plate, whose callbacks either grant
 * rewards or end the run. InitContest resets the run's state and must come before each
 * StartNewContestCoro.
 */
#include "minigames/contest/ContestKelmoSpawner.h"

#include <algorithm>
#include <exception>

#include "board/effects/PuffPool.h"
#include "board/item/Kelmo.h"
#include "board/placement/BoardSpace.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/text/CompositeFormat.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "save/load/SaveLoadManager.h"
#include "save/load/SavedSettings.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/scene/KelmoScene.h"
#include "shell/scene/Splash.h"
#include "shell/sound/Sound.h"

namespace minigames {

namespace {

constexpr const char* kGreeting = "\\$천하제일 켈모대회 인삿말$";
constexpr const char* kTitle = "\\천하제일 켈모대회";
constexpr const char* kCountdown = "\\천하제일 켈모대회 시작 {0}초전...";
constexpr const char* kGo = "\\마구마구 합치세요~~~";
constexpr const char* kOrderDone = "\\{0}번째 주문 완수!";
constexpr const char* kOver = "\\대회 종료";
constexpr const char* kResult = "\\$천하제일 켈모대회 종료 팝업 본문$";
constexpr const char* kResultTitle = "\\천하제일 켈모대회 결과";
constexpr const char* kPlayAgain = "\\대회에 한번 더 참가하시겠습니까? 아니요를 누르면 본래 게임으로 돌아갑니다.";
constexpr const char* kLoadFailure = "\\$대회 저장 파일 읽기 실패$";

// The countdown: each number shows this long, then a short gap.
constexpr float kCountdownShowSec = 0.8f;
constexpr double kCountdownGapSec = 0.2;
constexpr float kEndBannerSec = 3;

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

// Built outside the routine, whose frame cannot hold the argument list across a wait.
QString CountdownTitle(int n) {
  return Text(kCountdown, {n});
}

platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}

// Spawns that bring back an item which never stopped counting against the capacity: an item coming
// back from a plate must not be counted twice, nor be lost on a full board.
bool CountedAllAlong(board::KelmoSpawnType type) {
  return type == board::KelmoSpawnType::OrderPlateMove;
}

}  // namespace

ContestKelmoSpawner::ContestKelmoSpawner(QObject* parent) : board::KelmoSpawnerBase(parent) {
  // The hub's own starting values; everything else starts at its type's default.
  kelmoGatherRiceUpgradePortionMultiplier = core::QelLong(1);
  kelmoOrderRewardGemMultiplier = core::QelLong(1);
  disableUpdateRoam = true;
  maxSpawnCount = 3;
  // Freshly spawned items merge at once here.
  kelmoMergeCooltimeTotalMsec = 0;
}

// --- the scene's first frame ---

bool ContestKelmoSpawner::ApplySaveSettings() {
  try {
    kelmoSaveData2 = save::SaveLoadManager::LoadMigratedKelmoSaveData2();
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("Contest: the save could not be read: %1").arg(QString::fromUtf8(e.what())));
    return false;
  }
  save::ApplySavedLanguage(kelmoSaveData2, core::Data::Instance.Get(), core::FontManager::Instance.Get(), false);
  // Missing sound does not count as a failed load; its settings are just not applied.
  if (shell::Sound* sound = shell::Sound::Instance.Get()) {
    sound->SetSfxAudioSourceActive(!kelmoSaveData2.muteSfxAudioSource);
    save::ApplySavedMixerLevels(kelmoSaveData2, sound);
  }
  return true;
}

void ContestKelmoSpawner::Start() {
  // After a failed load no contest is set up: the dialog, or its absence, leads straight to
  // GoToMain.
  if (!ApplySaveSettings()) {
    loadFailed = true;
    OpenLoadFailureDialog();
    return;
  }
  if (contestDecoGroup) contestDecoGroup->setVisible(true);
  for (QQuickItem* item : disabledAtStart) {
    if (item) item->setVisible(false);
  }
  InitContest();
  if (contestPopup) contestPopup->Open();
  OpenGreeting();
}

void ContestKelmoSpawner::OpenGreeting() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // With no dialog to confirm, the contest starts at once instead of waiting for an answer.
  if (!dialog) {
    StartRoutine(StartNewContestCoro());
    return;
  }
  dialog->Open(
      Text(kGreeting),
      [this] {
        CloseDialog();
        StartRoutine(StartNewContestCoro());
      },
      Text(kTitle), platform::Header::Normal);
}

void ContestKelmoSpawner::OpenLoadFailureDialog() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) {
    GoToMain();
    return;
  }
  dialog->Open(Text(kLoadFailure), [] {
    CloseDialog();
    GoToMain();
  });
}

// --- a run ---

void ContestKelmoSpawner::InitContest() {
  lastKelmoLevel = 0;
  spawnedSoFar = 0;
  clock = {.remainTime = initialRemainTime, .spawnRemainTime = 0, .spawnInterval = initialSpawnInterval};
  SetMaxSpawnCount(initialMaxSpawnCount);
  // Must precede UpdateCheckpointText, which builds its text from this list.
  contestCheckpointDataList = ContestCheckpoints();
  UpdateLastLevelText();
  UpdateCheckpointText(nullptr);
  UpdateRemainTimeText();
  // A copy, because despawning may change the set that is being walked.
  const std::vector<board::Kelmo*> onBoard(GetKelmoList().begin(), GetKelmoList().end());
  // Passing false for moveOnly lowers the spawn count by one per item. The count is not set to
  // zero anywhere in this reset, so it depends on these calls.
  for (board::Kelmo* kelmo : onBoard)
    DespawnKelmo(kelmo, false, false);
}

engine::Routine ContestKelmoSpawner::StartNewContestCoro() {
  // The clock stands still during the countdown, since Update returns in any phase but InContest.
  SetPhase(ContestPhase::Prologue);
  if (modalBannerPopup) modalBannerPopup->ShowCancelButton([] { GoToMain(); }, {});
  // Each number takes 0.8 s plus a 0.2 s gap, so the countdown from 3 to 1 lasts about three
  // seconds, with or without a banner.
  for (int n = 3; n >= 1; --n) {
    shell::Sound::PlayWipeStainFinish();
    const QString title = CountdownTitle(n);
    if (modalBannerPopup) {
      co_await modalBannerPopup->ShowAndWait(title, kCountdownShowSec);
      modalBannerPopup->Close();
    } else {
      co_await engine::Seconds(kCountdownShowSec);
    }
    co_await engine::Seconds(kCountdownGapSec);
  }
  if (shell::Sound* sound = shell::Sound::Instance.Get()) sound->PlayFeverBgm();
  shell::Toast(Text(kGo));
  if (modalBannerPopup) modalBannerPopup->Close();
  // Comes last, since this is what lets Update start the clock and the spawning.
  SetPhase(ContestPhase::InContest);
}

void ContestKelmoSpawner::Update() {
  if (contestPhase != ContestPhase::InContest) return;
  const ContestClock::Step step = clock.Advance(engine::Time::deltaTime);
  // Refreshed before the step is handled, so the final time is on show when the contest stops.
  UpdateRemainTimeText();
  if (step == ContestClock::Step::TimeUp) {
    StopContest();
  } else if (step == ContestClock::Step::Spawn) {
    // At most one item per frame. On a full board the spawn returns null and the checkpoint
    // counter does not move.
    SpawnKelmo(1, board::KelmoSpawnType::CreateNew, 0, 1, false);
  }
}

void ContestKelmoSpawner::OnCheckpointFulfilled(int index) {
  if (!contestCheckpointDataList || index < 0 || index >= static_cast<int>(contestCheckpointDataList->size())) return;
  const ContestCheckpointData checkpoint = (*contestCheckpointDataList)[static_cast<size_t>(index)];
  // Time and capacity rewards add up over the checkpoints, while the interval does not compound:
  // with a first interval of 4 s, ratios of 0.5 and then 0.25 give 2 s and then 1 s, not 0.5 s.
  clock.remainTime += checkpoint.rewardTime.ToInt();
  // The ratio applies to the run's first interval, not to the current one.
  clock.spawnInterval = initialSpawnInterval * checkpoint.spawnIntervalRatio.ToFloat();
  SetMaxSpawnCount(MaxSpawnCount() + checkpoint.maxSpawnCount.ToInt());
  shell::Toast(Text(kOrderDone, {index + 1}));
  UpdateCheckpointText(&checkpoint);
  UpdateRemainTimeText();
  // The index is zero-based, so with five checkpoints fulfilling index 4 ends the contest, even
  // with time left.
  if (index + 1 >= static_cast<int>(contestCheckpointDataList->size())) StopContest();
}

void ContestKelmoSpawner::StopContest() {
  // Time running out, the last checkpoint and the order's second callback all lead here; only the
  // first to arrive starts the epilogue.
  if (contestPhase != ContestPhase::InContest) return;
  // Set before the order is terminated, so a callback into StopContest from that call would return
  // at the check above.
  SetPhase(ContestPhase::Epilogue);
  if (orderPlateRect) orderPlateRect->TerminateOrder();
  StartRoutine(StopContestCoro());
}

engine::Routine ContestKelmoSpawner::StopContestCoro() {
  if (modalBannerPopup) {
    // The way out to the main game is closed while the end banner shows.
    modalBannerPopup->HideCancelButton();
    co_await modalBannerPopup->ShowAndWait(Text(kOver), kEndBannerSec);
  } else {
    co_await engine::Seconds(kEndBannerSec);
  }
  // Returns the phase and the music to normal before the result dialog opens.
  WrapUpContest();
  shell::Sound::PlayJingleAchievement();
  OpenResult();
}

void ContestKelmoSpawner::WrapUpContest() {
  if (modalBannerPopup) {
    modalBannerPopup->Close();
    modalBannerPopup->HideCancelButton();
  }
  SetPhase(ContestPhase::NoContest);
  if (shell::Sound* sound = shell::Sound::Instance.Get()) sound->PlayNormalBgm();
}

void ContestKelmoSpawner::OpenResult() {
  // The result is the highest level reached. The hub keeps no rice, so the amount is shown and
  // nothing is credited.
  const core::UInt128 income(static_cast<uint64_t>(std::max(lastKelmoLevel, 0)));
  const std::string amount = core::LocalizedTextUtil::Postfixed(income);
  // Read now, because InitContest overwrites the popup's checkpoint text when another run starts.
  const QString checkpoints = contestPopup ? contestPopup->CheckpointText() : QString();
  AddPendingRice(income);
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenRiceClaimPopup(
      Text(kResult, {checkpoints.toStdString(), amount}), QStringLiteral("+") + QString::fromStdString(amount),
      [this, income] {
        // A highest level of 0 gives no income, and the animation is skipped.
        if (income > core::UInt128()) {
          IncreaseRiceAnimated(income, nullptr, online::KelmoLogEntry::Type::RiceAddFeverReward, 0);
        }
        // Looked up again, since this runs after the player's answer and the earlier pointer may
        // no longer hold.
        platform::IPlatformConfirmPopup* again = Dialog();
        if (!again) return;
        again->OpenYesNoPopup(
            Text(kPlayAgain),
            [this] {
              CloseDialog();
              // The reset comes before the countdown, so the old items and texts are gone while it
              // runs. The greeting and the saved settings are not repeated.
              InitContest();
              StartRoutine(StartNewContestCoro());
            },
            [] { GoToMain(); });
      },
      Text(kResultTitle), platform::Header::Normal, -1);
}

void ContestKelmoSpawner::GoToMain() {
  shell::Splash::LoadSplashScene();
}

void ContestKelmoSpawner::SetPhase(ContestPhase phase) {
  // Setting the current phase again emits nothing.
  if (phase == contestPhase) return;
  contestPhase = phase;
  emit contestPhaseChanged();
}

// --- the board ---

void ContestKelmoSpawner::SetSpawnCount(int value) {
  if (spawnCapacityScaler) spawnCapacityScaler->SetScale(spawnCapacityScaleValue);
  spawnCount = value;
  UpdateSpawnCountText();
}

void ContestKelmoSpawner::SetMaxSpawnCount(int64_t value) {
  // A capacity change scales the display to twice the value that a count change uses.
  if (spawnCapacityScaler) spawnCapacityScaler->SetScale(2 * spawnCapacityScaleValue);
  maxSpawnCount = value;
  UpdateSpawnCountText();
  if (SaveFileLoaded() && maxSpawnCountBlinker) maxSpawnCountBlinker->StartBlink();
}

board::Kelmo* ContestKelmoSpawner::SpawnKelmo(int level, board::KelmoSpawnType spawnType, int batchCurrentIndex,
                                              int batchTotalCount, bool omitPlaySound) {
  const QSizeF area = spawnRect ? spawnRect->size() : QSizeF();
  const auto halfW = static_cast<float>(area.width() / 2);
  const auto halfH = static_cast<float>(area.height() / 2);
  // Positions are relative to the centre: a rect 600 wide gives x between -300 and 300.
  const float x = core::KelmoRandom::Range(-halfW, halfW);
  const float y = core::KelmoRandom::Range(-halfH, halfH);
  return SpawnKelmoAtLocalPos(level, spawnType, QVector3D(x, y, 0), batchCurrentIndex, batchTotalCount, false,
                              omitPlaySound);
}

board::Kelmo* ContestKelmoSpawner::SpawnKelmoAtLocalPos(int level, board::KelmoSpawnType spawnType, QVector3D localPos,
                                                        int, int batchTotalCount, bool, bool) {
  const bool counted = CountedAllAlong(spawnType);
  // The capacity check comes before the sound and the pooler, so a refused spawn leaves no trace.
  // Callers must expect null.
  if (!counted && CanSpawnKelmoCount() <= 0) return nullptr;
  shell::Sound::PlayKelmoNew();
  board::Kelmo* kelmo =
      kelmoPooler ? kelmoPooler->Spawn(level, batchTotalCount, board::KelmoPooler::SpawnPrefabType::Auto) : nullptr;
  // Also reached when there is no pooler. The spawn count has not been raised yet, so nothing
  // needs undoing.
  if (!kelmo) {
    engine::Log::Error(QStringLiteral("SpawnKelmoAtLocalPos(): Kelmo pooler returned null. Cannot spawn a new kelmo."));
    return nullptr;
  }
  kelmo->SetLocalPosition(localPos);
  kelmo->ResetRoamingPosition();
  // Drawn over the items already there.
  if (QQuickItem* rt = kelmo->Rt(); rt && rt->parentItem()) {
    // Among siblings of equal z, the later one in this list is painted on top. The item may
    // already be last, and then it stays where it is.
    const QList<QQuickItem*> siblings = rt->parentItem()->childItems();
    if (!siblings.isEmpty() && siblings.last() != rt) rt->stackAfter(siblings.last());
  }
  if (!counted) SetSpawnCount(SpawnCount() + 1);

  // Only brand-new items count towards the checkpoints; items arriving by any other spawn type do
  // not bring the next order closer.
  if (spawnType == board::KelmoSpawnType::CreateNew && contestCheckpointDataList) {
    ++spawnedSoFar;
    if (const ContestCheckpointData* checkpoint = CheckpointAt(*contestCheckpointDataList, spawnedSoFar);
        checkpoint && orderPlateRect) {
      // Copied out so that the callback does not hold a pointer into the checkpoint list, which
      // InitContest replaces.
      const int index = checkpoint->index.ToInt();
      orderPlateRect->StartNewOrder(
          CheckpointOrder(*checkpoint), [this, index] { OnCheckpointFulfilled(index); }, [this] { StopContest(); });
    }
  }

  if (kelmo->Rt()) {
    // Taken after the local position is set, so the puff appears where the item now stands.
    const QPointF at = board::BoardSpace::WorldCentre(kelmo->Rt());
    if (board::PoofPooler* puffs = board::PoofPooler::Instance.Get()) {
      puffs->Spawn(QVector3D(static_cast<float>(at.x()), static_cast<float>(at.y()), 0), nullptr);
    }
    emit kelmo->appeared();
  }
  // The highest level of the run, which OpenResult turns into the reward: a level 3 item after a
  // level 5 one leaves it at 5. InitContest sets it back to 0.
  lastKelmoLevel = std::max(lastKelmoLevel, level);
  UpdateLastLevelText();
  return kelmo;
}

void ContestKelmoSpawner::DespawnKelmo(board::Kelmo* kelmo, bool moveOnly, bool) {
  if (!kelmo) return;
  // An item already marked is refused, which keeps the spawn count from dropping twice for it.
  if (kelmo->toBeDestroyed) {
    engine::Log::Error(QStringLiteral("Kelmo.toBeDestroyed already set!"));
    return;
  }
  if (kelmoPooler) kelmoPooler->Despawn(kelmo);
  // An item taken off with moveOnly keeps its place in the count; that is why a spawn of type
  // OrderPlateMove adds none.
  if (!moveOnly) SetSpawnCount(SpawnCount() - 1);
}

const board::KelmoOrderedSet& ContestKelmoSpawner::GetKelmoList() {
  // The method returns a reference, so without a pooler it needs a member set to refer to rather
  // than a temporary.
  return kelmoPooler ? kelmoPooler->GetActiveKelmoOrderedEnumerator() : noKelmo;
}

const board::KelmoOrderedSet& ContestKelmoSpawner::GetKelmoListByLevel(int level) {
  return kelmoPooler ? kelmoPooler->GetActiveKelmoEnumeratorByLevel(level) : noKelmo;
}

int64_t ContestKelmoSpawner::LastKelmoPoolerStateCounter() const {
  return kelmoPooler ? kelmoPooler->StateCounter() : 0;
}

// --- rice, which nothing saves here ---

void ContestKelmoSpawner::AddRiceSafe(core::UInt128 amount) {
  rice = board::SaturatingAdd(rice, amount);
}

void ContestKelmoSpawner::SubtractRice(core::UInt128 amount) {
  // The amount is unsigned and would wrap below zero, so taking 8 from 5 leaves 0.
  rice = amount > rice ? core::UInt128() : rice - amount;
}

// --- texts ---

void ContestKelmoSpawner::UpdateRemainTimeText() {
  if (contestPopup) contestPopup->SetRemainTimeText(QString::fromStdString(RemainTimeText(clock.remainTime)));
}

void ContestKelmoSpawner::UpdateSpawnCountText() {
  const QString text = QString::fromStdString(core::CompositeFormat("{0:n0}/{1:n0}", {SpawnCount(), MaxSpawnCount()}));
  if (text != spawnCountText) {
    spawnCountText = text;
    emit spawnCountTextChanged();
  }
  // Runs on each update, even when the text is unchanged, so any change of count or capacity hides
  // the arrow.
  if (maxSpawnCountGuideArrow) maxSpawnCountGuideArrow->setVisible(false);
}

void ContestKelmoSpawner::UpdateLastLevelText() {
  if (contestPopup) contestPopup->SetLastKelmoLevelText(QString::number(lastKelmoLevel));
}

void ContestKelmoSpawner::UpdateCheckpointText(const ContestCheckpointData* checkpoint) {
  if (!contestPopup) return;
  // A null checkpoint is what InitContest passes at the start of a run, before any order is done.
  // The list goes in as a pointer too, null while none is loaded.
  contestPopup->SetCheckpointText(QString::fromStdString(
      CheckpointText(contestCheckpointDataList ? &*contestCheckpointDataList : nullptr, checkpoint)));
}

}  // namespace minigames
