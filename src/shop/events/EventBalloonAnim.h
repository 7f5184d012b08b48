#pragma once

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

namespace shop {

// The little balloon beside the events button: from where the scene put it, it floats up and down
// and rocks from side to side on the game's clock.
class EventBalloonAnim : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform)

 public:
  using engine::Component::Component;

 protected:
  void Start() override;
  void Update() override;

 private:
  QPointer<QQuickItem> rectTransform;
  QPointF initialAnchoredPosition;
};

}  // namespace shop
