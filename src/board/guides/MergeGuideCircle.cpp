/*
 * Glides a circle between two items that can be merged. Start launches the PointOutPairs routine,
 * which picks or hides a pair once a second, while Update moves the circle between the two; both
 * work on the same targets, t and shown. The targets are QPointers, so an item destroyed in
 * between reads as null.
 */
#include "board/guides/MergeGuideCircle.h"

#include <algorithm>

#include <QQuickItem>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "engine/Time.h"

namespace board {

namespace {
// The first two active items of a level, in the order they came onto the board.
std::array<QPointer<Kelmo>, 2> FirstTwoOfLevel(IKelmoSpawner& hub, int level) {
  std::array<QPointer<Kelmo>, 2> pair;
  size_t found = 0;
  for (Kelmo* kelmo : hub.GetKelmoListByLevel(level)) {
    if (!kelmo || !kelmo->Activated()) continue;
    pair[found++] = kelmo;
    if (found == pair.size()) break;
  }
  // A single find is dropped, so callers need to test only the first entry of the pair.
  if (found < pair.size()) pair = {};
  return pair;
}
}  // namespace

void MergeGuideCircle::Start() {
  StartRoutine(PointOutPairs());
}

engine::Routine MergeGuideCircle::PointOutPairs() {
  for (;;) {
    IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
    const std::shared_ptr<AchievementRecord5> gathered = hub ? hub->AchievementGathered() : nullptr;
    // Until the hub and its record exist, the routine just tries again a second later.
    if (hub && gathered) {
      if (gathered->KelmoMergeCount() >= core::UInt128(kMergesTaught)) {
        Clear();
        if (auto* picture = qobject_cast<QQuickItem*>(Owner())) picture->setVisible(false);
        co_return;
      }
      // A pass that finds the circle shown only hides it; the next pass picks a fresh pair. This
      // gives one second on and one second off.
      if (shown) {
        Clear();
      } else {
        std::array<QPointer<Kelmo>, 2> pair = FirstTwoOfLevel(*hub, 1);
        if (!pair[0]) pair = FirstTwoOfLevel(*hub, 2);
        if (pair[0]) {
          targets = pair;
          t = 0;
          shown = true;
          // Set before the signals, so that the picture appears at the first item and not at its
          // previous place.
          position = CentreOf(targets[0]);
          emit shownChanged();
          emit positionChanged();
        } else {
          Clear();
        }
      }
    }
    co_await engine::Seconds(1.0);
  }
}

void MergeGuideCircle::Update() {
  // If one of the items goes away during a glide, the circle stays where it is until the routine
  // hides it.
  if (!PairPresent()) return;
  const QPointF from = CentreOf(targets[0]);
  const QPointF to = CentreOf(targets[1]);
  // Both ends are measured anew in each call, so the circle follows moving items. With x 100 and
  // 300, t = 0.5 gives 200.
  position = from + (to - from) * std::clamp(t, 0.0, 1.0);
  emit positionChanged();
  t += engine::Time::deltaTime;
  if (t > 1) t = 0;
}

void MergeGuideCircle::Clear() {
  targets = {};
  if (!shown) return;
  shown = false;
  emit shownChanged();
}

bool MergeGuideCircle::PairPresent() const {
  return targets[0] && targets[1] && targets[0]->Activated() && targets[1]->Activated();
}

QPointF MergeGuideCircle::CentreOf(const Kelmo* kelmo) const {
  const QQuickItem* rt = kelmo ? kelmo->Rt() : nullptr;
  const auto* picture = qobject_cast<const QQuickItem*>(Owner());
  // With nothing to map from or to, the last position is kept.
  if (!rt || !picture || !picture->parentItem()) return position;
  return rt->mapToItem(picture->parentItem(), QPointF(rt->width() / 2, rt->height() / 2));
}

}  // namespace board
