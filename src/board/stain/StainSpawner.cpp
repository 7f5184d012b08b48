/*
 * Creates stains at random places and intervals, and tells how many are left and which is nearest.
 * No list of stains is kept: the area's child items are the record, and the limit, the count and
 * the nearest search walk through them. Awake empties the area, and the routine begun in Start
 * waits before its first try.
 */
#include "board/stain/StainSpawner.h"

#include <limits>

#include "board/effects/BoardSpace.h"
#include "board/features/IFeverManager.h"
#include "board/stain/Stain.h"
#include "board/stain/StainRules.h"
#include "core/util/KelmoRandom.h"
#include "engine/Instantiate.h"
#include "engine/Loop.h"

namespace board {

namespace {
Stain* StainOf(QQuickItem* child) {
  return child ? child->findChild<Stain*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
}  // namespace

QQuickItem* StainSpawner::Area() const {
  return spawnRect ? spawnRect.data() : qobject_cast<QQuickItem*>(Owner());
}

void StainSpawner::Awake() {
  // Stains placed in the scene by hand are not the player's.
  if (QQuickItem* area = Area())
    for (QQuickItem* child : area->childItems())
      engine::Destroy(child);
}

void StainSpawner::Start() {
  StartRoutine(SpawnPeriodically());
}

engine::Routine StainSpawner::SpawnPeriodically() {
  for (;;) {
    // A new wait is drawn each round, so the gaps between tries vary.
    co_await engine::Seconds(
        core::KelmoRandom::Range(static_cast<float>(spawnIntervalMinSec), static_cast<float>(spawnIntervalMaxSec)));
    SpawnStainConditional();
    // The second try passes the same check as the first: with two stains present, only one more
    // can appear.
    if (StainDoubleSpawnEnabled && StainDoubleSpawnEnabled()) SpawnStainConditional();
  }
}

int StainSpawner::SpawnedStainCount() const {
  QQuickItem* area = Area();
  if (!area) return 0;
  int count = 0;
  // A wiped-away stain lingers until the end of its frame; it no longer counts.
  for (QQuickItem* child : area->childItems()) {
    const Stain* stain = StainOf(child);
    // A child without a Stain component counts too and takes up one of the three places, although
    // GetNearestStain skips it.
    if (!stain || stain->RemainStain() > 0) ++count;
  }
  return count;
}

void StainSpawner::SpawnStainConditional() {
  QQuickItem* area = Area();
  if (!area || !StainRules::CanSpawn(SpawnedStainCount(), IFeverManager::CurrentPhase() == FeverPhase::InFever)) return;
  const auto halfW = static_cast<float>(area->width() / 2);
  const auto halfH = static_cast<float>(area->height() / 2);
  // Local positions have their origin at the area's centre, so a width of 400 gives x from -200 to
  // 200.
  const QVector3D at(core::KelmoRandom::Range(-halfW, halfW), core::KelmoRandom::Range(-halfH, halfH), 0);
  const bool lucky = core::KelmoRandom::Range(0, StainRules::kLuckyOneIn) == 0;
  // A lucky draw without a lucky template falls back to the ordinary one.
  QQmlComponent* prefab = lucky && luckyStainPrefab ? luckyStainPrefab.data() : stainPrefab.data();
  QQuickItem* item = engine::Instantiate(prefab, area);
  if (!item) return;
  BoardSpace::SetLocalPosition(item, at);
  if (Stain* stain = StainOf(item)) {
    stain->SetNetworkTime(networkTime.Get());
    // The count drops when remainStain reaches 0, before the item is destroyed, so each stain's
    // change is passed on as a change of the count.
    connect(stain, &Stain::remainStainChanged, this, &StainSpawner::spawnedStainCountChanged);
  }
  emit spawnedStainCountChanged();
}

Stain* StainSpawner::GetNearestStain(QVector3D worldPosition) const {
  QQuickItem* area = Area();
  if (!area) return nullptr;
  Stain* nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (QQuickItem* child : area->childItems()) {
    Stain* stain = StainOf(child);
    if (!stain || stain->RemainStain() <= 0) continue;
    const QPointF d = BoardSpace::WorldCentre(child) - worldPosition.toPointF();
    // Squared distances give the same order as real ones and save the square root.
    const double distanceSquared = d.x() * d.x() + d.y() * d.y();
    if (distanceSquared < best) {
      best = distanceSquared;
      nearest = stain;
    }
  }
  return nearest;
}

}  // namespace board
