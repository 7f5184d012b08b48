#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace platform {

// What a look at the cloud found: the stored blob, an empty cloud, or a failure to look. A cloud save
// may skip its question for an empty cloud, never for a failed look, which could hide further progress.
struct CloudPeek {
  enum class Kind { Found, Empty, Failed };

  Kind kind = Kind::Empty;
  QByteArray blob;
  // Why the look failed.
  QString error;

  // Found for any bytes, Empty for none.
  static CloudPeek Of(const QByteArray& bytes) { return bytes.isEmpty() ? Empty() : CloudPeek{Kind::Found, bytes, {}}; }
  static CloudPeek Empty() { return {}; }
  static CloudPeek Failed(const QString& why) { return {Kind::Failed, {}, why}; }

  bool IsFailed() const { return kind == Kind::Failed; }
};

}  // namespace platform
