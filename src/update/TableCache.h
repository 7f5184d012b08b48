#pragma once

#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace update {

// The downloaded game-table file kept in the persistent data folder, with the entity tag of its download
// and its SHA-1 digest beside it, so that an unchanged file is not fetched again and a damaged one is
// noticed.
struct TableCache {
  static constexpr const char* kFileName = "Kelmo.bytes";
  static constexpr const char* kETagFileName = "Kelmo.bytes.etag";
  static constexpr const char* kHashFileName = "Kelmo.bytes.hash";

  static QString KelmoBytesPath();
  static QString KelmoBytesETagPath();
  static QString KelmoBytesHashPath();

  // 40 upper-case hexadecimal digits.
  static QString Sha1Hash(const QByteArray& bytes);

  // The cached tag; none when it cannot be read.
  static std::optional<QString> GetCachedEtag();
  // The cached file matches its digest. A file that cannot be read, or a missing digest, does not.
  static bool IsIntact();
  // Writes the file, its tag and its digest. On a failure nothing of the cache is left and the reason
  // comes back.
  static std::optional<QString> Store(const QByteArray& bytes, const QByteArray& etag);
  // Missing files are no error.
  static void DeleteAllCaches();
};

}  // namespace update
