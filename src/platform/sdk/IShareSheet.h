#pragma once

#include <QtCore/QString>

namespace platform {

// The phone's own sheet for sharing a file with another app.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;

  virtual void ShareFile(const QString& path, const QString& mimeType, const QString& subject, const QString& body,
                         const QString& address, bool showChooser) = 0;
};

}  // namespace platform
