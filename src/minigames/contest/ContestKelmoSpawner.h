#pragma once

#include <optional>
#include <vector>

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QString>

#include "automation/orders/OrderPlateRect.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/InterfaceRef.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "board/pool/KelmoPooler.h"
#include "engine/Routine.h"
#include "minigames/contest/ContestPopup.h"
#include "minigames/contest/ContestRules.h"
#include "save/record/KelmoSaveData2.h"
#include "shell/behaviours/OutlineBlinker.h"
#include "shell/behaviours/ScaleToOne.h"
#include "shell/message/ModalBannerPopup.h"

namespace minigames {

// The timed contest, and the hub of its scene: level-1 Kelmo pop up on a timer while the player merges
// them, four orders for a level-5 Kelmo come at set spawn counts, and the run ends when the time or an
// order runs out or the fourth order is filled. The board's items, pool and order area work unchanged
// here, since every call they make to the hub lands in this class.
//
// The contest reads the save for the language and the sound settings only and never writes it:
// nothing won here reaches the saved game.
//
// NoContest -(greeting / play again)-> Prologue (3-2-1) -> InContest -(time, order time-out, fourth
// order)-> Epilogue (end banner) -> NoContest (result dialog).
class ContestKelmoSpawner : public board::KelmoSpawnerBase {
  Q_OBJECT
  Q_PROPERTY(QObject* kelmoPooler READ KelmoPoolerObject WRITE SetKelmoPoolerObject)
  Q_PROPERTY(QQmlListProperty<QQuickItem> disabledAtStartList READ DisabledAtStartList)
  Q_PROPERTY(QQuickItem* contestDecoGroup MEMBER contestDecoGroup)
  Q_PROPERTY(QQuickItem* spawnRect MEMBER spawnRect)
  Q_PROPERTY(QObject* specialFeatureGroup READ SpecialFeatureGroupObject WRITE SetSpecialFeatureGroupObject)
  Q_PROPERTY(shell::ModalBannerPopup* modalBannerPopup MEMBER modalBannerPopup)
  Q_PROPERTY(minigames::ContestPopup* contestPopup MEMBER contestPopup)
  Q_PROPERTY(automation::OrderPlateRect* orderPlateRect MEMBER orderPlateRect)
  // The capacity badge's guide arrow, switched off by every capacity update.
  Q_PROPERTY(QQuickItem* maxSpawnCountGuideArrow MEMBER maxSpawnCountGuideArrow)
  Q_PROPERTY(shell::OutlineBlinker* maxSpawnCountBlinker MEMBER maxSpawnCountBlinker)
  Q_PROPERTY(shell::ScaleToOne* spawnCapacityScaler MEMBER spawnCapacityScaler)
  // The item that turns window points into board points while dragging.
  Q_PROPERTY(QQuickItem* mainCamera MEMBER mainCamera)
  // Tuning of a run.
  Q_PROPERTY(double spawnCapacityScaleValue MEMBER spawnCapacityScaleValue)
  Q_PROPERTY(double initialSpawnInterval MEMBER initialSpawnInterval)
  Q_PROPERTY(double initialRemainTime MEMBER initialRemainTime)
  Q_PROPERTY(int initialMaxSpawnCount MEMBER initialMaxSpawnCount)
  Q_PROPERTY(QString spawnCountText READ SpawnCountText NOTIFY spawnCountTextChanged)
  Q_PROPERTY(int contestPhase READ ContestPhaseValue NOTIFY contestPhaseChanged)

 public:
  enum class ContestPhase { NoContest = 0, Prologue = 1, InContest = 2, Epilogue = 3 };

  explicit ContestKelmoSpawner(QObject* parent = nullptr);

  // --- the contest ---
  // Sets up a run: time, interval, capacity and orders from the start, the board emptied. The phase
  // stays as it is.
  void InitContest();
  // The 3-2-1 countdown, then the run.
  engine::Routine StartNewContestCoro();
  // Ends a running contest; in any other phase it does nothing.
  void StopContest();
  // The end banner, then the result dialog with its play-again question.
  engine::Routine StopContestCoro();
  void WrapUpContest();
  // Back to the board through the start-up splash, which reloads it from the save.
  static void GoToMain();

  ContestPhase Phase() const { return contestPhase; }
  int ContestPhaseValue() const { return static_cast<int>(contestPhase); }
  int SpawnedSoFar() const { return spawnedSoFar; }
  double RemainTime() const { return clock.remainTime; }
  double SpawnInterval() const { return clock.spawnInterval; }
  // The checkpoints of the run, or none before the first set-up.
  const std::optional<std::vector<ContestCheckpointData>>& Checkpoints() const { return contestCheckpointDataList; }
  // The save could not be read at the start; the contest shows why and goes back.
  bool LoadFailed() const { return loadFailed; }
  QString SpawnCountText() const { return spawnCountText; }

