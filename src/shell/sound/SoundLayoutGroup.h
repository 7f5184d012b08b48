#pragma once

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>

#include "engine/Component.h"

namespace shell {

// Lines up the sound rows of the settings popup: after each row's label (a source) sits a spacer that
// grows so that what follows every label starts at the same place.
class SoundLayoutGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<QQuickItem> flexMarginSourceList READ FlexMarginSourceList)
  Q_PROPERTY(QQmlListProperty<QQuickItem> flexMarginList READ FlexMarginList)

 public:
  using engine::Component::Component;

  // Each spacer's implicit width becomes the widest source's width minus its own source's width.
  Q_INVOKABLE void AdjustMargins();

  QList<QQuickItem*> flexMarginSources;
  QList<QQuickItem*> flexMargins;

 private:
  QQmlListProperty<QQuickItem> FlexMarginSourceList() { return {this, &flexMarginSources}; }
  QQmlListProperty<QQuickItem> FlexMarginList() { return {this, &flexMargins}; }
};

}  // namespace shell
