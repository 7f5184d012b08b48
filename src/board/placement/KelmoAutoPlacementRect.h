#pragma once

#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QSizeF>
#include <QVector3D>

#include "board/hub/HubCollections.h"
#include "engine/Component.h"
#include "engine/Published.h"

namespace board {

// A checkerboard of slots over the free part of the board. While the automatic placement item (level
// -8) is on the board each level present owns one slot: new items appear at their level's slot and
// roaming items walk to it. The area `rt` is stretched between the bottom edge of `topRt` and the top
// edge of `bottomRt` (give it no vertical anchors); slot centres are in the board space of `kelmoSpawnRt`.
class KelmoAutoPlacementRect : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QSizeF size MEMBER size)
  Q_PROPERTY(QQuickItem* rt MEMBER rt)
  Q_PROPERTY(QQuickItem* topRt MEMBER topRt)
  Q_PROPERTY(QQuickItem* bottomRt MEMBER bottomRt)
  Q_PROPERTY(QQuickItem* kelmoSpawnRt MEMBER kelmoSpawnRt)

 public:
  static constexpr int kAutoPlacementKelmoLevel = -8;
  // Every other cell of a row stands this much of a cell's height higher.
  static constexpr double kRaisedCellShare = 0.1;

  using engine::Component::Component;

  // Published by the scene registry.
  static inline engine::Published<KelmoAutoPlacementRect> Instance;
  // The slot of each level, dealt by the automatic placement item through the hub's
  // UpdateKelmoLevelSlotDict (slot 0 to the highest level present).
  static inline LevelSlotDict KelmoLevelSlotDict;

  // The automatic placement item is on the board.
  bool Activated() const;
  // The slot centre of a level; false without one. Spawning counts slots from the end (invert).
  bool GetCenterPoint(int kelmoLevel, QVector3D& centerPoint, bool invertSlotIndex) const;
  const std::vector<QVector3D>& CenterPointList() const { return centerPointList; }
  void UpdateAll();

  QSizeF size{80, 40};
  QPointer<QQuickItem> rt;
  QPointer<QQuickItem> topRt;
  QPointer<QQuickItem> bottomRt;
  QPointer<QQuickItem> kelmoSpawnRt;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void UpdateRect();
  void CreateCheckerboard();

  QSize lastScreenSize;
  QSizeF lastRectSize;
  std::vector<QVector3D> centerPointList;
};

}  // namespace board
