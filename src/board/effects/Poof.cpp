#include "board/effects/Poof.h"

#include "board/effects/PuffPool.h"
#include "engine/Loop.h"

namespace board {

void Poof::Finish() {
  if (!puff) {
    // A puff placed by hand outside any pool.
    if (auto* item = qobject_cast<QQuickItem*>(Owner())) engine::Destroy(item);
    return;
  }
  if (pool) {
    pool->Despawn(puff);
  } else {
    engine::Destroy(puff.data());
  }
}

}  // namespace board
