#pragma once

#include <QPointF>
#include <QVector3D>

class QQuickItem;

namespace board {

// World space: the space of the board camera's item (the scene canvas), y up like board space, so
// that world and board distances and directions agree. Without a camera the window's root stands in.
// These helpers map between world space and the board space of any holder item.
namespace WorldSpace {

// The item whose geometry world space is, for items of the window that `anyItem` is in.
QQuickItem* WorldItem(const QQuickItem* anyItem);
// The world point under a window point.
QVector3D ScreenToWorld(QPointF scenePoint, const QQuickItem* anyItem);
// The window point of a world point.
QPointF WorldToScreen(QVector3D world, const QQuickItem* anyItem);
// The world position of an item's centre.
QVector3D CentreOf(const QQuickItem* item);
QVector3D BoardToWorld(QVector3D boardPosition, const QQuickItem* holder);
QVector3D WorldToBoard(QVector3D world, const QQuickItem* holder);
// Moves `item` (centre-pivoted) so that its centre stands at a world position.
void SetCentre(QQuickItem* item, QVector3D world);
// Gives `item` a new parent item and keeps it where it stands on the screen.
void ReparentKeepingWorldPosition(QQuickItem* item, QQuickItem* newParent);

}  // namespace WorldSpace
}  // namespace board
