#pragma once

#include <stdexcept>

#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace platform {

// Raised when a call across to the phone's Java side fails (no such class or method, a Java exception).
class JavaBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Calls into the game's own Java classes on Android.
class IJavaBridge {
 public:
  virtual ~IJavaBridge() = default;

  // Calls a static method that returns nothing; texts go over as strings, byte arrays as byte arrays.
  virtual void CallStatic(const QString& className, const QString& method, const QVariantList& args) = 0;
};

}  // namespace platform
