#pragma once

#include <QObject>
#include <QPointer>

namespace engine {

// A static `Instance` reference to a scene component, possibly through one of its interfaces.
// It reads as absent once the component is destroyed or when a scene published nothing.
template <typename T>
class Published {
 public:
  Published() = default;
  Published& operator=(std::nullptr_t) {
    object_ = nullptr;
    pointer_ = nullptr;
    return *this;
  }
  // Publishes `value`, which must be a QObject (or null).
  template <typename U>
  Published& operator=(U* value) {
    object_ = static_cast<QObject*>(value);
    pointer_ = value;
    return *this;
  }
  T* Get() const { return object_ ? pointer_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  QPointer<QObject> object_;
  T* pointer_ = nullptr;
};

}  // namespace engine
