/*
 * Declares the Qt implementation of IKelmoFile; it adds no data members, so a temporary instance
 * works as well as a shared one.
 */
#pragma once

#include "core/storage/IKelmoFile.h"

namespace core {

// Files on a desktop system through Qt Core.
class KelmoFileDesktop final : public IKelmoFile {
 public:
  QByteArray ReadAllBytes(const QString& path) override;
  void WriteAllText(const QString& path, const QString& contents) override;
  void WriteAllBytes(const QString& path, const QByteArray& bytes) override;
  void WriteAllBytesAtomically(const QString& path, const QByteArray& bytes) override;
  void Delete(const QString& path) override;
  // The share argument has no effect. Read access with Create, Truncate or Append raises
  // FileError.
  std::unique_ptr<QFile> Open(const QString& path, FileMode mode, FileAccess access, FileShare share) override;
  QString ReadAllText(const QString& path) override;
  std::unique_ptr<QFile> Create(const QString& path) override;
  bool Exists(const QString& path) override;
};

}  // namespace core
