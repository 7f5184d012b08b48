#pragma once

#include <QPointer>

#include "engine/Component.h"

namespace shell {

// Switches a scroll view on at creation; scenes keep a list's scroll view off until its rows exist.
class ScrollRectActivator : public engine::Component {
  Q_OBJECT
  // A scroll-view component (enabled) or a Flickable (made interactive).
  Q_PROPERTY(QObject* scrollRect MEMBER scrollRect)

 public:
  QPointer<QObject> scrollRect;

 protected:
  void Awake() override;
};

}  // namespace shell
