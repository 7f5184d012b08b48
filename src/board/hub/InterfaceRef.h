#pragma once

#include <QObject>
#include <QPointer>

#include "engine/Log.h"

namespace board {

// A scene component wired to the hub, reached through the interface the board declares for it. It
// reads as absent once the component is destroyed, or when the wired object does not offer the
// interface (which is logged).
template <class I>
class InterfaceRef {
 public:
  void Set(QObject* object, const char* fieldName) {
    object_ = object;
    pointer_ = dynamic_cast<I*>(object);
    if (object && !pointer_) {
      engine::Log::Error(QStringLiteral("%1: %2 is not the kind of component this field takes")
                             .arg(QLatin1String(fieldName), object->metaObject()->className()));
    }
  }
  void Set(I* pointer) {
    pointer_ = pointer;
    object_ = dynamic_cast<QObject*>(pointer);
  }
  I* Get() const { return object_ ? pointer_ : nullptr; }
  QObject* Object() const { return Get() ? object_.data() : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  QPointer<QObject> object_;
  I* pointer_ = nullptr;
};

}  // namespace board
