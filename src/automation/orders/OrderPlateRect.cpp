/*
 * Runs the order area as a small state machine driven by two routines. The lottery rolls once a
 * second and posts an order through StartNewOrder and LoadOrder, which builds the plates and
 * starts the countdown. CheckAllLoaded either pays through Pay or adds time; payment, timeout and
 * termination all pass through ClearOrder, which only starts the exit. Plates and order data stay
 * until OnExitAnimFinished removes them. The fulfilled flag decides what becomes of loaded items,
 * so it must keep its value until the old plates are gone.
 */
#include "automation/orders/OrderPlateRect.h"

#include <algorithm>
#include <limits>

#include "automation/orders/OrderRules.h"
#include "board/achievements/AchievementRecord5.h"
#include "board/features/IFeverManager.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "board/placement/BoardSpace.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "online/playlog/KelmoLogEntry.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"

namespace automation {

namespace {

constexpr const char* kFastFulfilledText = "\\빠르게 주문된 켈모을 완성시켰습니다! {0}배 보상!";
constexpr const char* kFulfilledText = "\\주문된 켈모을 완성시켰습니다!";

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

void ShowToast(const std::string& text) {
  shell::Toast(QString::fromStdString(text));
}

}  // namespace

// --- life cycle ---

void OrderPlateRect::Awake() {
  // Whatever the scene was laid out with, the area starts idle.
  ClearOrder();
  // The exiting flag starts out true, so this call passes the guard in OnExitAnimFinished and
  // clears plates that the scene was laid out with.
  OnExitAnimFinished();
}

void OrderPlateRect::Start() {
  StartRoutine(Lottery());
}

engine::Routine OrderPlateRect::Lottery() {
  // Without a hub at the start, or on a later pass, the lottery ends for good instead of waiting
  // for one.
  if (!Hub()) co_return;
  for (;;) {
    board::IKelmoSpawner* hub = Hub();
    if (!hub) co_return;
    const OrderRules::LotteryGate gate{
        .showing = Showing(),
        .noFever = board::IFeverManager::CurrentPhase() == board::FeverPhase::NoFever,
        .lastKelmoLevel = hub->LastKelmoLevel(),
        .disableKelmoOrder = hub->DisableKelmoOrder(),
        .whacACatOpen = whacACatMinigame && whacACatMinigame->IsOpen(),
    };
    // The die is cast only when nothing else holds the order back.
    if (OrderRules::LotteryMayDraw(gate) && core::KelmoRandom::Range(0, OrderRules::kLotteryOdds) == 0) {
      // Missing tables give an empty candidate list, so the won draw is dropped and the lottery
      // carries on a second later.
      const auto& tables = core::Data::DataSet;
      const auto rows = tables && tables->OrderData ? OrderRules::Candidates(*tables->OrderData, gate.lastKelmoLevel)
                                                    : std::vector<const core::OrderData2*>{};
      if (!rows.empty()) {
        const core::OrderData2 row = *rows[core::KelmoRandom::Range(0, static_cast<int32_t>(rows.size()))];
        StartNewOrder(row, {}, {});
      }
    }
    co_await engine::Seconds(1);
  }
}

// --- starting and restoring ---

void OrderPlateRect::StartNewOrder(const core::OrderData2& order, Callback inOnFulfilled, Callback inOnTimeout) {
  shell::Sound::PlayDingaling();
  // Both callbacks are replaced even when empty, so a lottery order does not inherit those of an
  // earlier order.
  onFulfilled = std::move(inOnFulfilled);
  onTimeout = std::move(inOnTimeout);
  LoadOrder(order, nullptr, order.timeLimitSec.ToInt());
}

void OrderPlateRect::LoadOrder(const core::OrderData2& order, const std::vector<bool>* loaded, int remainSec) {
  // Checked before anything is touched, so a row without levels leaves the current order's plates
  // and countdown as they were.
  if (!order.level) {
    engine::Log::Error(QStringLiteral("orderData.level null"));
    return;
  }
  // From here on OnExitAnimFinished ignores a report from the previous order's exit animation.
  SetExiting(false);
  // The plates of an earlier order go first, judged by how that order ended: items of a fulfilled one
  // were paid for and are used up, those of an unfinished one return to the board.
  DestroyAllPlates();
  // Reset only after DestroyAllPlates, which reads the flag to choose between using up the old
  // items and returning them.
  fulfilled = false;
  // One countdown at a time, or a quick new order would lose two seconds a second.
  StopRoutine(countdown);
  countdown = {};

  orderData = order;
  if (orderInfo) {
    orderInfo->Open();
    orderInfo->blink = order.blink;
    emit orderInfo->blinkChanged();
  }
  SetRunning(true);
  // A negative reward is raised to 0 before the unsigned cast, which would otherwise turn it into
  // a huge number.
  rewardText = QString::fromStdString(
      core::UInt128(static_cast<uint64_t>(std::max<int64_t>(order.rewardGem.ToLong(), 0))).ToString("n0"));
  // Comes after orderData and rewardText are set: it reads the new time limit for the multiplier,
  // and its textsChanged signal also announces the reward text.
  SetOrderRemainSec(remainSec);

  board::IKelmoSpawner* hub = Hub();
  size_t k = 0;
  for (int level : OrderRules::PlateLevels(order)) {
    QQuickItem* item =
        orderPlateGroup && orderPlatePrefab ? engine::Instantiate(orderPlatePrefab, orderPlateGroup) : nullptr;
    OrderPlate* plate = item ? item->findChild<OrderPlate*>() : nullptr;
    if (!plate) {
      engine::Log::Error(QStringLiteral("The order plate template holds no order plate"));
      // The instance already sits in the group, so it is removed rather than left there as an item
      // without a plate.
      if (item) engine::Destroy(item);
      continue;
    }
    plate->SetKelmoLevel(level);
    plates.emplace_back(plate);
    // The loader counts only the items it puts on the board; an item on a restored plate counts too.
    if (loaded && loaded->size() == OrderRules::PlateLevels(order).size() && (*loaded)[k]) {
      plate->UpdateLoadState(true);
      if (hub) hub->SetSpawnCount(hub->SpawnCount() + 1);
    }
    ++k;
  }
  emit stateChanged();
  countdown = StartRoutine(Countdown());
}

engine::Routine OrderPlateRect::Countdown() {
  for (bool first = true;; first = false) {
    // The first pass subtracts nothing, so the starting time is shown for a full second. An order
    // of 2 seconds goes 2, 1, 0 and ends on the third pass.
    if (!first) SetOrderRemainSec(orderRemainSec - 1);
    if (orderRemainSec <= 0) {
      const bool timedOut = !fulfilled;
      // Copied because the callback may post a new order, which assigns onTimeout while the old
      // function is still running.
      Callback timeout = onTimeout;
      ClearOrder();
      // Last, so that a caller posting its next order here does not see it cleared.
      if (timedOut && timeout) timeout();
      co_return;
    }
    // Pay has already begun the exit, so this pass mainly stops the countdown; with fulfilled set,
    // ClearOrder unloads nothing and its setters find their values unchanged.
    if (fulfilled) {
      ClearOrder();
      co_return;
    }
    co_await engine::Seconds(1);
  }
}

// --- loading plates and paying ---

std::vector<board::IOrderPlate*> OrderPlateRect::OrderPlateList() const {
  std::vector<board::IOrderPlate*> list;
  for (const QPointer<OrderPlate>& plate : plates) {
    if (plate) list.push_back(plate);
  }
  return list;
}

std::vector<bool> OrderPlateRect::LoadedList() const {
  std::vector<bool> list;
  // Skips vanished plates just as OrderPlateList does, so the two lists match index by index.
  for (const QPointer<OrderPlate>& plate : plates) {
    if (plate) list.push_back(plate->Loaded());
  }
  return list;
}

void OrderPlateRect::CheckAllLoaded() {
  // A plate that no longer exists does not hold the order back.
  const bool allLoaded =
      std::ranges::all_of(plates, [](const QPointer<OrderPlate>& plate) { return !plate || plate->Loaded(); });
  // The reward must be above 0 here, which also keeps the unsigned cast in Pay from wrapping.
  if (orderData && orderData->rewardGem.ToLong() > 0 && orderRemainSec > 0 && allLoaded) {
    Pay();
    return;
  }
  // The bonus can bring an order back into its fast half: with a limit of 60 and 25 seconds left
  // it is not fast, but at 35 it is again.
  SetOrderRemainSec(orderRemainSec + OrderRules::kLoadBonusSec);
}

// Needs orderData to be set, which CheckAllLoaded checks before calling.
void OrderPlateRect::Pay() {
  board::IKelmoSpawner* hub = Hub();
  const int64_t reward = orderData->rewardGem.ToLong();
  const core::UInt128 amount(static_cast<uint64_t>(reward));
  // Read before the count goes up below, so the log entries carry the number of orders fulfilled
  // before this one.
  const int logArg = AchievementOrderFulfillCount();
  if (OrderRules::IsFastCompletion(orderData->timeLimitSec.ToInt(), orderRemainSec)) {
    // Each flight carries the whole reward: a reward of 5 with a multiplier of 6 makes six flights
    // and adds 30 in all.
    const int64_t count = GetRewardGemMultiplier();
    for (int64_t i = 0; i < count; ++i) {
      // The first flight starts on the reward icon and the others around it. The result may be
      // null when the prefab or the parent is missing; the reward is still handed to the hub.
      QQuickItem* gem = LaunchRewardGem(i > 0);
      if (hub) {
        hub->AddPendingFreeGem(amount);
        hub->IncreaseGemAnimated(reward, gem, online::KelmoLogEntry::Type::GemAddOrderFast, logArg);
      } else if (gem) {
        engine::Destroy(gem);
      }
    }
    ShowToast(core::LocalizedTextUtil::Localized(kFastFulfilledText, {count}));
  } else {
    QQuickItem* gem = LaunchRewardGem(false);
    if (hub) {
      hub->AddPendingFreeGem(amount);
      hub->IncreaseGemAnimated(reward, gem, online::KelmoLogEntry::Type::GemAddOrder, logArg);
    } else if (gem) {
      engine::Destroy(gem);
    }
    ShowToast(core::LocalizedTextUtil::Localized(kFulfilledText));
  }
  shell::Sound::PlayTadaG();
  // Must precede ClearOrder, which would otherwise unload the items that were just paid for.
  fulfilled = true;
  // Copied for the same reason as in Countdown: the callback may replace onFulfilled while it
  // runs.
  Callback fulfilledCallback = onFulfilled;
  ClearOrder();
  if (hub) {
    if (const auto gathered = hub->AchievementGathered()) {
      gathered->SetOrderFulfillCount(board::SaturatingAdd(gathered->OrderFulfillCount(), core::UInt128(1)));
    }
  }
  // Last, so that a caller posting its next order here finds this one already used up.
  if (fulfilledCallback) fulfilledCallback();
}

QQuickItem* OrderPlateRect::LaunchRewardGem(bool scatter) {
  board::IKelmoSpawner* hub = Hub();
  QQuickItem* parent = hub ? hub->AnimatedIncrementParent() : nullptr;
  if (!rewardGemPrefab || !parent) return nullptr;
  QQuickItem* gem = engine::Instantiate(rewardGemPrefab, parent);
  if (!gem) return nullptr;
  // Without a reward icon the flight starts from the point (0, 0).
  QPointF at = rewardGemImage ? board::BoardSpace::WorldCentre(rewardGemImage) : QPointF();
  if (scatter) {
    // The offset lies within a circle of radius kFlightScatter; an offset of (0, 1) moves the
    // start by (0, -50).
    const core::Vector2 offset = core::KelmoRandom::InsideUnitCircle();
    // Board y points up, the window's down.
    at += QPointF(offset.x * OrderRules::kFlightScatter, -offset.y * OrderRules::kFlightScatter);
  }
  board::BoardSpace::SetWorldCentre(gem, at);
  return gem;
}

int64_t OrderPlateRect::GetRewardGemMultiplier() {
  const board::IKelmoSpawner* hub = Hub();
  // With no hub the upgrade counts as 1 and the level as 0, which gives 2.
  if (!hub) return OrderRules::RewardGemMultiplier(1, 0);
  return OrderRules::RewardGemMultiplier(hub->KelmoOrderRewardGemMultiplier().ToLong(), hub->LastKelmoLevel());
}

int OrderPlateRect::AchievementOrderFulfillCount() {
  const board::IKelmoSpawner* hub = Hub();
  const auto gathered = hub ? hub->AchievementGathered() : nullptr;
  if (!gathered) return 0;
  const core::UInt128 most(static_cast<uint64_t>(std::numeric_limits<int32_t>::max()));
  const core::UInt128 count = gathered->OrderFulfillCount();
  // The cap is applied before narrowing, so a huge count becomes the largest int instead of losing
  // its upper bits.
  return static_cast<int>((count > most ? most : count).s0);
}

// --- ending ---

void OrderPlateRect::TerminateOrder() {
  // Also ends the countdown: its next pass finds no time left and, for an unfulfilled order, calls
  // onTimeout as an ordinary timeout does.
  SetOrderRemainSec(0);
  ClearOrder();
}

// Begins the exit but keeps orderData and the plates, so that the animation still has something to
// show.
void OrderPlateRect::ClearOrder() {
  if (!fulfilled) UnloadAllPlates();
  SetExiting(true);
  SetRunning(false);
}

void OrderPlateRect::OnExitAnimFinished() {
  // A late report from an exit that a new order interrupted leaves the new plates alone.
  if (!exiting) return;
  // Runs while fulfilled still describes the order that is leaving.
  DestroyAllPlates();
  if (orderInfo) orderInfo->Close();
  orderData.reset();
  SetRunning(false);
  // Called after the order is reset, which hides the multiplier.
  UpdateOrderRemainSecText();
  emit stateChanged();
}

void OrderPlateRect::UnloadAllPlates() {
  // Gathered first because Unload takes the total as well as the position. With the first and
  // third of three plates loaded, the calls are (0, 2) and (1, 2).
  std::vector<OrderPlate*> loaded;
  for (OrderPlate* plate : PlatesInGroup()) {
    if (plate->Loaded()) loaded.push_back(plate);
  }
  const int n = static_cast<int>(loaded.size());
  for (int i = 0; i < n; ++i)
    loaded[i]->Unload(i, n);
}

void OrderPlateRect::DestroyAllPlates() {
  // Taken from the group and not from the plates member, so plates placed by the scene are
  // included.
  const std::vector<OrderPlate*> inGroup = PlatesInGroup();
  if (fulfilled) {
    if (board::IKelmoSpawner* hub = Hub(); hub && !inGroup.empty()) {
      // Items of a fulfilled order leave the board's count here, one for each plate. Since the
      // plates are detached below, a repeated call finds an empty group and does not subtract them
      // again.
      hub->SetSpawnCount(hub->SpawnCount() - static_cast<int>(inGroup.size()));
    }
  } else {
    UnloadAllPlates();
  }
  for (OrderPlate* plate : inGroup) {
    if (auto* item = qobject_cast<QQuickItem*>(plate->Owner())) {
      // Out of the group at once, gone at the end of the frame.
      item->setParentItem(nullptr);
      engine::Destroy(item);
    }
  }
  plates.clear();
}

std::vector<OrderPlate*> OrderPlateRect::PlatesInGroup() const {
  std::vector<OrderPlate*> list;
  if (!orderPlateGroup) return list;
  for (QQuickItem* child : orderPlateGroup->childItems()) {
    // Takes at most one plate from each child, using the same lookup as LoadOrder.
    if (auto* plate = child->findChild<OrderPlate*>()) list.push_back(plate);
  }
  return list;
}

// --- state and texts ---

void OrderPlateRect::SetRunning(bool value) {
  // Signals are sent only on a real change, so repeated ClearOrder calls do not notify the scene
  // again.
  if (running == value) return;
  running = value;
  emit stateChanged();
}

void OrderPlateRect::SetExiting(bool value) {
  if (exiting == value) return;
  exiting = value;
  emit stateChanged();
}

// Changes to the remaining time go through here so that the texts never lag behind the number.
void OrderPlateRect::SetOrderRemainSec(int sec) {
  orderRemainSec = sec;
  UpdateOrderRemainSecText();
}

void OrderPlateRect::UpdateOrderRemainSecText() {
  remainTimeText = QString::fromStdString(OrderRules::RemainTimeText(orderRemainSec));
  multiplierVisible = orderData && OrderRules::IsFastCompletion(orderData->timeLimitSec.ToInt(), orderRemainSec);
  multiplierText = QStringLiteral("x%1").arg(GetRewardGemMultiplier());
  emit textsChanged();
}

}  // namespace automation
