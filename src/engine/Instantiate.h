#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace engine {

// Makes a copy of a template under `parent`; its components wake at once, before this returns.
// Returns null (and logs why) when the template cannot be made.
QQuickItem* Instantiate(QQmlComponent* templateComponent, QQuickItem* parent);

}  // namespace engine
