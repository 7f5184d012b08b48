// The main board's rice and gems, its income, and the per-level records of age and upgrades.
#include <algorithm>
#include <stdexcept>

#include "board/effects/BoardSpace.h"
#include "board/effects/SmoothDamp.h"
#include "board/hub/KelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/pool/KelmoPoolIndex.h"
#include "board/wallet/Saturating.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "online/playlog/KelmoLogManager.h"

namespace board {

namespace {
using LogType = online::KelmoLogEntry::Type;

void LogAmount(LogType type, int arg1, core::UInt128 amount) {
  online::KelmoLogManager::Add(type, arg1, core::BigIntegerUtil::ToClampedLong(amount));
}
}  // namespace

// --- rice ---

void KelmoSpawner::RefreshRiceText() {
  std::string text = core::LocalizedTextUtil::Postfixed(Rice());
  if (text == wallet.riceText) return;
  wallet.riceText = std::move(text);
  emit riceTextChanged();
}

void KelmoSpawner::SetRice(core::UInt128 value) {
  wallet.rice = value;
  RefreshRiceText();
}

void KelmoSpawner::SetPendingRice(core::UInt128 value) {
  wallet.pendingRice = value;
}

void KelmoSpawner::AddRiceSafe(core::UInt128 value) {
  SetRice(SaturatingAdd(Rice(), value));
}

void KelmoSpawner::SubtractRice(core::UInt128 value) {
  // The amounts are unsigned, so 3 - 5 would wrap to a number near 2^128. The check throws before
  // anything is written, so the balance stays as it was.
  if (Rice() < value) throw std::out_of_range("SubtractRice: more than the rice held");
  SetRice(Rice() - value);
}

void KelmoSpawner::AddPendingRice(core::UInt128 delta) {
  if (delta == 0) return;
  wallet.pendingRice = SaturatingAdd(PendingRice(), delta);
}

// Moves the whole pending sum into the balance. Pending is cleared last, so a second call adds 0
// but still writes a log entry.
void KelmoSpawner::ApplyPendingRice() {
  const core::UInt128 pending = PendingRice();
  AddRiceSafe(pending);
  LogAmount(LogType::RiceAddPending, 0, pending);
  wallet.pendingRice = 0;
}

// Asking for more than is pending logs an error and clears it, where SubtractRice would throw:
// with 5 pending, taking 8 leaves 0.
void KelmoSpawner::SubtractPendingRice(core::UInt128 delta) {
  if (delta == 0) return;
  if (delta > PendingRice()) {
    engine::Log::Error(QStringLiteral("CRITICAL ERROR: pendingRice negative! Force it to zero"));
    wallet.pendingRice = 0;
    return;
  }
  wallet.pendingRice = PendingRice() - delta;
}

// --- gems ---

void KelmoSpawner::RefreshGemText() {
  std::string text = core::LocalizedTextUtil::Postfixed(Gem());
  if (text == wallet.gemText) return;
  wallet.gemText = std::move(text);
  emit gemTextChanged();
}

// Shared by free and paid gems: `balance` refers to the wallet field itself, so the assignment
// below updates it. A zero delta only refreshes the text and leaves the icon's scale alone.
void KelmoSpawner::AddGem(core::QelUInt128& balance, core::UInt128 delta, online::KelmoLogEntry::Type overflowLog) {
  if (delta == 0) {
    RefreshGemText();
    return;
  }
  const core::UInt128 held = balance;
  // Testing the room left avoids an addition that could wrap. When the balance is 5 short of the
  // maximum, a delta of 10 is logged in full, and the balance then gains 5 and stops.
  if (delta > core::UInt128::MaxValue() - held) LogAmount(overflowLog, 0, delta);
  balance = SaturatingAdd(held, delta);
  if (gemScaler) gemScaler->SetScale(wallet.gemScaleValue);
  RefreshGemText();
}

void KelmoSpawner::AddFreeGem(core::UInt128 delta) {
  AddGem(wallet.freeGem, delta, LogType::GemAddOverflowFreeGem);
}

void KelmoSpawner::AddPaidGem(core::UInt128 delta) {
  AddGem(wallet.paidGem, delta, LogType::GemAddOverflowPaidGem);
}

void KelmoSpawner::SubtractGem(core::UInt128 delta) {
  if (delta == 0) {
    RefreshGemText();
    return;
  }
  // Free gems are spent before paid ones. With 30 free and 40 paid, taking 50 gives a rest of 20,
  // so free drops to 0 and paid to 20.
  const core::UInt128 free = FreeGem();
  if (free >= delta) {
    wallet.freeGem = free - delta;
  } else {
    const core::UInt128 rest = delta - free;
    // Checked before either balance is written, so a throw leaves both free and paid gems
    // untouched.
    if (PaidGem() < rest) throw std::out_of_range("SubtractGem: more than the gems held");
    wallet.freeGem = 0;
    wallet.paidGem = PaidGem() - rest;
  }
  if (gemScaler) gemScaler->SetScale(wallet.gemScaleValue);
  RefreshGemText();
}

void KelmoSpawner::SetGemZero() {
  wallet.freeGem = 0;
  wallet.paidGem = 0;
  RefreshGemText();
}

void KelmoSpawner::AddPendingFreeGem(core::UInt128 delta) {
  if (delta == 0) return;
  wallet.pendingFreeGem = SaturatingAdd(PendingFreeGem(), delta);
}

void KelmoSpawner::ApplyPendingFreeGem() {
  const core::UInt128 pending = PendingFreeGem();
  wallet.freeGem = SaturatingAdd(FreeGem(), pending);
  LogAmount(LogType::GemAddPending, 0, pending);
  wallet.pendingFreeGem = 0;
}

void KelmoSpawner::SubtractPendingFreeGem(core::UInt128 delta) {
  if (delta == 0) return;
  if (delta > PendingFreeGem()) {
    engine::Log::Error(QStringLiteral("CRITICAL ERROR: pendingFreeGem negative! Force it to zero"));
    wallet.pendingFreeGem = 0;
    return;
  }
  wallet.pendingFreeGem = PendingFreeGem() - delta;
}

// --- flights to the counters ---

namespace {
// How quickly a flying icon closes in on its counter.
constexpr float kFlightSmoothTimeSec = 0.2f;
// A flight lands once within this share of the counter icon's width.
constexpr double kFlightArrivalShareOfIconWidth = 0.25;
}  // namespace

// Runs as a coroutine that moves the clone one step a frame and calls `credit` at most once. The
// QPointers turn null when their item is destroyed, so both are tested again after each wait.
// `credit` is taken by value so that it lives on in the coroutine between frames.
engine::Routine KelmoSpawner::FlyToCounter(QPointer<QQuickItem> clone, QPointer<QQuickItem> counterIcon,
                                           std::function<void()> credit) {
  // Without a counter to fly to there is nothing to wait for: the reward is credited at once.
  if (!clone || !counterIcon) {
    credit();
    if (clone) engine::Destroy(clone.data());
    co_return;
  }
  const double arrivalDistance = BoardSpace::WorldWidth(counterIcon) * kFlightArrivalShareOfIconWidth;
  // Kept outside the loop so that the speed carries over from one frame to the next; a fresh zero
  // each time would make the icon start from rest again.
  QVector3D velocity;
  co_await engine::EndOfFrame();
  for (;;) {
    if (!clone) co_return;  // the amount stays pending; the save keeps it and the next load credits it
    // Losing only the counter ends the flight early but still pays the reward.
    if (!counterIcon) break;
    const QPointF target = BoardSpace::WorldCentre(counterIcon);
    const QPointF from = BoardSpace::WorldCentre(clone);
    const QVector3D next = SmoothDamp(QVector3D(from), QVector3D(target), velocity, kFlightSmoothTimeSec,
                                      static_cast<float>(engine::Time::deltaTime));
    BoardSpace::SetWorldCentre(clone, next.toPointF());
    if ((QVector3D(target) - next).length() < arrivalDistance) break;
    co_await engine::EndOfFrame();
  }
  credit();
  if (clone) engine::Destroy(clone.data());
}

// The reward must already be in pendingRice: landing adds it to the balance and takes the same
// amount off pending. If it was never added there, SubtractPendingRice could log its error and
// clear a smaller sum that belongs to other rewards.
void KelmoSpawner::IncreaseRiceAnimated(core::UInt128 rewardRice, QQuickItem* clonedGameObject,
                                        online::KelmoLogEntry::Type logType, int logArg1) {
  StartRoutine(FlyToCounter(clonedGameObject, riceImage, [this, rewardRice, logType, logArg1] {
    AddRiceSafe(rewardRice);
    SubtractPendingRice(rewardRice);
    LogAmount(logType, logArg1, rewardRice);
  }));
}

void KelmoSpawner::IncreaseGemAnimated(int64_t rewardGem, QQuickItem* clonedGameObject,
                                       online::KelmoLogEntry::Type logType, int logArg1) {
  // A negative reward is a caller's mistake; it credits nothing rather than wrapping to a fortune.
  const core::UInt128 amount(static_cast<uint64_t>(std::max<int64_t>(rewardGem, 0)));
  StartRoutine(FlyToCounter(clonedGameObject, gemImage, [this, amount, logType, logArg1] {
    AddFreeGem(amount);
    SubtractPendingFreeGem(amount);
    LogAmount(logType, logArg1, amount);
  }));
}

// --- income ---

core::UInt128 KelmoSpawner::CalculateTotalKelmoCountAsLevel1ExcludingMergeDisabledKelmo() {
  core::UInt128 total;
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    if (GetSkipAutoMerger(level) || GetSkipManualMerge(level)) continue;
    const core::UInt128 count(static_cast<uint64_t>(GetKelmoListByLevel(level).Count()));
    // Weights the item count by the level's entry: five items at a level whose entry is 4 add 20.
    total = SaturatingAdd(total, SaturatingMultiply(count, wallet.kelmoRiceGatheringListByLevel[level - 1]));
  }
  return total;
}

