#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/Component.h"

namespace core {

class TextCollector;

// Copies of templates that show text: made as plain copies are, then their listed texts get the
// current language's font. Every template with text is copied through here.
namespace InstantiateLocalized {

// A copy of the template under `parent` (none: a free item). In world space the template's own
// position is taken as a scene position, so the copy appears there whatever its parent.
QQuickItem* InstantiateLocalize(QQmlComponent* templateComponent, QQuickItem* parent = nullptr,
                                bool instantiateInWorldSpace = false);
// The same, handing back the copy's component of type T (on its root); null when it has none.
template <class T>
T* InstantiateLocalize(QQmlComponent* templateComponent, QQuickItem* parent) {
  QQuickItem* copy = InstantiateLocalize(templateComponent, parent);
  if (!copy) return nullptr;
  if (T* self = qobject_cast<T*>(copy)) return self;
  return copy->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
}

// With the game tables loaded, the fonts of the copy's own collector (the one on its root); before, nothing.
void LocalizeInstantiated(QQuickItem* targetObject);
void LocalizeInstantiated(engine::Component* targetComponent);

// Every listed text whose font family is not the current language's gets it; the static labels are
// left to resolve their own texts. Nothing without a collector or a published font manager.
void LocalizeTextCollector(TextCollector* textCollector);

}  // namespace InstantiateLocalized
}  // namespace core
