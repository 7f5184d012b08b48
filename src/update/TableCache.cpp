/*
 * Keeps three files that belong together: the table, its entity tag and its digest. Store writes
 * them, GetCachedEtag supplies the tag for the next request, and IsIntact recomputes the digest
 * when the host reports no change. File errors are caught here and become return values or
 * warnings.
 */
#include "update/TableCache.h"

#include <QtCore/QCryptographicHash>

#include "core/storage/FileError.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"

namespace update {

namespace {

QString InDataFolder(const char* name) {
  return core::KelmoApplication::PersistentDataPath() + QLatin1Char('/') + QLatin1String(name);
}

}  // namespace

QString TableCache::KelmoBytesPath() {
  return InDataFolder(kFileName);
}
QString TableCache::KelmoBytesETagPath() {
  return InDataFolder(kETagFileName);
}
QString TableCache::KelmoBytesHashPath() {
  return InDataFolder(kHashFileName);
}

// IsIntact compares this text exactly, case included, so the form must stay the one that Store
// wrote.
QString TableCache::Sha1Hash(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

std::optional<QString> TableCache::GetCachedEtag() {
  try {
    return core::KelmoFile::ReadAllText(KelmoBytesETagPath());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool TableCache::IsIntact() {
  try {
    const QByteArray bytes = core::KelmoFile::ReadAllBytes(KelmoBytesPath());
    const QString hash = core::KelmoFile::ReadAllText(KelmoBytesHashPath());
    return Sha1Hash(bytes) == hash;
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("The cached game data cannot be read: ") + QString::fromUtf8(e.what()));
    return false;
  }
}

std::optional<QString> TableCache::Store(const QByteArray& bytes, const QByteArray& etag) {
  try {
    // Should writing stop after this step, the older digest no longer matches the new bytes, and
    // IsIntact reports the cache as damaged.
    core::KelmoFile::WriteAllBytesAtomically(KelmoBytesPath(), bytes);
    core::KelmoFile::WriteAllBytesAtomically(KelmoBytesETagPath(), etag);
    // The digest last: a cache without one counts as damaged.
    core::KelmoFile::WriteAllBytesAtomically(KelmoBytesHashPath(), Sha1Hash(bytes).toLatin1());
    return std::nullopt;
  } catch (const std::exception& e) {
    // Removes whatever was already written, so that no tag remains for a file that was not fully
    // stored.
    DeleteAllCaches();
    return QString::fromUtf8(e.what());
  }
}

void TableCache::DeleteAllCaches() {
  for (const QString& path : {KelmoBytesPath(), KelmoBytesETagPath(), KelmoBytesHashPath()}) {
    // The try sits inside the loop, so a file that cannot be deleted does not keep the others from
    // being tried.
    try {
      core::KelmoFile::Delete(path);
    } catch (const std::exception& e) {
      engine::Log::Warning(QString::fromUtf8(e.what()));
    }
  }
}

}  // namespace update
