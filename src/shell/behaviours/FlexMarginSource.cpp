/*
 * Forwards the owner item's width and height changes as one signal; an owner that is no item never
 * triggers it.
 */
#include "shell/behaviours/FlexMarginSource.h"

#include <QQuickItem>

namespace shell {

void FlexMarginSource::Awake() {
  auto* item = qobject_cast<QQuickItem*>(Owner());
  if (!item) return;
  connect(item, &QQuickItem::widthChanged, this, &FlexMarginSource::rectChange);
  connect(item, &QQuickItem::heightChanged, this, &FlexMarginSource::rectChange);
}

}  // namespace shell
