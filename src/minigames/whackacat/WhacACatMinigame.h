#pragma once

#include <optional>
#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>

#include "board/features/IWhacACatMinigame.h"
#include "core/numbers/UInt128.h"
#include "core/tables/WhacACatStageData.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "minigames/whackacat/WhacACatShake.h"
#include "minigames/whackacat/WhacACatStagePopup.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/message/ModalBannerPopup.h"
#include "shell/popup/Subcanvas.h"

namespace minigames {

class WhacACatHole;

// The whack-a-cat game: a window over the board in which cats pop out of a grid of holes. The player
// picks a stage in the stage popup and pays its fee in gems, then has the stage's time to tap cats
// while they are hittable: a hit scores a point, a tap on anything else costs one. When the time is
// up the remaining cats still come ("BONUS TIME"), and the final score pays rice that grows with the
// highest item level. Sit it beside the window's Subcanvas, whose messages it answers.
class WhacACatMinigame : public engine::Component, public board::IWhacACatMinigame {
  Q_OBJECT
  // --- scene wiring ---
  // The board's interface: it stops taking touches while the window is open.
  Q_PROPERTY(shell::CanvasGroup* mainCanvasGroup MEMBER mainCanvasGroup)
  // Shown where every touch lands, for two seconds.
  Q_PROPERTY(QQmlComponent* touchEffectPrefab MEMBER touchEffectPrefab)
  // The layer of touch effects and puffs.
  Q_PROPERTY(QQuickItem* poofGroup MEMBER poofGroup)
  // The grid of holes: its children are the holes, in order; the stage sets its columns and scale.
  Q_PROPERTY(QQuickItem* holeGridLayoutGroup MEMBER holeGridLayoutGroup)
  Q_PROPERTY(minigames::WhacACatShake* shake MEMBER shake)
  Q_PROPERTY(double shakeDuration MEMBER shakeDuration)
  Q_PROPERTY(shell::ModalBannerPopup* modalBannerPopup MEMBER modalBannerPopup)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(shell::Subcanvas* stagePopupSubcanvas MEMBER stagePopupSubcanvas)
  Q_PROPERTY(minigames::WhacACatStagePopup* stagePopup MEMBER stagePopup)
  // The rice picture that flies from the result dialog to the rice counter.
  Q_PROPERTY(QQmlComponent* rewardRicePrefab MEMBER rewardRicePrefab)
  // --- what the window shows ---
  Q_PROPERTY(QString scoreText READ ScoreText NOTIFY scoreChanged)
  Q_PROPERTY(QString missText READ MissText NOTIFY scoreChanged)
  Q_PROPERTY(QString runawayCountText READ RunawayCountText NOTIFY scoreChanged)
  Q_PROPERTY(QString remainTimeText READ RemainTimeText NOTIFY remainTimeChanged)
  Q_PROPERTY(QString stageTitle READ StageTitle NOTIFY stageChanged)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY playingChanged)

 public:
  using engine::Component::Component;

  static inline engine::Published<WhacACatMinigame> Instance;

  static constexpr const char* kStartQuestion =
      "\\고양이 미니게임을 시작합니다.\\n플레이 시간은 {0}초이며, 입장료는 와사비 보석 "
      "{1:n0}개입니다.\\n시작하시겠습니까?";
  static constexpr const char* kStopQuestion =
      "\\고양이 미니게임을 중단합니다.\\n주의: 중단하면 입장료는 되돌려 받을 수 없습니다.\\n중단하시겠습니까?";
  static constexpr const char* kResultMessage =
      "\\고양이 미니게임 종료!!!\\n{0}점 획득, {1}점 감점으로 최종 점수는 {2}점입니다.\\n확인을 눌러 에너지 {3:n0}개를 "
      "받으세요!";
  static constexpr const char* kShortOfGems = "\\와사비 보석이 부족합니다.";
  static constexpr const char* kMissWarning = "\\주의: 고양이를 터치하지 못하면 감점됩니다.";
  static constexpr const char* kEndBanner = "\\미니게임 종료";
  static constexpr float kEndBannerSec = 2;
  static constexpr double kTouchEffectSec = 2;

