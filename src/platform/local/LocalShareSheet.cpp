/*
 * Turns a share request into a banner on the current scene's screen, with the outcome chosen by
 * the localShareSheet setting. Only the path is used; the other arguments are ignored.
 */
#include "platform/local/LocalShareSheet.h"

#include <QtCore/QFileInfo>

#include "core/text/LocalizedTextUtil.h"
#include "platform/local/LocalServicesScreen.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

LocalShareSheet& LocalShareSheet::Instance() {
  static LocalShareSheet sheet;
  return sheet;
}

void LocalShareSheet::ShareFile(const QString& path, const QString&, const QString&, const QString&, const QString&,
                                bool) {
  const LocalOutcome outcome = PlatformSettings::Current().localShareSheet;
  if (outcome == LocalOutcome::Stall) return;
  // Kept before the screen is looked up, so LastSharedPath() also answers without a screen and
  // after a failed share.
  lastPath_ = path;
  LocalServicesScreen* screen = LocalServicesScreen::Current();
  if (!screen) return;
  const QFileInfo file(path);
  if (outcome == LocalOutcome::Succeed) {
    // The size is rounded up to whole KB: 1 byte and 1024 bytes both give 1, 1025 bytes give 2.
    screen->ShowBanner(QString::fromStdString(core::LocalizedTextUtil::Localized("\\사진을 공유했어요")),
                       QStringLiteral("%1 (%2 KB)").arg(file.fileName()).arg((file.size() + 1023) / 1024));
  } else {
    screen->ShowBanner(QString::fromStdString(core::LocalizedTextUtil::Localized("\\공유하지 못했어요")),
                       file.fileName());
  }
}

}  // namespace platform
