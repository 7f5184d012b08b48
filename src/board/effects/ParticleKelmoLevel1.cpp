#include "board/effects/ParticleKelmoLevel1.h"

#include "board/effects/BoardSpace.h"
#include "board/effects/PuffPool.h"
#include "board/effects/SmoothDamp.h"
#include "board/hub/KelmoSpawner.h"
#include "engine/Instantiate.h"
#include "engine/Loop.h"
#include "engine/Time.h"

namespace board {

namespace {
// Arrived once slower than 1 unit a second and within 0.1 units of the target.
constexpr float kArrivalSpeedSquared = 1.0f;
constexpr float kArrivalDistanceSquared = 0.01f;
constexpr double kEffectScale = 2;
}  // namespace

void ParticleKelmoLevel1::SetKelmoLevel(int level) {
  if (kelmoLevel == level) return;
  kelmoLevel = level;
  emit kelmoLevelChanged();
}

void ParticleKelmoLevel1::Update() {
  auto* self = qobject_cast<QQuickItem*>(Owner());
  if (arrived || !target || !self) return;
  const QVector3D goal(BoardSpace::WorldCentre(target));
  const QVector3D next = SmoothDamp(QVector3D(BoardSpace::WorldCentre(self)), goal, smoothDampVel,
                                    static_cast<float>(smoothTimeSec), static_cast<float>(engine::Time::deltaTime));
  BoardSpace::SetWorldCentre(self, next.toPointF());
  if (smoothDampVel.lengthSquared() < kArrivalSpeedSquared && (goal - next).lengthSquared() < kArrivalDistanceSquared)
    Arrive();
}

void ParticleKelmoLevel1::Arrive() {
  arrived = true;
  if (IKelmoSpawner* hub = KelmoSpawner::Instance.Get()) {
    // Only the entries this particle carries: a line unlocked while it flew has none, and the hub
    // ignores lines past the end of the group it shows.
    for (size_t i = 0; i < additionalKelmoSpawner.size(); ++i) {
      const int line = static_cast<int>(i);
      hub->SetGatherButtonGatherStored(line, hub->GetGatherButtonGatherStored(line) + additionalKelmoSpawner[i]);
    }
  }
  auto* self = qobject_cast<QQuickItem*>(Owner());
  QQuickItem* parent = self ? self->parentItem() : nullptr;
  const QPointF at = target ? BoardSpace::WorldCentre(target) : QPointF();
  if (PoofPooler* puffs = PoofPooler::Instance.Get()) puffs->Spawn(QVector3D(at), parent);
  QQuickItem* effect = effectPrefab ? engine::Instantiate(effectPrefab, parent) : nullptr;
  if (effect) {
    BoardSpace::SetWorldCentre(effect, at);
    effect->setScale(kEffectScale);
  }
  // The particle itself is gone from sight at once; it stays just long enough to end the effect.
  if (self) self->setVisible(false);
  StartRoutine(EndAfterEffect(effect));
}

engine::Routine ParticleKelmoLevel1::EndAfterEffect(QPointer<QQuickItem> effect) {
  co_await engine::Seconds(kEffectLifeSec);
  if (effect) engine::Destroy(effect.data());
  if (QObject* self = Owner()) engine::Destroy(self);
}

}  // namespace board