  // --- the hub ---
  QQuickItem* MainCamera() const override { return mainCamera; }
  int LastKelmoLevel() const override { return lastKelmoLevel; }
  void SetSpawnCount(int value) override;
  void SetMaxSpawnCount(int64_t value) override;
  shell::ScaleToOne* SpawnCapacityScaler() const override { return spawnCapacityScaler; }
  bool CanSpawnKelmo(bool) override { return CanSpawnKelmoCount() > 0; }
  int64_t CanSpawnKelmoCount() override { return MaxSpawnCount() - SpawnCount(); }
  board::Kelmo* SpawnKelmo(int level, board::KelmoSpawnType spawnType, int batchCurrentIndex, int batchTotalCount,
                           bool omitPlaySound) override;
  board::Kelmo* SpawnKelmoAtLocalPos(int level, board::KelmoSpawnType spawnType, QVector3D localPos,
                                     int batchCurrentIndex, int batchTotalCount, bool omitPoof,
                                     bool omitPlaySound) override;
  void DespawnKelmo(board::Kelmo* kelmo, bool moveOnly, bool intoPot) override;
  const board::KelmoOrderedSet& GetKelmoList() override;
  const board::KelmoOrderedSet& GetKelmoListByLevel(int level) override;
  int64_t LastKelmoPoolerStateCounter() const override;
  QQuickItem* SpawnRect() const override { return spawnRect; }
  board::ISpecialFeaturesGroup* SpecialFeatureGroup() const override { return specialFeatures.Get(); }
  board::IOrderPlateRect* OrderPlateRect() const override { return orderPlateRect; }
  int SpawnedKelmoLayer() const override { return kSpawnedKelmoLayer; }
  int DespawnedKelmoLayer() const override { return kDespawnedKelmoLayer; }

  // Items here do not talk, roam, earn, age or show rice.
  bool DisableUpdateTalk() const override { return true; }
  bool DisableUpdateGatherRice() const override { return true; }
  bool DisableUpdateIncreaseAge() const override { return true; }
  bool DisableGatherRiceAnim() const override { return true; }

  // A single production line that always holds one, for shared code that asks.
  int64_t SpawnInstanceLimitPerFrame() const override { return 1; }
  bool IsGatherButtonAtLeastCoreCount(int coreCount) override { return coreCount < 2; }
  int64_t GetGatherButtonGatherStored(int) override { return 1; }
  int64_t GetGatherButtonMaxGatherStored(int) override { return 1; }
  int64_t GetGatherButtonGatherRefillUsec(int) override { return 1; }
  int64_t GetGatherButtonSpawnAtOnceCount(int) override { return 1; }
  int GetGatherButtonSpawnKelmoLevel(int) override { return 1; }
  int GetKelmoMaxAge(int) override { return 1; }
  int GatherRiceIntervalSec() const override { return 1; }
  core::UInt128 RiceGatheringAmountPerSec() const override { return core::UInt128(1); }

  // Rice here is a plain number that nothing saves.
  void AddRiceSafe(core::UInt128 amount) override;
  void SubtractRice(core::UInt128 amount) override;

  static constexpr int kSpawnedKelmoLayer = 1;
  static constexpr int kDespawnedKelmoLayer = 2;

  QList<QQuickItem*> disabledAtStart;
  QPointer<QQuickItem> contestDecoGroup;
  QPointer<QQuickItem> spawnRect;
  QPointer<shell::ModalBannerPopup> modalBannerPopup;
  QPointer<ContestPopup> contestPopup;
  QPointer<automation::OrderPlateRect> orderPlateRect;
  QPointer<QQuickItem> maxSpawnCountGuideArrow;
  QPointer<shell::OutlineBlinker> maxSpawnCountBlinker;
  QPointer<shell::ScaleToOne> spawnCapacityScaler;
  QPointer<QQuickItem> mainCamera;
  double spawnCapacityScaleValue = 2;
  double initialSpawnInterval = 3;
  double initialRemainTime = 30;
  int initialMaxSpawnCount = 5;

 signals:
  void spawnCountTextChanged();
  void contestPhaseChanged();

 protected:
  void Start() override;
  void Update() override;

 private:
  QQmlListProperty<QQuickItem> DisabledAtStartList() { return {this, &disabledAtStart}; }
  QObject* KelmoPoolerObject() const { return kelmoPooler; }
  void SetKelmoPoolerObject(QObject* object) { kelmoPooler = qobject_cast<board::KelmoPooler*>(object); }
  QObject* SpecialFeatureGroupObject() const { return specialFeatures.Object(); }
  void SetSpecialFeatureGroupObject(QObject* object) { specialFeatures.Set(object, "specialFeatureGroup"); }

  // Reads the save for the language and the sound; false when it cannot be read.
  bool ApplySaveSettings();
  void OpenLoadFailureDialog();
  void OpenGreeting();
  void SetPhase(ContestPhase phase);
  // A fulfilled order: time, a quicker spawn, more room; the fourth ends the run.
  void OnCheckpointFulfilled(int index);
  void OpenResult();

  void UpdateRemainTimeText();
  void UpdateSpawnCountText();
  void UpdateLastLevelText();
  void UpdateCheckpointText(const ContestCheckpointData* checkpoint);

  QPointer<board::KelmoPooler> kelmoPooler;
  board::InterfaceRef<board::ISpecialFeaturesGroup> specialFeatures;
  save::KelmoSaveData2 kelmoSaveData2;
  bool loadFailed = false;

  ContestPhase contestPhase = ContestPhase::NoContest;
  ContestClock clock{.remainTime = 30, .spawnRemainTime = 0, .spawnInterval = 3};
  int spawnedSoFar = 0;
  int lastKelmoLevel = 0;
  std::optional<std::vector<ContestCheckpointData>> contestCheckpointDataList;
  QString spawnCountText;
};

}  // namespace minigames
