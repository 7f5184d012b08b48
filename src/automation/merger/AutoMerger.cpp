/*
 * Runs the machine's clock and carries its merges from the choice of a level to the finished item.
 * Update counts down to the next Tick, which advances the cooldown and may call ExecuteMerger;
 * that picks a level, fills the cached slot for the group's size and sends the items off. From
 * then on `walking` points at the slot and `walkers` holds the same items weakly, and Update
 * checks them on later frames until they merge or the group is dropped. While `walking` is set no
 * second group can start.
 */
#include "automation/merger/AutoMerger.h"

#include <algorithm>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/IFeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/spawn/KelmoSpawnType.h"
#include "board/wallet/Saturating.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "shell/sound/Sound.h"

namespace automation {

namespace {

using board::IKelmoSpawner;
using board::Kelmo;
using board::MergeCandidate;

constexpr int64_t kCooltimeDisabled = board::KelmoSpawner::COOLTIME_DISABLED;

IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// The cache slot of a group size: 2 is slot 0, 256 slot 7.
int SlotOf(int groupSize) {
  return std::clamp(Log2(groupSize) - 1, 0, AutoMerger::kCandidateSizes - 1);
}

}  // namespace

AutoMerger::AutoMerger(QObject* parent) : engine::Component(parent) {
  RefreshDisplay();
}

// An empty counter differs from any real one, so the first use of a slot gathers its group afresh.
void AutoMerger::Awake() {
  for (int slot = 0; slot < kCandidateSizes; ++slot)
    candidates[slot].SetNullData();
  candidateStateCounters.fill(std::nullopt);
}

// --- charges and switch ---

void AutoMerger::SetStack(core::QelInt value) {
  // Not clamped to MaxStack: a larger value stays, and TickCharge adds nothing until it has fallen
  // below the limit.
  stack = value;
  RefreshDisplay();
}

int AutoMerger::MaxStack() const {
  const board::ISpecialFeaturesGroup* group = bar.Get();
  return group ? group->AutoMergerStackCount() : 1;
}

bool AutoMerger::IsCooltimeDisabled() const {
  return cooltimeRemainUsec.ToLong() == kCooltimeDisabled || cooltimeTotalUsec.ToLong() == kCooltimeDisabled;
}

void AutoMerger::SetActivated(bool activated) {
  // The switch is kept in a flag rather than read back from the image, because a QQuickItem also
  // reads as invisible while a parent is hidden.
  disabledShown = !activated;
  if (disabledImage) disabledImage->setVisible(!activated);
  emit activatedChanged();
}

void AutoMerger::Toggle() {
  SetActivated(!IsActivated());
  PlayToggleSound();
}

void AutoMerger::PlayToggleSound() {
  const IKelmoSpawner* hub = Hub();
  if (hub && hub->SaveFileLoaded()) shell::Sound::PlayButtonClick();
}

void AutoMerger::MakeNarrow() {
  narrow = true;
  emit layoutChanged();
}

void AutoMerger::MakeWide() {
  narrow = false;
  emit layoutChanged();
}

// --- what the board uses ---

bool AutoMerger::IsReadyToExecuteMerger() const {
  return !IsCooltimeDisabled() && stack.ToInt() > 0 && IsActivated();
}

void AutoMerger::PlayFlashEyelights() {
  emit flashEyelights();
  emit fastMergeUsed();
}

// Needs at least one charge; at zero the count still goes to -1 and the call is logged. The
// cooldown is not touched here, RefillCooltime is the separate step that starts it.
void AutoMerger::DecreaseStack() {
  stack = stack - core::QelInt(1);
  if (stack.ToInt() < 0) {
    engine::Log::Error(QStringLiteral("DecreaseStack() expected to be called only when 'stack' is greater than zero."));
  }
  RefreshDisplay();
}

void AutoMerger::RefillCooltime() {
  if (cooltimeRemainUsec.ToLong() <= 0) cooltimeRemainUsec = cooltimeTotalUsec;
  RefreshDisplay();
}

void AutoMerger::InvalidateLastKelmoPoolerStateCounterDict() {
  candidateStateCounters.fill(std::nullopt);
}

// --- the clock ---

void AutoMerger::Update() {
  if (updateCooltimeRemainUsec.ToLong() <= 0) {
    Tick();
    // A disabled machine has just switched itself off.
    if (!IsEnabled()) return;
    // With 16 ms frames the count falls from 100 to 84 ms in this frame and to -12 ms in the
    // seventh, so the next tick comes in the eighth. A long frame still brings one tick, not
    // several.
    updateCooltimeRemainUsec = updateCooltimeIntervalUsec;
  }
  // Whole microseconds of the frame; what a tick overshoots is dropped when the next one starts.
  updateCooltimeRemainUsec =
      updateCooltimeRemainUsec - core::QelLong(static_cast<int64_t>(engine::Time::deltaTime * 1'000'000));
  // A group that set off finishes whatever the switch and the fever do meanwhile.
  if (walking && WaitForGatherAndExecuteAutoMergePowerOfTwoTick(*walking)) SetWalking(nullptr);
}

void AutoMerger::Tick() {
  if (IsCooltimeDisabled()) {
    // A disabled machine leaves the bar but stays in its lists, so the save keeps it.
    if (auto* item = qobject_cast<QQuickItem*>(Owner())) item->setVisible(false);
    SetEnabled(false);
    return;
  }
  MergerCharge charge{cooltimeRemainUsec.ToLong(), cooltimeTotalUsec.ToLong(), stack.ToInt()};
  TickCharge(charge, MaxStack());
  cooltimeRemainUsec = charge.cooltimeRemainUsec;
  stack = charge.stack;
  // ExecuteMerger stands last because it starts a walk: by then the switch, the fever, the charge
  // and the free machine have been checked.
  if (IsActivated() && board::IFeverManager::CurrentPhase() < board::FeverPhase::Prologue && stack.ToInt() > 0 &&
      !walking && ExecuteMerger()) {
    // The charge is paid when the group sets off; DropWalkingGroup does not give it back.
    stack = stack - core::QelInt(1);
    // A full machine rests with its cooldown at or below 0, and without this the next tick would
    // hand the spent charge straight back.
    RefillCooltime();
  }
  RefreshDisplay();
}

void AutoMerger::RefreshDisplay() {
  const int64_t remain = cooltimeRemainUsec.ToLong();
  const int64_t total = cooltimeTotalUsec.ToLong();
  const QString newStack = QString::fromStdString(automation::StackText(stack.ToInt()));
  const QString newCooltime = QString::fromStdString(automation::CooltimeText(remain));
  const double newFraction =
      total > 0 ? std::clamp(static_cast<double>(remain) / static_cast<double>(total), 0.0, 1.0) : 0;
  // A full machine's cooldown stands still, so its ticks end here without a signal. With 12.5 s of
  // 30 s left the text is "00:12" and the fraction about 0.42.
  if (newStack == stackText && newCooltime == cooltimeText && newFraction == cooltimeFraction) return;
  stackText = newStack;
  cooltimeText = newCooltime;
  cooltimeFraction = newFraction;
  emit displayChanged();
}

// --- merging ---

float AutoMerger::RoamingSmoothTime() {
  const IKelmoSpawner* hub = Hub();
  const int speedPerMille = hub ? hub->AutoMergerMoveSpeed() : 1000;
  // A speed that was never set walks at the items' own pace rather than never arriving.
  if (speedPerMille <= 0) return Kelmo::InitialRoamingSmoothTime;
  // At 2000 per mille the smooth time halves and the items arrive sooner; at 500 it doubles.
  return Kelmo::InitialRoamingSmoothTime / (static_cast<float>(speedPerMille) / 1000.0f);
}

MergeLevelChoice AutoMerger::GetMergeCandidateKelmoGroupCountOnly(int maxGatherCountCapacity,
                                                                  bool ignoreAutoMergeCooltime) {
  IKelmoSpawner* hub = Hub();
  if (!hub) return {};
  return ChooseMergeLevel(maxGatherCountCapacity, hub->LastKelmoLevel(), [&](int level) {
    const board::KelmoOrderedSet& set = hub->GetKelmoListByLevel(level);
    if (set.Count() < 2) return 0;
    int count = 0;
    for (const Kelmo* kelmo : set) {
      if (kelmo && MergeCandidate::IsMergeCandidateBasicCheck(*kelmo, *hub, core::DataSet::KelmoDataCount,
                                                              ignoreAutoMergeCooltime))
        ++count;
    }
    return count;
  });
}

bool AutoMerger::ExecuteMerger() {
  const int capacity = maxGatherCountCapacity.ToInt();
  if (!IsPowerOfTwo(capacity)) {
    engine::Log::Error(QStringLiteral("ExecuteMerger() with not power of two kelmo"));
    return false;
  }
  if (walking) {
    engine::Log::Error(QStringLiteral("ExecuteMerger() not supporting overlapped action"));
    return false;
  }
  IKelmoSpawner* hub = Hub();
  if (!hub) return false;
  const MergeLevelChoice choice = GetMergeCandidateKelmoGroupCountOnly(capacity, false);
  const int size = GroupSize(choice);
  if (size < 2) return false;

  const int slot = SlotOf(size);
  // A reference into the member array, since `walking` will keep this address. The check of
  // `walking` above also keeps SetData from overwriting a group under way.
  MergeCandidate& group = candidates[slot];
  // The pool's counter moves with every spawn and despawn; while it stands still the last group of
  // this size is still the right one.
  const int64_t counter = hub->LastKelmoPoolerStateCounter();
  if (candidateStateCounters[slot] != counter) {
    candidateStateCounters[slot] = counter;
    group.SetData(choice.maxCountLevel, &hub->GetKelmoListByLevel(choice.maxCountLevel), size, choice.maxCandidateLevel,
                  false);
  }
  if (group.IsNone()) return false;
  return AutoMergePowerOfTwoKelmo(group);
}

bool AutoMerger::AutoMergePowerOfTwoKelmo(MergeCandidate& group) {
  if (!IsPowerOfTwo(group.GatherCount)) {
    engine::Log::Error(QStringLiteral("AutoMergePowerOfTwoKelmos with not power of two kelmo"));
    return false;
  }
  if (group.KelmoListCount < group.GatherCount) {
    engine::Log::Error(
        QStringLiteral("AutoMergePowerOfTwoKelmos with incorrect number of kelmo. KelmoList count=%1, GatherCount=%2")
            .arg(group.KelmoListCount)
            .arg(group.GatherCount));
    return false;
  }
  // A machine walks one group at a time; asked before any item is marked, so none is left behind.
  if (walking) {
    engine::Log::Error(QStringLiteral("AutoMergePowerOfTwoKelmo: duplicated wait entry"));
    return false;
  }
  const float smoothTime = RoamingSmoothTime();
  for (Kelmo* const* it = group.MergeKelmoBegin(); it != group.MergeKelmoEnd(); ++it) {
    Kelmo* kelmo = *it;
    if (!kelmo) return false;
    // A cached group may have been gathered many ticks ago, so its items are asked again for their
    // mark and their own cooldown.
    if (kelmo->toBeAutoMerged || kelmo->AutoMergeCooltime() > 0) {
      engine::Log::Error(QStringLiteral("AutoMergePowerOfTwoKelmo aborted!!! toBeAutoMerged=%1, AutoMergeCooltime=%2")
                             .arg(kelmo->toBeAutoMerged ? QStringLiteral("True") : QStringLiteral("False"))
                             .arg(kelmo->AutoMergeCooltime()));
      return false;
    }
    // CheckMergeCandidateValidity insists on this mark, and DropWalkingGroup undoes it together
    // with the drag, the pace and the target set below.
    kelmo->toBeAutoMerged = true;
    if (board::KelmoDrag* drag = kelmo->KelmoDragHandler()) drag->SetEnabled(false);
    kelmo->ShowTalkBalloon(false);
    kelmo->SetRoamingSmoothTime(smoothTime);
    kelmo->SetRoamingTargetLocalPosition(group.LocalPositionMiddle);
  }
  // The weak copy is what later frames read: an item destroyed on the way turns null here, while a
  // plain pointer would dangle.
  walkers.assign(group.MergeKelmoBegin(), group.MergeKelmoEnd());
  SetWalking(&group);
  emit flashEyelights();
  return true;
}

bool AutoMerger::CheckMergeCandidateValidity(const MergeCandidate& group) const {
  if (!IsPowerOfTwo(group.GatherCount)) {
    engine::Log::Error(QStringLiteral("CheckMergeCandidateValidity: with not power of two kelmo"));
    return false;
  }
  if (group.KelmoListCount < group.GatherCount || static_cast<int>(walkers.size()) != group.GatherCount) {
    engine::Log::Error(QStringLiteral("CheckMergeCandidateValidity: with incorrect number of kelmo"));
    return false;
  }
  // One lost, unmarked or changed item fails the whole group, as the merged level counts on the
  // full number.
  for (const QPointer<Kelmo>& kelmo : walkers) {
    if (!kelmo || kelmo->toBeDestroyed || !kelmo->toBeAutoMerged || kelmo->Level() != group.Level) {
      engine::Log::Error(QStringLiteral("CheckMergeCandidateValidity: precondition broken"));
      return false;
    }
  }
  return true;
}

bool AutoMerger::WaitForGatherAndExecuteAutoMergePowerOfTwoTick(MergeCandidate& group) {
  if (!CheckMergeCandidateValidity(group)) {
    // This clears `walking` itself, so Update has nothing left to do after the false below.
    DropWalkingGroup();
    return false;
  }
  // The check above has just ruled out null items. Arrival is strict: an item exactly 10 away is
  // still walking, and one straggler holds up the group.
  for (const QPointer<Kelmo>& kelmo : walkers) {
    if (kelmo->GetLocalPosition().distanceToPoint(group.LocalPositionMiddle) >= MergerTuning::kArrivalDistance)
      return false;
  }
  ExecuteAutoMergePowerOfTwo(group);
  return true;
}

void AutoMerger::ExecuteAutoMergePowerOfTwo(MergeCandidate& group) {
  IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // Each doubling of the group gains a level: eight items of level 3 give 3 here, so the new item
  // has level 6 and the merge count grows by 3.
  const int mergedLevels = Log2(group.GatherCount);
  for (const QPointer<Kelmo>& kelmo : walkers) {
    if (kelmo) hub->DespawnKelmo(kelmo, false, false);
  }
  walkers.clear();
  const int level = group.Level + mergedLevels;
  hub->SpawnKelmoAtLocalPos(level, board::KelmoSpawnType::AutoMergeNew, group.LocalPositionMiddle, 0, 1, false, false);
  // One merge a level gained, however many items went in.
  if (const auto gathered = hub->AchievementGathered()) {
    gathered->SetKelmoMergeCount(
        board::SaturatingAdd(gathered->KelmoMergeCount(), core::UInt128(static_cast<uint64_t>(mergedLevels))));
  }
  // Update clears `walking` only after this method returns, so a directly connected listener still
  // sees Merging() as true.
  emit merged(level);
}

void AutoMerger::DropWalkingGroup() {
  // The items still whole go back to roaming; the machine is free for the next group.
  for (const QPointer<Kelmo>& kelmo : walkers) {
    if (!kelmo || kelmo->toBeDestroyed) continue;
    kelmo->toBeAutoMerged = false;
    if (board::KelmoDrag* drag = kelmo->KelmoDragHandler()) drag->SetEnabled(true);
    kelmo->SetRoamingSmoothTime(Kelmo::InitialRoamingSmoothTime);
    kelmo->ResetRoamingPosition();
  }
  walkers.clear();
  // The slot has to be emptied while `walking` still points at it.
  if (walking) walking->SetNullData();
  // The pool's counter may not have moved. With its old value still remembered, ExecuteMerger
  // would take the emptied slot as current and start nothing until the next spawn or despawn.
  InvalidateLastKelmoPoolerStateCounterDict();
  SetWalking(nullptr);
}

void AutoMerger::SetWalking(MergeCandidate* group) {
  if (walking == group) return;
  walking = group;
  emit mergingChanged();
}

}  // namespace automation
