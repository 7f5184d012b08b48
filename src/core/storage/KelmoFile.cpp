/*
 * Forwards static calls to one shared IKelmoFile, which the first call creates as a
 * KelmoFileDesktop and later calls reuse. Results and exceptions pass through unchanged.
 */
#include "core/storage/KelmoFile.h"

#include "core/storage/KelmoFileDesktop.h"

namespace core {

IKelmoFile& KelmoFile::Instance() {
  // Destroyed with the other statics at program exit, so code that may still write files at that
  // point has to use KelmoFileDesktop directly, as the preference store does.
  static std::unique_ptr<IKelmoFile> instance;
  if (!instance) instance = std::make_unique<KelmoFileDesktop>();
  return *instance;
}

QByteArray KelmoFile::ReadAllBytes(const QString& path) {
  return Instance().ReadAllBytes(path);
}

QString KelmoFile::ReadAllText(const QString& path) {
  return Instance().ReadAllText(path);
}

void KelmoFile::WriteAllBytes(const QString& path, const QByteArray& bytes) {
  Instance().WriteAllBytes(path, bytes);
}

void KelmoFile::WriteAllText(const QString& path, const QString& contents) {
  Instance().WriteAllText(path, contents);
}

void KelmoFile::WriteAllBytesAtomically(const QString& path, const QByteArray& bytes) {
  Instance().WriteAllBytesAtomically(path, bytes);
}

void KelmoFile::Delete(const QString& path) {
  Instance().Delete(path);
}

bool KelmoFile::Exists(const QString& path) {
  return Instance().Exists(path);
}

std::unique_ptr<QFile> KelmoFile::Open(const QString& path, FileMode mode, FileAccess access, FileShare share) {
  return Instance().Open(path, mode, access, share);
}

std::unique_ptr<QFile> KelmoFile::Create(const QString& path) {
  return Instance().Create(path);
}

}  // namespace core
