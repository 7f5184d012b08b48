#pragma once

#include <functional>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>

#include "board/features/IFeverManager.h"
#include "board/features/INetworkTime.h"
#include "board/features/IWhacACatMinigame.h"
#include "board/hub/InterfaceRef.h"
#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/WeakList.h"
#include "shell/message/ModalBannerPopup.h"
#include "shell/popup/Subcanvas.h"

namespace automation {

// The board's fever: a lottery every ten seconds (or a fever video) starts ten seconds of tapping
// anywhere, each tap worth three seconds of income, framed by a 3-2-1 countdown and an end banner, and
// paid again in a reward dialog that keeps the best fever on record. Other features ask its phase
// through board::IFeverManager; the scene's overlay binds to the properties below.
class FeverManager : public engine::Component, public board::IFeverManager {
  Q_OBJECT
  // --- scene wiring ---
  Q_PROPERTY(shell::ModalBannerPopup* modalBannerPopup MEMBER modalBannerPopup)
  // The overlay opened while tapping: border, confetti and the tap counter.
  Q_PROPERTY(shell::Subcanvas* feverGroup MEMBER feverGroup)
  // Shown while a fever waits for the board to be free.
  Q_PROPERTY(QQuickItem* feverAlert MEMBER feverAlert)
  // The main interface, whose interactable flag the reward dialog's claim restores.
  Q_PROPERTY(shell::CanvasGroup* mainCanvasGroup MEMBER mainCanvasGroup)
  Q_PROPERTY(QQmlListProperty<shell::CanvasGroup> preventInputCanvasGroupList READ PreventInputList)
  Q_PROPERTY(QQmlListProperty<shell::CanvasGroup> alphaZeroCanvasGroupList READ AlphaZeroList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> graphicRaycasterList READ RaycasterList)
  Q_PROPERTY(QObject* networkTime READ NetworkTimeObject WRITE SetNetworkTimeObject)
  // The whack-a-cat game of the scene: no fever starts or waits while its window is open, and a game
  // that starts ends the tapping early.
  Q_PROPERTY(QObject* whacACatMinigame READ WhacACatMinigameObject WRITE SetWhacACatMinigameObject)
  // The rice picture that flies from the reward dialog to the rice counter.
  Q_PROPERTY(QQmlComponent* rewardRicePrefab MEMBER rewardRicePrefab)
  Q_PROPERTY(int feverDurationMsec MEMBER feverDurationMsec)
  Q_PROPERTY(int feverProb MEMBER feverProb)
  // --- what the overlay shows ---
  Q_PROPERTY(int phase READ PhaseValue NOTIFY phaseChanged)
  Q_PROPERTY(bool inFever READ IsInFever NOTIFY phaseChanged)
  // The countdown step now shown (3, 2, 1), 0 outside the countdown.
  Q_PROPERTY(int countdown READ Countdown NOTIFY countdownChanged)
  // Both decay to 0 within a fraction of a second after each tap.
  Q_PROPERTY(double flash READ Flash NOTIFY flashChanged)
  Q_PROPERTY(double eventFlash READ EventFlash NOTIFY flashChanged)
  Q_PROPERTY(int touchCount READ TouchCount NOTIFY tapped)
  Q_PROPERTY(QString feverRiceIncomeText READ FeverRiceIncomeText NOTIFY tapped)
  // Share of the tapping time left, 1 down to 0.
  Q_PROPERTY(double remainingShare READ RemainingShare NOTIFY remainingChanged)
  Q_PROPERTY(int eventRatio READ EventFeverRiceRateRatio NOTIFY phaseChanged)

 public:
  static constexpr int kLotteryIntervalSec = 10;
  static constexpr int kLotteryOutOf = 10'000;
  static constexpr double kPendingCheckSec = 0.5;
  static constexpr double kCountdownShowSec = 0.8;
  static constexpr double kCountdownGapSec = 0.2;
  static constexpr double kStartBannerSec = 0.8;
  static constexpr double kEndBannerSec = 3;
  static constexpr double kFastEndBannerSec = 1;
  static constexpr int kAutoClaimSec = 5;
  static constexpr float kFlashSmoothTimeSec = 0.02f;
  // The fast-forward button is a perk of this costume.
  static constexpr int kFastforwardCostumeId = 74;
  // Whether the first-anniversary costume's fever bonus applies; off when unset. The current events set it.
  static inline std::function<bool()> FeverRiceIncomeBonusEnabled;

  explicit FeverManager(QObject* parent = nullptr);
  ~FeverManager() override;

  QPointer<shell::ModalBannerPopup> modalBannerPopup;
  QPointer<shell::Subcanvas> feverGroup;
  QPointer<QQuickItem> feverAlert;
  QPointer<shell::CanvasGroup> mainCanvasGroup;
  shell::WeakList<shell::CanvasGroup> preventInputCanvasGroupList;
  shell::WeakList<shell::CanvasGroup> alphaZeroCanvasGroupList;
  shell::WeakList<QQuickItem> graphicRaycasterList;
  board::InterfaceRef<board::INetworkTime> networkTime;
  board::InterfaceRef<board::IWhacACatMinigame> whacACatMinigame;
  QPointer<QQmlComponent> rewardRicePrefab;
  int feverDurationMsec = 10'000;
  int feverProb = 200;