  QPointer<shell::CanvasGroup> mainCanvasGroup;
  QPointer<QQmlComponent> touchEffectPrefab;
  QPointer<QQuickItem> poofGroup;
  QPointer<QQuickItem> holeGridLayoutGroup;
  QPointer<WhacACatShake> shake;
  double shakeDuration = 0.3;
  QPointer<shell::ModalBannerPopup> modalBannerPopup;
  QPointer<shell::Subcanvas> subcanvas;
  QPointer<shell::Subcanvas> stagePopupSubcanvas;
  QPointer<WhacACatStagePopup> stagePopup;
  QPointer<QQmlComponent> rewardRicePrefab;

  // --- entering and leaving ---
  // The board's button: opens the stage popup.
  Q_INVOKABLE void OpenStartPopup();
  // Asks to start a stage, for its fee.
  void OpenStartConfirmPopup(const core::WhacACatStageData& stage);
  // The window's close button and its back key: leaves, asking first while a game runs.
  Q_INVOKABLE void CloseWindow();
  // The window's own notifications.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup();
  Q_INVOKABLE void ExecuteClosePopupDefaultAction() { CloseWindow(); }

  // --- touches ---
  // A press on the window at a scene point.
  Q_INVOKABLE void OnPointerDown(double sceneX, double sceneY);
  // Whether a hittable cat was under the point.
  bool ProcessPointerDownPosition(QPointF scenePoint);

  // --- the figures' reports ---
  // One cat's window ended, by a hit or (`runaway`) by running out.
  void OnEndWeak(bool runaway, bool isCat);

  // --- state ---
  bool IsOpen() const override { return subcanvas && subcanvas->IsOpen(); }
  bool IsPlaying() const override { return isPlaying_; }
  const std::optional<core::WhacACatStageData>& StageData() const { return stageData_; }
  int Score() const { return score_; }
  int Miss() const { return miss_; }
  int RunawayCount() const { return runawayCount_; }
  void SetRunawayCount(int count);
  int CatSpawnCount() const { return catSpawnCount_; }
  int StartPotentialWeakCount() const { return startPotentialWeakCount_; }
  int EndWeakCount() const { return endWeakCount_; }
  bool IsFinishing() const { return isFinishing_; }
  int MaxCatSpriteIndex() const { return maxCatSpriteIndex_; }
  double RemainTimeSec() const { return remainTimeSec_; }
  const std::vector<QPointer<WhacACatHole>>& Holes() const { return holes_; }
  // The reward of the game that finished last, booked as pending until it is claimed.
  core::UInt128 PendingReward() const { return reward_; }

  // The rice that a final score pays on the chosen stage at the player's highest level.
  core::UInt128 CalculateRiceReward(int finalScore) const;

  QString ScoreText() const;
  QString MissText() const;
  QString RunawayCountText() const;
  QString RemainTimeText() const { return remainTimeText_; }
  QString StageTitle() const;

 signals:
  void scoreChanged();
  void remainTimeChanged();
  void stageChanged();
  void openChanged();
  void playingChanged();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartGame(core::UInt128 fee);
  void AdjustHoleCount();
  void AdjustHoleScale();
  void SetAllAnimatorsEnabled(bool enabled);
  std::vector<QPointer<WhacACatHole>> ActiveHoles() const;
  engine::Routine StartNewMinigame();
  engine::Routine StartPeepLoopCoro();
  engine::Routine FinishGameCoro();
  void Claim();
  void SetPlaying(bool playing);
  void SetRemainTimeText(QString text);
  void ShowTouchEffect(QPointF scenePoint);
  void DropOldTouchEffects(bool all);

  std::optional<core::WhacACatStageData> stageData_;
  std::vector<QPointer<WhacACatHole>> holes_;
  struct TouchEffect {
    QPointer<QQuickItem> item;
    double shownAt;
  };
  std::vector<TouchEffect> touchEffects_;
  int score_ = 0;
  int miss_ = 0;
  int runawayCount_ = 0;
  int startPotentialWeakCount_ = 0;
  int endWeakCount_ = 0;
  int catSpawnCount_ = 45;
  bool enableShieldedCat_ = false;
  bool enableWolf_ = false;
  bool isFinishing_ = false;
  bool isPlaying_ = false;
  bool bannerShown_ = false;
  int maxCatSpriteIndex_ = 0;
  double remainTimeSec_ = 0;
  QString remainTimeText_;
  core::UInt128 reward_;
};

}  // namespace minigames
