/*
 * Pushes a file's data, and on Unix a folder's entries, out to the disk.
 */
#include "core/storage/FileSync.h"

#include <QtCore/QFile>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace core {

bool SyncToDisk(QFileDevice& file) {
  // Qt's buffer must be flushed first, because fsync only covers data the system has already
  // received.
  if (!file.isOpen() || !file.flush()) return false;
#if defined(Q_OS_UNIX)
  const int fd = file.handle();
  return fd >= 0 && ::fsync(fd) == 0;
#else
  return true;
#endif
}

void SyncFolderToDisk(const QString& folder) {
#if defined(Q_OS_UNIX)
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  Q_UNUSED(folder);
#endif
}

}  // namespace core
