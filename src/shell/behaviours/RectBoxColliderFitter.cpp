/*
 * Copies the rectangle's size to the collider and centres it, as long as both objects are set.
 */
#include "shell/behaviours/RectBoxColliderFitter.h"

#include <QSizeF>

#include "engine/Build.h"

namespace shell {

void RectBoxColliderFitter::Awake() {
  SetEnabled(engine::Build::editor);
}

void RectBoxColliderFitter::LateUpdate() {
  if (!rectTransform || !boxCollider) return;
  // A 100 × 40 rectangle gives a size of 100 × 40 and an offset of (50, 20).
  const QSizeF size(rectTransform->width(), rectTransform->height());
  boxCollider->setProperty("size", size);
  // The rectangle's centre in its own coordinates.
  boxCollider->setProperty("offset", QPointF(size.width() / 2, size.height() / 2));
}

}  // namespace shell
