/*
 * Shows and hides the dots and links of a drag chain by board slot. FillDictionary reads the
 * indicator pieces of the grid on the same owner into two maps; the activate, deactivate and query
 * methods then look items up there and toggle or read their visibility. A slot or pair without an
 * entry is ignored, or reads as not shown, so callers need no checks of their own. The maps hold
 * guarded pointers, so an item destroyed later reads as null.
 */
#include "minigames/ballboard/DragIndicatorGroup.h"

#include <tuple>

#include "core/util/Singleton.h"
#include "minigames/ballboard/BallChainRules.h"
#include "minigames/ballboard/DragBallIndicator.h"
#include "minigames/ballboard/SphereGrid.h"

namespace minigames {

DragIndicatorGroup* DragIndicatorGroup::RefSlow() {
  return core::Singleton::Get<DragIndicatorGroup>();
}

QQuickItem* DragIndicatorGroup::Edge(QPoint from, QPoint to) const {
  const auto it = edgeDictionary.find({from, to});
  return it == edgeDictionary.end() ? nullptr : it->second.data();
}

QQuickItem* DragIndicatorGroup::Vertex(QPoint coords) const {
  const auto it = vertexDictionary.find(coords);
  return it == vertexDictionary.end() || !it->second ? nullptr : it->second->vertex.data();
}

void DragIndicatorGroup::ActivateVertex(QPoint coords) {
  if (QQuickItem* dot = Vertex(coords)) dot->setVisible(true);
}

void DragIndicatorGroup::DeactivateVertex(QPoint coords) {
  if (QQuickItem* dot = Vertex(coords)) dot->setVisible(false);
}

void DragIndicatorGroup::ActivateEdge(QPoint from, QPoint to) {
  if (QQuickItem* link = Edge(from, to)) link->setVisible(true);
}

void DragIndicatorGroup::DeactivateEdge(QPoint from, QPoint to) {
  if (QQuickItem* link = Edge(from, to)) link->setVisible(false);
}

void DragIndicatorGroup::DeactivateAll() {
  for (auto& [ends, link] : edgeDictionary)
    if (link) link->setVisible(false);
  for (auto& [slot, indicator] : vertexDictionary)
    if (indicator && indicator->vertex) indicator->vertex->setVisible(false);
}

bool DragIndicatorGroup::IsVertexShown(QPoint coords) const {
  const QQuickItem* dot = Vertex(coords);
  return dot && dot->isVisible();
}

bool DragIndicatorGroup::IsEdgeShown(QPoint from, QPoint to) const {
  const QQuickItem* link = Edge(from, to);
  return link && link->isVisible();
}

void DragIndicatorGroup::FillDictionary() {
  edgeDictionary.clear();
  vertexDictionary.clear();
  const SphereGrid* grid = ComponentOn<SphereGrid>(Owner());
  if (!grid) return;
  for (GridPiece* piece : grid->Pieces()) {
    auto* indicator = qobject_cast<DragBallIndicator*>(piece);
    if (!indicator) continue;
    indicator->UpdateRefs();
    const QPoint slot = indicator->Coords();
    vertexDictionary[slot] = indicator;
    // Four directions cover all eight neighbours, because InsertEdge stores both orders. Slot
    // (2,3) registers its links to (3,3), (3,4), (2,4) and (1,4); its link to (1,3) is registered
    // by slot (1,3).
    InsertEdge(slot, 1, 0, indicator->dirEdgeX);
    InsertEdge(slot, 1, 1, indicator->dirEdgeXy);
    InsertEdge(slot, 0, 1, indicator->dirEdgeY);
    InsertEdge(slot, -1, 1, indicator->dirEdgeMxy);
  }
  DeactivateAll();
}

void DragIndicatorGroup::InsertEdge(QPoint coords, int dx, int dy, QQuickItem* link) {
  const QPoint far = coords + QPoint(dx, dy);
  // Border indicators may carry links that point off the board, such as (0,0) towards (-1,1);
  // these get no entry.
  if (!link || !ball_chain::InsideBoard(far)) return;
  // Each link takes two entries, so EdgeCount reports twice the number of links.
  edgeDictionary[{coords, far}] = link;
  edgeDictionary[{far, coords}] = link;
}

}  // namespace minigames
