/*
 * Connects a component to the current Loop, which does the stepping and holds the routines. With
 * no current loop, the forwarding calls do nothing and StartRoutine returns a zero id.
 */
#include "engine/Component.h"

#include <QMetaMethod>
#include <QQuickItem>

#include "engine/Loop.h"

namespace engine {

Component::Component(QObject* parent) : QObject(parent) {}

Component::~Component() {
  if (Loop* loop = Loop::Current()) loop->Unregister(this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component is awake only the flag changes and the loop is not told. Afterwards the
  // loop hears of it before the signal goes out.
  if (Loop* loop = Loop::Current(); loop && awake_) loop->NotifyEnabledChanged(this);
  emit enabledChanged();
}

void Component::Register() {
  // Keeps a component from being registered twice, for instance by QML completion and a C++ call.
  if (registered_) return;
  registered_ = true;
  if (Loop* loop = Loop::Current()) loop->Register(this);
}

RoutineId Component::StartRoutine(Routine routine) {
  Loop* loop = Loop::Current();
  if (!loop) return {};
  return loop->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (Loop* loop = Loop::Current()) loop->StopRoutine(this, id);
}

void Component::StopAllRoutines() {
  if (Loop* loop = Loop::Current()) loop->StopAllRoutines(this);
}

QObject* Component::Owner() const {
  for (QObject* p = parent(); p; p = p->parent()) {
    if (qobject_cast<QQuickItem*>(p)) return p;
  }
  return parent();
}

void Component::SendMessage(const char* name) {
  QObject* owner = Owner();
  if (!owner) return;
  const QList<Component*> siblings = owner->findChildren<Component*>(QString(), Qt::FindDirectChildrenOnly);
  for (Component* c : siblings) {
    const QMetaObject* meta = c->metaObject();
    // Only methods without parameters match, since the lookup uses the full signature "name()".
    // The sender is among the receivers if it is a direct child of the owner.
    const int index = meta->indexOfMethod(QByteArray(name) + "()");
    if (index >= 0) meta->method(index).invoke(c, Qt::DirectConnection);
  }
}

}  // namespace engine
