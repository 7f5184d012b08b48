#pragma once

#include <QtCore/QString>

namespace platform {

// The toast.
class IPlatformShortMessage {
 public:
  virtual ~IPlatformShortMessage() = default;

  // isError picks the warning look.
  virtual void Show(const QString& msg, bool isError) = 0;
};

}  // namespace platform
