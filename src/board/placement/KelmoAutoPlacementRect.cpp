#include "board/placement/KelmoAutoPlacementRect.h"

#include <QQuickWindow>

#include "board/hub/KelmoSpawner.h"
#include "board/placement/BoardSpace.h"

namespace board {

bool KelmoAutoPlacementRect::Activated() const {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  return hub && !hub->GetKelmoListByLevel(kAutoPlacementKelmoLevel).empty();
}

bool KelmoAutoPlacementRect::GetCenterPoint(int kelmoLevel, QVector3D& centerPoint, bool invertSlotIndex) const {
  centerPoint = {};
  if (centerPointList.empty()) return false;
  const auto slot = KelmoLevelSlotDict.find(kelmoLevel);
  if (slot == KelmoLevelSlotDict.end()) return false;
  const auto count = static_cast<int>(centerPointList.size());
  const int i = invertSlotIndex ? count - 1 - slot->second : slot->second;
  if (i < 0 || i >= count) return false;
  centerPoint = centerPointList[i];
  return true;
}

void KelmoAutoPlacementRect::Start() {
  UpdateAll();
}

void KelmoAutoPlacementRect::UpdateAll() {
  UpdateRect();
  CreateCheckerboard();
}

void KelmoAutoPlacementRect::LateUpdate() {
  // A new screen size, or a new size of the area itself, deals the cells anew.
  const QQuickWindow* window = rt ? rt->window() : nullptr;
  const QSize screen = window ? window->size() : QSize();
  const QSizeF rectSize = rt ? rt->size() : QSizeF();
  if (screen != lastScreenSize) {
    lastScreenSize = screen;
    UpdateAll();
  } else if (rectSize != lastRectSize) {
    CreateCheckerboard();
  }
}

void KelmoAutoPlacementRect::UpdateRect() {
  if (!rt || !rt->parentItem()) return;
  QQuickItem* parent = rt->parentItem();
  // Window y grows downwards: the area's top meets the top rectangle's bottom edge, its bottom the
  // bottom rectangle's top edge.
  const double top = topRt ? topRt->mapToItem(parent, QPointF(0, topRt->height())).y() : rt->y();
  const double bottom = bottomRt ? bottomRt->mapToItem(parent, QPointF(0, 0)).y() : rt->y() + rt->height();
  if (bottom <= top) return;
  rt->setY(top);
  rt->setHeight(bottom - top);
}

void KelmoAutoPlacementRect::CreateCheckerboard() {
  centerPointList.clear();
  if (!rt) return;
  lastRectSize = rt->size();
  if (!kelmoSpawnRt || size.width() <= 0 || size.height() <= 0) return;
  const double width = rt->width();
  const double height = rt->height();
  // Rows from the bottom, cells from the left; the 1st, 3rd, 5th … cell of a row stands higher.
  for (double y = 0; y + size.height() <= height; y += size.height()) {
    int k = 0;
    for (double x = 0; x + size.width() <= width; x += size.width(), ++k) {
      QPointF centre(x + size.width() / 2, height - y - size.height() / 2);
      if (k % 2 == 0) centre.ry() -= kRaisedCellShare * size.height();
      const QPointF inSpawnRect = rt->mapToItem(kelmoSpawnRt, centre);
      centerPointList.push_back(BoardSpace::FromHolderPoint(inSpawnRect, kelmoSpawnRt->size()));
    }
  }
}

}  // namespace board