  // --- board::IFeverManager ---
  board::FeverPhase Phase() const override { return phase_; }
  int FeverDurationMsec() const override { return feverDurationMsec; }
  void DisabledUIStateForFever() override;

  // --- the live event's multiplier ---
  // 1 unless the trusted clock lies inside the window; inside it the stored ratio, or 1 below 2.
  int EventFeverRiceRateRatio() const;
  void SetEventFeverRiceRateRatio(int ratio) { eventFeverRiceRateRatio_ = ratio; }
  core::DateTime EventFeverRiceRateRatioBegin() const { return eventBegin_; }
  void SetEventFeverRiceRateRatioBegin(core::DateTime t) { eventBegin_ = t; }
  core::DateTime EventFeverRiceRateRatioEnd() const { return eventEnd_; }
  void SetEventFeverRiceRateRatioEnd(core::DateTime t) { eventEnd_ = t; }

  // --- starting and ending ---
  // A fever video's reward: the next lottery wait ends at once and the reward is at least the best.
  Q_INVOKABLE void RaiseImmediateFeverByRewardVideo() override;
  // Ends any phase at once, without reward, and starts the lottery's wait again.
  Q_INVOKABLE void AbortFever() override;
  Q_INVOKABLE void StartFever();
  Q_INVOKABLE void StartFeverAndStop();
  Q_INVOKABLE void StopFever();
  // One tap of the fever; the automatic tapper items pass true.
  void GatherRiceWithAnimAllOnFever(bool automaticTouch) override;
  // Costume 74 adds the fast-forward button to video fevers.
  static bool FeverTimeFastforwardEnabled();

  bool GuaranteeMaxFeverRiceIncome() const { return guaranteeMaxFeverRiceIncome_; }
  core::UInt128 FeverRiceIncome() const { return feverRiceIncome_; }
  core::UInt128 EventFeverRiceIncome() const { return eventFeverRiceIncome_; }
  int AutomaticTouchCount() const { return automaticTouchCount_; }
  int PhaseValue() const { return static_cast<int>(phase_); }
  int Countdown() const { return countdown_; }
  double Flash() const { return flash_; }
  double EventFlash() const { return eventFlash_; }
  int TouchCount() const { return touchCount_; }
  QString FeverRiceIncomeText() const;
  double RemainingShare() const { return remainingShare_; }

 signals:
  void phaseChanged();
  void countdownChanged();
  void flashChanged();
  // After every tap, manual or automatic.
  void tapped(bool automaticTouch);
  // A player's tap, where it landed in the window.
  void tappedAt(double x, double y);
  void remainingChanged();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine LotteryCoro();
  engine::Routine StartFeverAndStopCoro();
  engine::Routine StartFeverCoro();
  engine::Routine StopFeverCoro();
  bool LotteryWaitEnded();
  bool CanPendOrStartNewFever() const;
  void SetPhase(board::FeverPhase phase);
  void SetCountdown(int n);
  void SetFlash(double flash, double eventFlash);
  void SetRemainingShare(double share);
  void SetUiShown(bool shown);
  void VibrateOnFever();
  void WrapUpFever();
  void OnFeverTimeCancel();
  void OnFeverTimeFastforward();
  void ShowRewardPopup(bool oldInteractable, bool fastforward);
  void ClaimReward(bool oldInteractable);
  QString CountdownTitle(int n) const;

  QObject* NetworkTimeObject() const { return networkTime.Object(); }
  void SetNetworkTimeObject(QObject* object) { networkTime.Set(object, "networkTime"); }
  QObject* WhacACatMinigameObject() const { return whacACatMinigame.Object(); }
  void SetWhacACatMinigameObject(QObject* object) { whacACatMinigame.Set(object, "whacACatMinigame"); }
  QQmlListProperty<shell::CanvasGroup> PreventInputList() { return preventInputCanvasGroupList.Property(this); }
  QQmlListProperty<shell::CanvasGroup> AlphaZeroList() { return alphaZeroCanvasGroupList.Property(this); }
  QQmlListProperty<QQuickItem> RaycasterList() { return graphicRaycasterList.Property(this); }

  board::FeverPhase phase_ = board::FeverPhase::NoFever;
  bool immediateFever_ = false;
  bool guaranteeMaxFeverRiceIncome_ = false;
  int eventFeverRiceRateRatio_ = 1;
  core::DateTime eventBegin_ = core::DateTime::MinValue();
  core::DateTime eventEnd_ = core::DateTime::MinValue();
  int automaticTouchCount_ = 0;
  int touchCount_ = 0;
  core::UInt128 feverRiceIncome_;
  core::UInt128 eventFeverRiceIncome_;
  double flash_ = 0;
  double eventFlash_ = 0;
  float flashVelocity_ = 0;
  int countdown_ = 0;
  double remainingShare_ = 0;
  double tappingStartTime_ = 0;
  double lotteryWaitStartTime_ = 0;
  engine::RoutineId lotteryRoutine_{};
};

}  // namespace automation
