#pragma once

#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVector3D>

#include "engine/Component.h"
#include "engine/Published.h"

namespace board {

// A pool of short puff animations: spawning reuses an idle puff (an invisible child of the pool) and
// makes a new one only when none is left, so that a board spawning hundreds of items creates no new
// scene objects once warm.
class PuffPool : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // A puff centred on a scene point, under `parent` (the pool itself when none), playing from its
  // start. Null only when the template cannot be made.
  Q_INVOKABLE QQuickItem* Spawn(QVector3D worldPosition, QQuickItem* parent);
  // Hides the puff and keeps it for the next spawn; a puff already idle is not kept twice.
  Q_INVOKABLE void Despawn(QQuickItem* puff);
  // Every child of the pool becomes idle.
  void ReturnAllToPool();
  int IdleCount() const { return static_cast<int>(idle.size()); }

 protected:
  void Awake() override { ReturnAllToPool(); }
  QQuickItem* PoolItem() const { return qobject_cast<QQuickItem*>(Owner()); }

  QPointer<QQmlComponent> prefab;

 private:
  std::vector<QPointer<QQuickItem>> idle;
};

// The puff of every new item and of many screens.
class PoofPooler : public PuffPool {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* poofPrefab READ Prefab WRITE SetPrefab)

 public:
  using PuffPool::PuffPool;
  // The scene registry sets it.
  static inline engine::Published<PoofPooler> Instance;
  QQmlComponent* Prefab() const { return prefab; }
  void SetPrefab(QQmlComponent* value) { prefab = value; }
};

// The lightning puff of items made by fast automatic merging.
class PoofLightningPooler : public PuffPool {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* poofLightningPrefab READ Prefab WRITE SetPrefab)

 public:
  using PuffPool::PuffPool;
  // The scene registry sets it.
  static inline engine::Published<PoofLightningPooler> Instance;
  QQmlComponent* Prefab() const { return prefab; }
  void SetPrefab(QQmlComponent* value) { prefab = value; }
};

}  // namespace board
