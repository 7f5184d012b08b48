/*
 * Hands out floating rice texts, reusing the one returned last and creating one from the template
 * when none is idle. Spawn resets a text's place, opacity and life, and Despawn hides it and
 * queues it again.
 */
#include "board/effects/GatherRicePooler.h"

#include <algorithm>

#include "board/effects/BoardSpace.h"
#include "board/effects/GatherRiceAnim.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace board {

GatherRiceAnim* GatherRicePooler::Spawn(QVector3D worldPosition, QQuickItem* parent) {
  GatherRiceAnim* anim = nullptr;
  while (!anim && !idle.empty()) {
    anim = idle.back();  // null when destroyed elsewhere
    idle.pop_back();
  }
  auto* self = qobject_cast<QQuickItem*>(Owner());
  QQuickItem* home = parent ? parent : self;
  if (!anim) {
    QQuickItem* item = engine::Instantiate(gatherRicePrefab, home);
    if (!item) return nullptr;
    anim = item->findChild<GatherRiceAnim*>();
    if (!anim) {
      engine::Log::Error(QStringLiteral("GatherRicePooler: the rice text template has no GatherRiceAnim"));
      engine::Destroy(item);
      return nullptr;
    }
  }
  QQuickItem* item = anim->Item();
  if (item && item->parentItem() != home) {
    // The visual parent and the QObject parent change together, so the text's lifetime follows its
    // new home. This precedes the positioning, which converts through the current parent.
    item->setParentItem(home);
    item->setParent(home);
  }
  if (item) {
    BoardSpace::SetWorldCentre(item, worldPosition.toPointF());
    item->setScale(1);
  }
  anim->pool = this;
  // Lets ReturnToPool work again for this life.
  anim->inPool = false;
  anim->SetAlpha(1);
  anim->timeToLiveSec = GatherRiceAnim::kTimeToLiveSec;
  return anim;
}

void GatherRicePooler::Despawn(GatherRiceAnim* anim) {
  if (!anim) return;
  anim->SetAlpha(0);
  anim->inPool = true;
  anim->timeToLiveSec = 0;
  // A text queued twice could be handed to two spawns at once.
  if (std::ranges::none_of(idle, [anim](const QPointer<GatherRiceAnim>& p) { return p == anim; }))
    idle.emplace_back(anim);
}

void GatherRicePooler::ReturnAllToPool() {
  auto* self = qobject_cast<QQuickItem*>(Owner());
  if (!self) return;
  // Covers direct children of the pool only, not texts spawned under another parent. Despawn
  // ignores the null from a child without a text.
  for (QQuickItem* child : self->childItems())
    Despawn(child->findChild<GatherRiceAnim*>());
}

}  // namespace board
