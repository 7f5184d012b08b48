#pragma once

#include <cstdint>

#include <QPointer>
#include <QString>
#include <QUrl>

#include "board/spawn/KelmoSpawnPlanEntry.h"
#include "core/masked/Masked.h"
#include "engine/Component.h"
#include "shell/behaviours/OutlineBlinker.h"

namespace board {

class GatherButtonGroup;

// The button of one production line: a stock of items of one level that refills on a timer counted
// in microseconds, and what the button shows of it. A capacity of 0 is a locked line; a stopped line
// keeps refilling but gives nothing. The QML item binds its look to the properties below.
class GatherButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int coreIndex READ CoreIndex WRITE SetCoreIndex NOTIFY lookChanged)
  // The stock text shows the stock alone.
  Q_PROPERTY(bool nanoMode READ NanoMode WRITE SetNanoMode NOTIFY stockChanged)
  // The button's scene object is active; with its group's, its timer runs and it takes part in taps.
  Q_PROPERTY(bool active READ Active WRITE SetActive NOTIFY activeChanged)
  Q_PROPERTY(qint64 gatherStored READ GatherStored WRITE SetGatherStored NOTIFY stockChanged)
  Q_PROPERTY(qint64 maxGatherStored READ MaxGatherStored WRITE SetMaxGatherStored NOTIFY stockChanged)
  Q_PROPERTY(
      qint64 gatherRefillRemainUsec READ GatherRefillRemainUsec WRITE SetGatherRefillRemainUsec NOTIFY timerChanged)
  Q_PROPERTY(qint64 gatherRefillUsec READ GatherRefillUsec WRITE SetGatherRefillUsec NOTIFY timerChanged)
  Q_PROPERTY(qint64 spawnAtOnceCount READ SpawnAtOnceCount WRITE SetSpawnAtOnceCount NOTIFY lookChanged)
  Q_PROPERTY(int spawnKelmoLevel READ SpawnKelmoLevel WRITE SetSpawnKelmoLevel NOTIFY lookChanged)
  Q_PROPERTY(bool isPowerDown READ IsPowerDown WRITE SetIsPowerDown NOTIFY lookChanged)
  Q_PROPERTY(bool canSpawn READ CanSpawn NOTIFY lookChanged)
  // What the button shows.
  Q_PROPERTY(bool locked READ Locked NOTIFY stockChanged)
  Q_PROPERTY(QString gatherStoredText READ GatherStoredText NOTIFY stockChanged)
  Q_PROPERTY(double gatherStoredRatio READ GatherStoredRatio NOTIFY stockChanged)
  Q_PROPERTY(QString gatherRefillTimeText READ GatherRefillTimeText NOTIFY timerChanged)
  Q_PROPERTY(double refillFillAmount READ RefillFillAmount NOTIFY timerChanged)
  Q_PROPERTY(QUrl spawnKelmoImage READ SpawnKelmoImage NOTIFY lookChanged)
  Q_PROPERTY(bool guideArrowEnabled READ GuideArrowEnabled NOTIFY guideArrowChanged)
  // Outline blinks when the capacity and the refill period change after the save is applied.
  Q_PROPERTY(shell::OutlineBlinker* maxGatherStoredBlinker MEMBER maxGatherStoredBlinker)
  Q_PROPERTY(shell::OutlineBlinker* gatherRefillBlinker MEMBER gatherRefillBlinker)

 public:
  explicit GatherButton(QObject* parent = nullptr);

  QPointer<shell::OutlineBlinker> maxGatherStoredBlinker;
  QPointer<shell::OutlineBlinker> gatherRefillBlinker;

  // --- the line ---
  int CoreIndex() const { return coreIndex; }
  void SetCoreIndex(int value);
  bool NanoMode() const { return nanoMode; }
  void SetNanoMode(bool value);
  int64_t GatherStored() const { return gatherStored; }
  // Rewrites the stock text and gauge.
  void SetGatherStored(int64_t value);
  int64_t MaxGatherStored() const { return maxGatherStored; }
  // Rewrites the stock text and the locked look; blinks once the save is applied.
  void SetMaxGatherStored(int64_t value);
  int64_t GatherRefillRemainUsec() const { return gatherRefillRemainUsec; }
  void SetGatherRefillRemainUsec(int64_t value);
  int64_t GatherRefillUsec() const { return gatherRefillUsec; }
  // Blinks once the save is applied.
  void SetGatherRefillUsec(int64_t value);
  int64_t SpawnAtOnceCount() const { return spawnAtOnceCount; }
  void SetSpawnAtOnceCount(int64_t value);
  int SpawnKelmoLevel() const { return static_cast<int>(spawnKelmoLevel.ToLong()); }
  // Levels past the last one (from an old or damaged save) become the last level; 0 or less makes
  // nothing. Changes the picture.
  void SetSpawnKelmoLevel(int value);
  bool IsPowerDown() const { return isPowerDown; }
  void SetIsPowerDown(bool value);

  bool Active() const { return active; }
  void SetActive(bool value);
  // Active, in an active group (or in none).
  bool ActiveInHierarchy() const;
  // Active and making a level.
  bool CanSpawn() const { return ActiveInHierarchy() && SpawnKelmoLevel() > 0; }
  // The group that lists this button; set by the group.
  void SetGroup(GatherButtonGroup* group);

  // --- what it shows ---
  bool Locked() const { return MaxGatherStored() == 0; }
  QString GatherStoredText() const { return gatherStoredText_; }
  double GatherStoredRatio() const { return gatherStoredRatio_; }
  QString GatherRefillTimeText() const { return gatherRefillTimeText_; }
  double RefillFillAmount() const { return refillFillAmount_; }
  QUrl SpawnKelmoImage() const { return spawnKelmoImage_; }
  bool GuideArrowEnabled() const { return guideArrowEnabled_; }

  void UpdateGatherStoredText();
  void UpdateSpawnKelmoImage(int level);

  // Advances the refill timer: stocks what the time brings, up to the capacity, and rewrites the
  // countdown ("mm:ss", or "--:--" when full). Reaching the capacity plays the storage-full sound.
  void UpdateGatherRefillUsec(int64_t tickUsec);
  // Adds this line's share of a tap to the plan, through the hub; nothing while stopped or making nothing.
  void CollectSpawnNewKelmo(bool silent, KelmoSpawnPlanSpan spawnPlanList);
  // Takes over another button's line (the next group taking over when a line is unlocked).
  void CopyFrom(const GatherButton& other);

 signals:
  void lookChanged();
  void stockChanged();
  void timerChanged();
  void activeChanged();
  void guideArrowChanged();

 protected:
  void Awake() override;
  // Only an active button's timer runs, with the frame's time.
  void Update() override;

 private:
  void SetGatherRefillTimeText(const QString& text);
  void SetGuideArrowEnabled(bool enabled);
  static bool SaveFileLoaded();

  int coreIndex = 0;
  bool nanoMode = false;
  core::QelLong gatherStored = 0;
  core::QelLong maxGatherStored = 3;
  int64_t gatherRefillRemainUsec = 20'000'000;
  int64_t gatherRefillUsec = 20'000'000;
  core::QelLong spawnAtOnceCount = 1;
  core::QelLong spawnKelmoLevel = 1;
  bool isPowerDown = false;
  bool active = true;
  QPointer<GatherButtonGroup> group_;

  QString gatherStoredText_;
  double gatherStoredRatio_ = 0;
  QString gatherRefillTimeText_;
  double refillFillAmount_ = 0;
  QUrl spawnKelmoImage_;
  bool guideArrowEnabled_ = false;
};

}  // namespace board
