#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>

#include "automation/orders/OrderInfo.h"
#include "automation/orders/OrderPlate.h"
#include "board/features/IOrderPlateRect.h"
#include "core/tables/OrderData2.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "shell/popup/Subcanvas.h"

namespace automation {

// The order area above the board: now and then it posts an order, a row of plates that each want one
// item, a countdown and a gem reward. Filled in time, the order pays; timed out, its items go back.
//
// Idle (panel closed) -> Running (plates take items) -> Leaving (the exit animation plays, the panel
// still open) -> Idle. The scene plays the enter and exit animations of the plate group as
// `groupState` says, and reports the end of the exit with OnExitAnimFinished.
class OrderPlateRect : public engine::Component, public board::IOrderPlateRect {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* orderPlateGroup MEMBER orderPlateGroup)
  Q_PROPERTY(QQmlComponent* orderPlatePrefab MEMBER orderPlatePrefab)
  Q_PROPERTY(automation::OrderInfo* orderInfo MEMBER orderInfo)
  // The reward's gem icon, and the icon cloned from it for each flight to the gem counter.
  Q_PROPERTY(QQuickItem* rewardGemImage MEMBER rewardGemImage)
  Q_PROPERTY(QQmlComponent* rewardGemPrefab MEMBER rewardGemPrefab)
  // The whack-a-cat overlay of the scene, when it has one; no order starts while it is open.
  Q_PROPERTY(shell::Subcanvas* whacACatMinigame MEMBER whacACatMinigame)
  Q_PROPERTY(bool running READ Running NOTIFY stateChanged)
  Q_PROPERTY(bool showing READ Showing NOTIFY stateChanged)
  // "Enter" while an order runs, "Exit" once it is over.
  Q_PROPERTY(QString groupState READ GroupState NOTIFY stateChanged)
  Q_PROPERTY(QString orderRemainTimeText READ OrderRemainTimeText NOTIFY textsChanged)
  Q_PROPERTY(QString orderRewardText READ OrderRewardText NOTIFY textsChanged)
  Q_PROPERTY(QString rewardGemMultiplierText READ RewardGemMultiplierText NOTIFY textsChanged)
  Q_PROPERTY(bool rewardGemMultiplierVisible READ RewardGemMultiplierVisible NOTIFY textsChanged)

 public:
  using Callback = std::function<void()>;

  using engine::Component::Component;

  // --- the board's view ---
  bool Running() const override { return running; }
  std::vector<board::IOrderPlate*> OrderPlateList() const override;
  void CheckAllLoaded() override;
  bool Showing() const override { return orderInfo && orderInfo->IsOpen(); }
  bool Fulfilled() const override { return fulfilled; }
  std::optional<core::OrderData2> OrderData() const override { return orderData; }
  int OrderRemainSec() const override { return orderRemainSec; }
  std::vector<bool> LoadedList() const override;
  void LoadOrder(const core::OrderData2& order, const std::vector<bool>* loaded, int remainSec) override;
  Q_INVOKABLE void TerminateOrder() override;

  // Posts an order; the contest passes callbacks, the lottery none.
  void StartNewOrder(const core::OrderData2& order, Callback onFulfilled, Callback onTimeout);
  // The exit animation of the plate group has finished: the plates go and the panel closes.
  Q_INVOKABLE void OnExitAnimFinished();
  // The reward multiplier of a fast completion: the upgrade's times the highest level's.
  static int64_t GetRewardGemMultiplier();
  // The gathered achievement count of fulfilled orders as the play log takes it; 0 without a record.
  static int AchievementOrderFulfillCount();

  QString GroupState() const { return exiting ? QStringLiteral("Exit") : QStringLiteral("Enter"); }
  QString OrderRemainTimeText() const { return remainTimeText; }
  QString OrderRewardText() const { return rewardText; }
  QString RewardGemMultiplierText() const { return multiplierText; }
  bool RewardGemMultiplierVisible() const { return multiplierVisible; }

  QPointer<QQuickItem> orderPlateGroup;
  QPointer<QQmlComponent> orderPlatePrefab;
  QPointer<OrderInfo> orderInfo;
  QPointer<QQuickItem> rewardGemImage;
  QPointer<QQmlComponent> rewardGemPrefab;
  QPointer<shell::Subcanvas> whacACatMinigame;

 signals:
  void stateChanged();
  void textsChanged();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Lottery();
  engine::Routine Countdown();
  void SetOrderRemainSec(int sec);
  void UpdateOrderRemainSecText();
  void Pay();
  QQuickItem* LaunchRewardGem(bool scatter);
  void ClearOrder();
  void UnloadAllPlates();
  void DestroyAllPlates();
  void SetRunning(bool value);
  void SetExiting(bool value);
  // The plates under the group, in child order.
  std::vector<OrderPlate*> PlatesInGroup() const;

  std::optional<core::OrderData2> orderData;
  int orderRemainSec = 0;
  bool fulfilled = false;
  bool running = false;
  bool exiting = true;
  std::vector<QPointer<OrderPlate>> plates;
  Callback onFulfilled;
  Callback onTimeout;
  engine::RoutineId countdown;
  QString remainTimeText;
  QString rewardText;
  QString multiplierText;
  bool multiplierVisible = false;
};

}  // namespace automation
