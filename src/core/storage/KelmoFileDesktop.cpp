#include "core/storage/KelmoFileDesktop.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include "core/storage/FileError.h"
#include "core/storage/FileSync.h"

namespace core {

namespace {

[[noreturn]] void Fail(const char* what, const QString& path, const QString& reason) {
  throw FileError(QStringLiteral("Cannot %1 '%2': %3").arg(QLatin1String(what), path, reason));
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("write", path, file.errorString());
  if (file.write(bytes) != bytes.size() || !file.flush()) Fail("write", path, file.errorString());
}

QIODevice::OpenMode AccessFlags(FileAccess access) {
  switch (access) {
    case FileAccess::Read:
      return QIODevice::ReadOnly;
    case FileAccess::Write:
      return QIODevice::WriteOnly;
    case FileAccess::ReadWrite:
      return QIODevice::ReadWrite;
  }
  return QIODevice::ReadOnly;
}

}  // namespace

QByteArray KelmoFileDesktop::ReadAllBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("read", path, file.errorString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail("read", path, file.errorString());
  return bytes;
}

QString KelmoFileDesktop::ReadAllText(const QString& path) {
  return QString::fromUtf8(ReadAllBytes(path));
}

void KelmoFileDesktop::WriteAllBytes(const QString& path, const QByteArray& bytes) {
  WriteWhole(path, bytes);
}

void KelmoFileDesktop::WriteAllText(const QString& path, const QString& contents) {
  WriteWhole(path, contents.toUtf8());
}

void KelmoFileDesktop::WriteAllBytesAtomically(const QString& path, const QByteArray& bytes) {
  // The temporary file lies in the target's own folder, so the final rename never crosses file systems;
  // the save file syncs its data before the rename, and the folder is synced after it.
  // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered save file
  // loses that failure in its final flush and commits the cut-off file as if it were whole.
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail("write", path, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    Fail("write", path, reason);
  }
  if (!file.commit()) Fail("write", path, file.errorString());
  SyncFolderToDisk(QFileInfo(path).absolutePath());
}

void KelmoFileDesktop::Delete(const QString& path) {
  QFile file(path);
  if (!file.exists()) return;
  if (!file.remove()) Fail("delete", path, file.errorString());
}

bool KelmoFileDesktop::Exists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

std::unique_ptr<QFile> KelmoFileDesktop::Open(const QString& path, FileMode mode, FileAccess access, FileShare share) {
  Q_UNUSED(share);
  auto file = std::make_unique<QFile>(path);
  QIODevice::OpenMode flags = AccessFlags(access) | QIODevice::Unbuffered;
  if (access == FileAccess::Read) {
    // Qt creates files only for writing, so the creating modes make the empty file first.
    switch (mode) {
      case FileMode::CreateNew:
        if (file->exists()) Fail("create", path, QStringLiteral("the file already exists"));
        [[fallthrough]];
      case FileMode::OpenOrCreate:
        if (!file->exists()) {
          QFile touch(path);
          if (!touch.open(QIODevice::WriteOnly | QIODevice::NewOnly)) Fail("create", path, touch.errorString());
        }
        break;
      case FileMode::Open:
        flags |= QIODevice::ExistingOnly;
        break;
      case FileMode::Create:
      case FileMode::Truncate:
      case FileMode::Append:
        Fail("open", path, QStringLiteral("this mode needs write access"));
    }
  } else {
    switch (mode) {
      case FileMode::CreateNew:
        flags |= QIODevice::NewOnly;
        break;
      case FileMode::Create:
        flags |= QIODevice::Truncate;
        break;
      // Qt truncates a file opened only for writing, so the modes that keep contents open it for both.
      case FileMode::Open:
        flags |= QIODevice::ExistingOnly | QIODevice::ReadWrite;
        break;
      case FileMode::OpenOrCreate:
        flags |= QIODevice::ReadWrite;
        break;
      case FileMode::Truncate:
        flags |= QIODevice::ExistingOnly | QIODevice::Truncate;
        break;
      case FileMode::Append:
        flags |= QIODevice::Append;
        break;
    }
  }
  if (!file->open(flags)) Fail("open", path, file->errorString());
  return file;
}

std::unique_ptr<QFile> KelmoFileDesktop::Create(const QString& path) {
  return Open(path, FileMode::Create, FileAccess::ReadWrite, FileShare::None);
}

}  // namespace core
