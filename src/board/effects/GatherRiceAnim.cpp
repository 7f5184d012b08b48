/*
 * Runs one floating rice text: formats the amount, counts down its life and returns it to the
 * pool. The pooler sets the life at spawn, and a life of zero keeps Update idle.
 */
#include "board/effects/GatherRiceAnim.h"

#include <algorithm>

#include "board/effects/GatherRicePooler.h"
#include "board/hub/KelmoSpawner.h"
#include "board/wallet/Saturating.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Time.h"

namespace board {

void GatherRiceAnim::SetGatherRice(core::UInt128 rice) {
  const int ratio = KelmoSpawner::Instance ? KelmoSpawner::Instance->EventRiceRateRatio() : 1;
  // A ratio below 1 counts as 1, which also keeps a negative one from turning huge in the unsigned
  // cast.
  const core::UInt128 shown = SaturatingMultiply(rice, core::UInt128(static_cast<uint64_t>(std::max(ratio, 1))));
  text = QStringLiteral("+") + QString::fromStdString(core::LocalizedTextUtil::Postfixed(shown));
  emit textChanged();
}

void GatherRiceAnim::ActivateText(bool visible) {
  if (textVisible == visible) return;
  textVisible = visible;
  emit textChanged();
}

void GatherRiceAnim::SetAlpha(double value) {
  if (alpha == value) return;
  alpha = value;
  emit alphaChanged();
}

void GatherRiceAnim::Update() {
  if (timeToLiveSec <= 0) return;
  timeToLiveSec -= engine::Time::deltaTime;
  if (timeToLiveSec <= 0) ReturnToPool();
}

void GatherRiceAnim::ReturnToPool() {
  if (inPool) return;
  timeToLiveSec = 0;
  if (pool) {
    pool->Despawn(this);
  } else {
    // With its pool gone, the text hides itself and still counts as returned.
    SetAlpha(0);
    inPool = true;
  }
}

}  // namespace board
