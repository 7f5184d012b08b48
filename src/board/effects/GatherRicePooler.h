#pragma once

#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVector3D>

#include "engine/Component.h"
#include "engine/Published.h"

namespace board {

class GatherRiceAnim;

// The pool of floating rice texts. Idle texts stay where they are, transparent, so that the board's
// three-second rice ticks neither create objects nor switch any on or off.
class GatherRicePooler : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* gatherRicePrefab MEMBER gatherRicePrefab)

 public:
  using engine::Component::Component;

  // The scene registry sets it.
  static inline engine::Published<GatherRicePooler> Instance;

  // A text centred on a scene point under `parent` (the pool when none), opaque, with its full life.
  GatherRiceAnim* Spawn(QVector3D worldPosition, QQuickItem* parent);
  // Transparent and kept for the next spawn; a text already idle is not kept twice.
  void Despawn(GatherRiceAnim* anim);
  void ReturnAllToPool();
  int IdleCount() const { return static_cast<int>(idle.size()); }

  QPointer<QQmlComponent> gatherRicePrefab;

 protected:
  void Awake() override { ReturnAllToPool(); }

 private:
  std::vector<QPointer<GatherRiceAnim>> idle;
};

}  // namespace board
