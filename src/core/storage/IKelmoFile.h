/*
 * Puts whole-file access and streams behind virtual methods, so that callers do not depend on one
 * platform's file handling.
 */
#pragma once

#include <memory>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include "core/storage/FileOpenOptions.h"

namespace core {

// Whole-file reads and writes and streams, as one platform provides them. Failures raise FileError.
class IKelmoFile {
 public:
  virtual ~IKelmoFile() = default;

  virtual QByteArray ReadAllBytes(const QString& path) = 0;
  virtual void WriteAllText(const QString& path, const QString& contents) = 0;
  virtual void WriteAllBytes(const QString& path, const QByteArray& bytes) = 0;
  virtual void WriteAllBytesAtomically(const QString& path, const QByteArray& bytes) = 0;
  virtual void Delete(const QString& path) = 0;
  // The caller owns the returned stream, and destroying the QFile closes it. The share argument is
  // only advisory.
  virtual std::unique_ptr<QFile> Open(const QString& path, FileMode mode, FileAccess access, FileShare share) = 0;
  // The signature names no encoding, so the decoding is up to the implementation.
  virtual QString ReadAllText(const QString& path) = 0;
  virtual std::unique_ptr<QFile> Create(const QString& path) = 0;
  virtual bool Exists(const QString& path) = 0;
};

}  // namespace core
