#pragma once

#include "platform/sdk/IShareSheet.h"

namespace platform {

// The phone's share sheet, on this computer: a banner on the scene's LocalServicesScreen says what
// was shared. localShareSheet "fail" says that sharing failed, "stall" shows nothing.
class LocalShareSheet final : public IShareSheet {
 public:
  static LocalShareSheet& Instance();

  void ShareFile(const QString& path, const QString& mimeType, const QString& subject, const QString& body,
                 const QString& address, bool showChooser) override;

  QString LastSharedPath() const { return lastPath_; }

 private:
  QString lastPath_;
};

}  // namespace platform
