#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "engine/Published.h"

namespace board {

// Marks the board camera: the item (the scene canvas) whose geometry is world space, through which
// every drag turns window points into world points. One per scene.
class KelmoCamera : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* mainCamera MEMBER mainCamera)

 public:
  using engine::Component::Component;
  ~KelmoCamera() override;

  // Published by the scene registry.
  static inline engine::Published<KelmoCamera> Instance;

  QPointer<QQuickItem> mainCamera;

 protected:
  void Awake() override;
};

}  // namespace board
