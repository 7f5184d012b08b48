/*
 * Lists an item's direct children and destroys them on request; a null item gives an empty list,
 * so nothing is destroyed.
 */
#include "core/util/TransformExtension.h"

#include "engine/Loop.h"

namespace core::TransformExtension {

QList<QQuickItem*> GetChildren(const QQuickItem* transform) {
  return transform ? transform->childItems() : QList<QQuickItem*>();
}

void DestroyAllChildren(const QQuickItem* transform) {
  const QList<QQuickItem*> children = GetChildren(transform);
  for (QQuickItem* child : children)
    engine::Destroy(child);
}

}  // namespace core::TransformExtension
