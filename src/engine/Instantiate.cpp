/*
 * Creates an item from a template in two phases, so that its parent is in place before completion
 * handlers run. Components register with the loop during completion, and flushing the loop then
 * wakes them.
 */
#include "engine/Instantiate.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "engine/Log.h"
#include "engine/Loop.h"

namespace engine {

QQuickItem* Instantiate(QQmlComponent* templateComponent, QQuickItem* parent) {
  if (!templateComponent) return nullptr;
  // The parent's context is preferred, then the one the template was created in, then the engine's
  // root.
  QQmlContext* context = parent ? qmlContext(parent) : nullptr;
  if (!context) context = templateComponent->creationContext();
  if (!context && templateComponent->engine()) context = templateComponent->engine()->rootContext();
  if (!context) {
    Log::Error(QStringLiteral("Template could not be made: it belongs to no QML engine"));
    return nullptr;
  }
  QObject* object = templateComponent->beginCreate(context);
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) {
    Log::Error(QStringLiteral("Template could not be made: %1").arg(templateComponent->errorString().trimmed()));
    // The template's root may be an object that is not a visual item; it is discarded here.
    delete object;
    return nullptr;
  }
  // Keeps the QML garbage collector from deleting the item; its QObject parent, if given, does
  // that.
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  item->setParentItem(parent);
  item->setParent(parent);
  templateComponent->completeCreate();
  if (Loop* loop = Loop::Current()) loop->FlushPending();
  return item;
}

}  // namespace engine
