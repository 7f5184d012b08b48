#pragma once

#include <map>
#include <tuple>
#include <utility>

#include <QPoint>
#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace minigames {

class DragBallIndicator;

// Draws the chain: a dot on every chain slot and a link between each two chain neighbours, found by
// slot in two maps filled from the indicators at creation.
class DragIndicatorGroup : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // The group on the item tagged "DragIndicatorGroup" (a scene search: not for every frame).
  static DragIndicatorGroup* RefSlow();

  void ActivateVertex(QPoint coords);
  void DeactivateVertex(QPoint coords);
  void ActivateEdge(QPoint from, QPoint to);
  void DeactivateEdge(QPoint from, QPoint to);
  void DeactivateAll();

  void FillDictionary();
  // Registers the link from `coords` by (dx, dy) under both orders of its ends; none leaves the board.
  void InsertEdge(QPoint coords, int dx, int dy, QQuickItem* link);

  // For the look and the tests: what is shown.
  bool IsVertexShown(QPoint coords) const;
  bool IsEdgeShown(QPoint from, QPoint to) const;
  int EdgeCount() const { return static_cast<int>(edgeDictionary.size()); }

 protected:
  void Awake() override { FillDictionary(); }

 private:
  struct SlotOrder {
    bool operator()(QPoint a, QPoint b) const { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); }
  };
  struct PairOrder {
    bool operator()(const std::pair<QPoint, QPoint>& a, const std::pair<QPoint, QPoint>& b) const {
      return std::tuple(a.first.x(), a.first.y(), a.second.x(), a.second.y()) <
             std::tuple(b.first.x(), b.first.y(), b.second.x(), b.second.y());
    }
  };
  QQuickItem* Edge(QPoint from, QPoint to) const;
  QQuickItem* Vertex(QPoint coords) const;

  std::map<std::pair<QPoint, QPoint>, QPointer<QQuickItem>, PairOrder> edgeDictionary;
  std::map<QPoint, QPointer<DragBallIndicator>, SlotOrder> vertexDictionary;
};

}  // namespace minigames
