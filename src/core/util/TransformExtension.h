#pragma once

#include <QList>
#include <QQuickItem>

namespace core {

// Helpers over the children of a scene item.
namespace TransformExtension {

// The direct children in index (stacking) order; none for no item.
QList<QQuickItem*> GetChildren(const QQuickItem* transform);
// Destroys every direct child at the end of the step (engine::Destroy), over a list taken first, so
// children made or moved meanwhile are not skipped or visited twice.
void DestroyAllChildren(const QQuickItem* transform);

}  // namespace TransformExtension
}  // namespace core
