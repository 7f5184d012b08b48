/*
 * Packs the tail of the play log into one bare LZ4 block and unpacks such a block again. The block
 * carries no length of its own, so the byte count from before compression has to travel beside it
 * and be handed back to the decompressor.
 */
#include "online/playlog/PlayLogDump.h"

#include <algorithm>
#include <limits>

#include <lz4.h>
#include <QtCore/QLocale>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogEntry.h"

namespace online {

std::variant<PlayLogDump, QString> DumpPlayLog(const QString& path) {
  auto file = core::KelmoFile::Open(path, core::FileMode::Open, core::FileAccess::Read, core::FileShare::ReadWrite);
  // A log shorter than the limit is read whole from byte 0; one of 240,048 bytes is read from byte
  // 48.
  const int64_t start = std::max<int64_t>(0, file->size() - kPlayLogDumpBytes);
  if (!file->seek(start)) throw core::FileError(QStringLiteral("Cannot read '%1' at byte %2").arg(path).arg(start));
  const QByteArray raw = file->read(kPlayLogDumpBytes);
  if (file->error() != QFileDevice::NoError)
    throw core::FileError(QStringLiteral("Cannot read '%1': %2").arg(path, file->errorString()));

  const auto n = static_cast<int>(raw.size());
  if (n % KelmoLogEntry::kByteLength != 0) {
    const QString failure = QStringLiteral("Log dump failed! readByteCount=%1, logEntrySize=%2. Abort!")
                                .arg(QLocale(QLocale::English).toString(n))
                                .arg(KelmoLogEntry::kByteLength);
    engine::Log::Error(failure);
    return failure;
  }
  return PlayLogDump{.block = CompressLogBlock(raw), .uncompressedBytes = n};
}

QByteArray CompressLogBlock(const QByteArray& raw) {
  const auto n = static_cast<int>(raw.size());
  QByteArray block(LZ4_compressBound(n), Qt::Uninitialized);
  const int written = LZ4_compress_default(raw.constData(), block.data(), n, static_cast<int>(block.size()));
  // LZ4 returns 0 when it fails, which leaves an empty block here; DecompressLogBlock turns an
  // empty block away.
  block.truncate(std::max(written, 0));
  return block;
}

std::optional<QByteArray> DecompressLogBlock(const QByteArray& block, int size) {
  // LZ4 cannot expand a block by more than 255 times, so a larger size is no size this block has.
  constexpr int64_t kMaxRatio = 255;
  // Checked before `size` bytes are allocated: a block of 10 bytes may claim at most (10 + 16) *
  // 255 = 6,630.
  if (size < 0 || block.isEmpty() || size > (block.size() + 16) * kMaxRatio ||
      block.size() > std::numeric_limits<int>::max())
    return std::nullopt;
  QByteArray raw(size, Qt::Uninitialized);
  const int read = LZ4_decompress_safe(block.constData(), raw.data(), static_cast<int>(block.size()), size);
  if (read != size) return std::nullopt;
  return raw;
}

}  // namespace online
