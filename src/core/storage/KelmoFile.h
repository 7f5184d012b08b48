#pragma once

#include <memory>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include "core/storage/FileOpenOptions.h"

namespace core {

class IKelmoFile;

// Whole-file reads and writes, streams and the atomic replacement of a file, for all game code.
// Every failure raises core::FileError naming the path; nothing is caught here.
class KelmoFile {
 public:
  KelmoFile() = delete;

  static QByteArray ReadAllBytes(const QString& path);
  // UTF-8.
  static QString ReadAllText(const QString& path);

  // Creates or replaces the file.
  static void WriteAllBytes(const QString& path, const QByteArray& bytes);
  static void WriteAllText(const QString& path, const QString& contents);

  // Writes a temporary file beside the target, syncs it to disk and renames it over the target, so the
  // target holds either its old or its new contents, also after a failure or a power cut.
  static void WriteAllBytesAtomically(const QString& path, const QByteArray& bytes);

  // A missing file is not an error.
  static void Delete(const QString& path);
  static bool Exists(const QString& path);

  // Streams are unbuffered: callers read and write in blocks, and what they write reaches the file at once.
  static std::unique_ptr<QFile> Open(const QString& path, FileMode mode, FileAccess access, FileShare share);
  // Creates or truncates, for reading and writing.
  static std::unique_ptr<QFile> Create(const QString& path);

 private:
  static IKelmoFile& Instance();
};

}  // namespace core
