#pragma once

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

namespace online {

// The board's way into the friends window, with a new-badge and a guide arrow that stay hidden until
// something asks for them.
class FriendsButton : public engine::Component {
  Q_OBJECT
  // The trusted clock of the scene; the button keeps it for later and reads nothing from it yet.
  Q_PROPERTY(QObject* networkTime MEMBER networkTime)
  Q_PROPERTY(QQuickItem* guideArrow MEMBER guideArrow)
  Q_PROPERTY(QQuickItem* newImage MEMBER newImage)

 public:
  using engine::Component::Component;

  QPointer<QObject> networkTime;
  QPointer<QQuickItem> guideArrow;
  QPointer<QQuickItem> newImage;

  Q_INVOKABLE void SetNewIcon(bool on);
  Q_INVOKABLE void ShowGuideArrow();

 protected:
  void Awake() override;
};

}  // namespace online
