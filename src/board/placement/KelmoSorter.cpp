#include "board/placement/KelmoSorter.h"

#include <algorithm>
#include <vector>

#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/placement/WorldSpace.h"
#include "board/pool/KelmoPooler.h"
#include "engine/Build.h"
#include "engine/Time.h"

namespace board {

namespace {

// Gives the listed children of one parent the first places of its drawing order, in list order.
void StackInOrder(QQuickItem* parent, const std::vector<QQuickItem*>& order) {
  if (order.empty()) return;
  const QList<QQuickItem*> children = parent->childItems();
  bool inOrder = children.size() >= static_cast<qsizetype>(order.size());
  for (size_t i = 0; inOrder && i < order.size(); ++i)
    inOrder = children[static_cast<qsizetype>(i)] == order[i];
  if (inOrder) return;
  if (children.front() != order.front()) order.front()->stackBefore(children.front());
  for (size_t i = 1; i < order.size(); ++i)
    order[i]->stackAfter(order[i - 1]);
}

}  // namespace

void KelmoSorter::Update() {
  if (engine::Build::editor && kelmoPooler) kelmoPooler->CheckActiveKelmoOrderedInvariant();
  const IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub) {
    SortWithoutHub();
    return;
  }
  if (engine::Time::frameCount % SortIntervalFrames(hub->SpawnCount()) != 0) return;
  Sort();
}

void KelmoSorter::Sort() {
  auto* own = qobject_cast<QQuickItem*>(Owner());
  if (!kelmoPooler || !own) return;
  const KelmoOrderedSet& active = kelmoPooler->GetActiveKelmoOrderedEnumerator();
  const auto n = static_cast<int>(active.Count());
  if (n == 0 || n > SortLimit) return;
  int i = 0;
  for (Kelmo* kelmo : active) {
    const QQuickItem* rt = kelmo ? kelmo->Rt() : nullptr;
    toBeSorted[i++] = {kelmo, rt ? WorldSpace::CentreOf(rt).y() : 0.0f};
  }
  // Unstable: items at exactly the same height keep no defined order.
  std::sort(toBeSorted.begin(), toBeSorted.begin() + n, KelmoYSortComparer());
  std::vector<QQuickItem*> order;
  order.reserve(n);
  for (int j = 0; j < n; ++j) {
    Kelmo* kelmo = toBeSorted[j].kelmo;
    // Carried items and items on plates keep their places.
    if (kelmo && kelmo->Rt() && kelmo->Holder() == own) order.push_back(kelmo->Rt());
  }
  StackInOrder(own, order);
}

void KelmoSorter::SortWithoutHub() {
  // Screens that show items outside the board: every item below the sorter, stably by height.
  auto* own = qobject_cast<QQuickItem*>(Owner());
  if (!own) return;
  std::vector<KelmoY> found;
  for (Kelmo* kelmo : own->findChildren<Kelmo*>()) {
    if (kelmo->Rt()) found.push_back({kelmo, WorldSpace::CentreOf(kelmo->Rt()).y()});
  }
  std::stable_sort(found.begin(), found.end(), KelmoYSortComparer());
  std::vector<QQuickItem*> order;
  for (const KelmoY& entry : found) {
    if (entry.kelmo->Holder() == own) order.push_back(entry.kelmo->Rt());
  }
  StackInOrder(own, order);
}

}  // namespace board
