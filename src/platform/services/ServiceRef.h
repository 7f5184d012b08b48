#pragma once

#include <memory>
#include <type_traits>

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace platform {

// A reference to a service by its interface. A scene component is watched, so that it reads as
// absent once destroyed; a shared object is kept alive; any other pointer is borrowed as is.
template <class Interface>
class ServiceRef {
 public:
  ServiceRef() = default;
  ServiceRef(std::nullptr_t) {}  // NOLINT: clears like a pointer

  template <class T>
  requires std::is_convertible_v<T*, Interface*> ServiceRef(T* service)
      : raw(service) {  // NOLINT: assigned like a pointer
    if constexpr (std::is_base_of_v<QObject, T>) {
      watch = service;
      watched = service != nullptr;
    }
  }

  template <class T>
  requires std::is_convertible_v<T*, Interface*> ServiceRef(std::shared_ptr<T> service)
      : raw(service.get()), owner(std::move(service)) {}  // NOLINT

  Interface* get() const { return watched && watch.isNull() ? nullptr : raw; }
  Interface* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Interface* raw = nullptr;
  QPointer<QObject> watch;
  bool watched = false;
  std::shared_ptr<Interface> owner;
};

}  // namespace platform
