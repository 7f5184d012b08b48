#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace shell {

// A developer aid: fits a box collider to an interface rectangle after every frame's steps, so that
// touch areas can be tuned by eye. It runs only in the editor build and disables itself elsewhere.
class RectBoxColliderFitter : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform)
  // Any object with `size` (QSizeF) and `offset` (QPointF) properties.
  Q_PROPERTY(QObject* boxCollider MEMBER boxCollider)

 public:
  QPointer<QQuickItem> rectTransform;
  QPointer<QObject> boxCollider;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace shell
