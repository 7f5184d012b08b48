/*
 * Walks the owner's tree at destruction and cuts the clicked signal of the objects that have one.
 */
#include "shell/behaviours/RemoveAllListenersOnDestroy.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace shell {

namespace {

void Disconnect(QObject* object) {
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfSignal("clicked()");
  if (index < 0) return;
  // The null receiver and the empty method act as wildcards, so this drops every connection of the
  // signal.
  QObject::disconnect(object, meta->method(index), nullptr, QMetaMethod());
}

void Walk(QObject* object) {
  Disconnect(object);
  for (QObject* child : object->children())
    Walk(child);
  // Items nest through their visual parent too.
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) {
      // A child that also has this object as its QObject parent was already walked in the loop
      // above.
      if (child->parent() != object) Walk(child);
    }
  }
}

}  // namespace

void RemoveAllListenersOnDestroy::RemoveClickListeners(QObject* root) {
  if (root) Walk(root);
}

void RemoveAllListenersOnDestroy::OnDestroy() {
  RemoveClickListeners(Owner());
}

}  // namespace shell