// --- per-level records; levels without a slot have no record ---

void KelmoSpawner::UpdateKelmoAge(int kelmoLevel, int age) {
  const int index = ArrayIndex(kelmoLevel);
  if (index < 0) return;
  int32_t& maxAge = wallet.kelmoMaxAge[index];
  // The record only rises: with 40 stored, an age of 35 leaves 40. An open popup for this level is
  // told to update either way.
  if (age > maxAge) maxAge = age;
  INewKelmoPopup* popup = NewKelmoPopup();
  if (popup && popup->IsOpen() && popup->Level() == kelmoLevel) popup->UpdateMaxAge();
}

int KelmoSpawner::GetKelmoMaxAge(int kelmoLevel) {
  const int index = ArrayIndex(kelmoLevel);
  return index < 0 ? 0 : wallet.kelmoMaxAge[index];
}

void KelmoSpawner::UpgradeKelmo(int kelmoLevel) {
  // Upgrades are capped at the item's own level: level 3 goes from 0 up to 3 and stays there. The
  // bonus income depends on these counts, so it is recalculated right after the write.
  const int count = std::min(kelmoLevel, GetKelmoUpgradeCount(kelmoLevel) + 1);
  wallet.kelmoUpgradeCount[core::QelInt(kelmoLevel)] = core::QelInt(count);
  UpdateBonusRiceGatheringAmountPerSec();
}

int KelmoSpawner::GetKelmoUpgradeCount(int kelmoLevel) {
  // Looked up with find because operator[] would insert an entry for a level that was never
  // upgraded.
  auto it = wallet.kelmoUpgradeCount.find(core::QelInt(kelmoLevel));
  return it == wallet.kelmoUpgradeCount.end() ? 0 : it->second.ToInt();
}

bool KelmoSpawner::CanKelmoUpgrade(int kelmoLevel) {
  return GetKelmoUpgradeRemainCount(kelmoLevel) > 0;
}

int KelmoSpawner::GetKelmoUpgradeRemainCount(int kelmoLevel) {
  return kelmoLevel - GetKelmoUpgradeCount(kelmoLevel);
}

}  // namespace board
