/*
 * Converts points between window coordinates, world space and a holder's board space by chaining
 * Qt's scene mapping with a sign change of y. ScreenToWorld and WorldToScreen are the two basic
 * steps and undo each other in x and y as long as both find the same world item. Nothing is
 * cached, so each call works with the geometry of that moment.
 */
#include "board/placement/WorldSpace.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "board/placement/BoardSpace.h"
#include "board/placement/KelmoCamera.h"

namespace board::WorldSpace {

namespace {
// Qt items count y downwards and world space counts it upwards: world (3, 5) is camera point (3,
// -5). The z is dropped here, so callers that need it must carry it themselves.
QPointF Flip(QVector3D world) {
  return {world.x(), -world.y()};
}
QVector3D Unflip(QPointF cameraPoint, float z) {
  return {static_cast<float>(cameraPoint.x()), static_cast<float>(-cameraPoint.y()), z};
}
}  // namespace

QQuickItem* WorldItem(const QQuickItem* anyItem) {
  if (const KelmoCamera* camera = KelmoCamera::Instance.Get(); camera && camera->mainCamera) {
    return camera->mainCamera;
  }
  // Without a camera and a window the result is null, and the callers then take scene points as
  // they are, with only y flipped.
  if (anyItem && anyItem->window()) return anyItem->window()->contentItem();
  return nullptr;
}

QVector3D ScreenToWorld(QPointF scenePoint, const QQuickItem* anyItem) {
  const QQuickItem* world = WorldItem(anyItem);
  return Unflip(world ? world->mapFromScene(scenePoint) : scenePoint, 0);
}

QPointF WorldToScreen(QVector3D world, const QQuickItem* anyItem) {
  const QQuickItem* worldItem = WorldItem(anyItem);
  return worldItem ? worldItem->mapToScene(Flip(world)) : Flip(world);
}

QVector3D CentreOf(const QQuickItem* item) {
  const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  return ScreenToWorld(scene, item);
}

QVector3D BoardToWorld(QVector3D boardPosition, const QQuickItem* holder) {
  const QPointF local = BoardSpace::ToHolderPoint(boardPosition, holder->size());
  QVector3D world = ScreenToWorld(holder->mapToScene(local), holder);
  // ScreenToWorld returns z 0, so the board's z is put back.
  world.setZ(boardPosition.z());
  return world;
}

QVector3D WorldToBoard(QVector3D world, const QQuickItem* holder) {
  const QPointF local = holder->mapFromScene(WorldToScreen(world, holder));
  return BoardSpace::FromHolderPoint(local, holder->size(), world.z());
}

void SetCentre(QQuickItem* item, QVector3D world) {
  QQuickItem* holder = item->parentItem();
  if (!holder) return;
  const QPointF centre = holder->mapFromScene(WorldToScreen(world, item));
  // An item's position is its top left corner in its parent: centre (50, 40) with size 20 x 10
  // gives (40, 35).
  item->setPosition({centre.x() - item->width() / 2, centre.y() - item->height() / 2});
}

void ReparentKeepingWorldPosition(QQuickItem* item, QQuickItem* newParent) {
  if (!item || !newParent || item->parentItem() == newParent) return;
  // The scene point has to be taken before the parent changes, because mapToScene goes through the
  // current parent.
  const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  item->setParentItem(newParent);
  const QPointF centre = newParent->mapFromScene(scene);
  item->setPosition({centre.x() - item->width() / 2, centre.y() - item->height() / 2});
}

}  // namespace board::WorldSpace
