#pragma once

#include <optional>
#include <variant>

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace online {

// What an upload sends of the play log: the newest entries on disk as one LZ4 block (block format,
// no frame and no size prefix) and how many bytes they were before compression.
struct PlayLogDump {
  QByteArray block;
  int uncompressedBytes = 0;
};

// The most of the log one upload reads: the last 10,000 entries.
inline constexpr int kPlayLogDumpBytes = 24 * 10'000;

// Reads the last kPlayLogDumpBytes of the log at `path` in one read and compresses them. A read that is
// not a whole number of entries gives the failure text instead (logged as an error). Raises
// core::FileError when the file is missing or cannot be read.
std::variant<PlayLogDump, QString> DumpPlayLog(const QString& path);

// One LZ4 block of `raw`; the block of no bytes is one byte long.
QByteArray CompressLogBlock(const QByteArray& raw);
// The bytes of one LZ4 block that must decompress to exactly `size` bytes; nothing when it does not.
std::optional<QByteArray> DecompressLogBlock(const QByteArray& block, int size);

}  // namespace online
