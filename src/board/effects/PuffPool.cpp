/*
 * Recycles puffs through one idle list used as a stack. Spawn takes the last idle puff or
 * instantiates a new one, then links every Poof inside it to this pool, and that link is how
 * Poof::Finish gets back to Despawn when the animation ends.
 */
#include "board/effects/PuffPool.h"

#include <algorithm>

#include "board/effects/BoardSpace.h"
#include "board/effects/Poof.h"
#include "engine/Instantiate.h"
#include "engine/Loop.h"

namespace board {

QQuickItem* PuffPool::Spawn(QVector3D worldPosition, QQuickItem* parent) {
  QQuickItem* puff = nullptr;
  while (!puff && !idle.empty()) {
    puff = idle.back();  // null when it was destroyed elsewhere
    idle.pop_back();
  }
  QQuickItem* home = parent ? parent : PoolItem();
  if (!puff) {
    puff = engine::Instantiate(prefab, home);
    if (!puff) return nullptr;
  } else if (puff->parentItem() != home) {
    puff->setParentItem(home);
    // The QObject parent follows the visual one, so a reused puff is deleted with the item it now
    // sits under; if it is idle by then, its entry reads null and Spawn skips it.
    puff->setParent(home);
  }
  BoardSpace::SetWorldCentre(puff, worldPosition.toPointF());
  puff->setScale(1);
  puff->setVisible(true);
  for (Poof* poof : puff->findChildren<Poof*>()) {
    poof->pool = this;
    poof->puff = puff;
  }
  // The template restarts its animation; one without a `play` function simply shows.
  if (puff->metaObject()->indexOfMethod("play()") >= 0) QMetaObject::invokeMethod(puff, "play");
  return puff;
}

void PuffPool::Despawn(QQuickItem* puff) {
  if (!puff) return;
  puff->setVisible(false);
  if (std::ranges::none_of(idle, [puff](const QPointer<QQuickItem>& p) { return p == puff; })) idle.emplace_back(puff);
}

void PuffPool::ReturnAllToPool() {
  QQuickItem* home = PoolItem();
  if (!home) return;
  for (QQuickItem* child : home->childItems())
    Despawn(child);
}

}  // namespace board
