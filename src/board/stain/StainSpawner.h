#pragma once

#include <functional>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVector3D>

#include "board/features/INetworkTime.h"
#include "board/hub/InterfaceRef.h"
#include "engine/Component.h"
#include "engine/Published.h"

namespace board {

class Stain;

// Puts a stain on the board every few seconds, at most three at a time and none during fever. The
// stains are the children of the spawner's own area.
class StainSpawner : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* stainPrefab MEMBER stainPrefab)
  Q_PROPERTY(QQmlComponent* luckyStainPrefab MEMBER luckyStainPrefab)
  // The area stains appear in; the spawner's own item when unset.
  Q_PROPERTY(QQuickItem* spawnRect MEMBER spawnRect)
  Q_PROPERTY(double spawnIntervalMin MEMBER spawnIntervalMinSec)
  Q_PROPERTY(double spawnIntervalMax MEMBER spawnIntervalMaxSec)
  Q_PROPERTY(QObject* networkTime READ NetworkTimeObject WRITE SetNetworkTimeObject)
  Q_PROPERTY(int spawnedStainCount READ SpawnedStainCount NOTIFY spawnedStainCountChanged)

 public:
  using engine::Component::Component;

  // The scene registry sets it.
  static inline engine::Published<StainSpawner> Instance;
  // A live event that makes every tick try twice; off when unset.
  static inline std::function<bool()> StainDoubleSpawnEnabled;

  // Stains present and not yet wiped away. The lucky draw, tile game and lab wait for 0.
  int SpawnedStainCount() const;
  // One more stain, unless three are present or fever is on.
  Q_INVOKABLE void SpawnStainConditional();
  // The stain nearest to a scene point (the first of equal distances); none without stains.
  Stain* GetNearestStain(QVector3D worldPosition) const;

 signals:
  void spawnedStainCountChanged();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SpawnPeriodically();
  QQuickItem* Area() const;
  QObject* NetworkTimeObject() const { return networkTime.Object(); }
  void SetNetworkTimeObject(QObject* o) { networkTime.Set(o, "networkTime"); }

  QPointer<QQmlComponent> stainPrefab;
  QPointer<QQmlComponent> luckyStainPrefab;
  QPointer<QQuickItem> spawnRect;
  double spawnIntervalMinSec = 3;
  double spawnIntervalMaxSec = 5;
  InterfaceRef<INetworkTime> networkTime;
};

}  // namespace board
