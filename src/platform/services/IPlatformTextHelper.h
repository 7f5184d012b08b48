#pragma once

#include <QtCore/QString>

namespace platform {

// Resolves the platform layer's text ids.
class IPlatformTextHelper {
 public:
  virtual ~IPlatformTextHelper() = default;

  // An id missing from the table comes back unchanged.
  virtual QString GetText(const QString& s) = 0;
};

}  // namespace platform
