/*
 * Turns game events into fixed-length records and appends them to one file. An event passes from
 * the static Add through GetLogEntryBytes into the pending buffer of the current Instance, and
 * WritePending moves the buffer to the file when it is full, on Flush or at the close. Awake has
 * to run first, since it sets Instance and opens the stream; while the stream is null, Add drops
 * events silently. Count and Read open the file separately, so they see a record only after it has
 * left the buffer.
 */
#include "online/playlog/KelmoLogManager.h"

#include <algorithm>

#include "core/storage/FileError.h"
#include "core/storage/FileSync.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"
#include "online/playlog/DamagedLogScan.h"

namespace online {

using core::FileAccess;
using core::FileMode;
using core::FileShare;

// The names shift by one on the way: arg0 is stored as the entry's arg1, and arg1 is widened to 64
// bits as its arg2.
void detail::PlatformLogSink::Add(int logType, int arg0, int arg1) {
  KelmoLogManager::Add(logType, arg0, int64_t{arg1});
}

KelmoLogManager::~KelmoLogManager() {
  FinalizeLogStream();
}

QString KelmoLogManager::LogFilePath() {
  return core::KelmoApplication::PersistentDataPath() + QStringLiteral("/kelmo.log");
}

QString KelmoLogManager::FixedLogFilePath() {
  return core::KelmoApplication::PersistentDataPath() + QStringLiteral("/kelmo.fixed.log");
}

// The time is taken here, when the event is added, so a record held back in the buffer still
// carries the moment of the event and not that of the write.
KelmoLogEntry::Bytes KelmoLogManager::GetLogEntryBytes(int type, int arg1, int64_t arg2) {
  return KelmoLogEntry{.ticks = KelmoLogEntry::UtcNowTicks(), .type = type, .arg1 = arg1, .arg2 = arg2}.Encode();
}

void KelmoLogManager::Add(int type, int arg1, int64_t arg2) noexcept {
  try {
    KelmoLogManager* manager = Instance;
    if (!manager || !manager->writeLogStream) return;
    manager->Append(GetLogEntryBytes(type, arg1, arg2));
    // The viewer is called by name and only in the editor. An active viewer on the local log
    // flushes this manager while refreshing, so there a record reaches the file at once instead of
    // waiting for a full buffer.
    if (manager->logViewer && core::KelmoApplication::IsEditor())
      QMetaObject::invokeMethod(manager->logViewer.data(), "Refresh");
  } catch (...) {
    // The play log never interrupts the game.
  }
}

void KelmoLogManager::Add(KelmoLogEntry::Type type, int arg1, int64_t arg2) noexcept {
  Add(static_cast<int>(type), arg1, arg2);
}

void KelmoLogManager::Append(const KelmoLogEntry::Bytes& record) {
  pending.append(reinterpret_cast<const char*>(record.data()), record.size());
  // With 24-byte records the limit is 170 * 24 = 4,080 bytes, so the 170th held-back record
  // triggers the write.
  if (pending.size() >= kBufferedEntryCount * LogEntryByteLength) {
    QString reason;
    if (!WritePending(&reason)) engine::Log::Warning(QStringLiteral("Play log entries lost: ") + reason);
  }
}

// Needs an open stream whenever records are pending; the callers check that. With an empty buffer
// it succeeds without touching the stream.
bool KelmoLogManager::WritePending(QString* reason) {
  if (pending.isEmpty()) return true;
  const qint64 written = writeLogStream->write(pending);
  const bool whole = written == pending.size();
  // The error text is taken before anything else can use the stream and replace it.
  if (!whole && reason) *reason = writeLogStream->errorString();
  pending.clear();
  return whole;
}

void KelmoLogManager::Flush() {
  if (!writeLogStream) return;
  QString reason;
  if (!WritePending(&reason)) {
    engine::Log::Warning(QStringLiteral("Play log entries lost: ") + reason);
  } else if (!core::SyncToDisk(*writeLogStream)) {
    engine::Log::Warning(QStringLiteral("Play log flush failed: ") + writeLogStream->errorString());
  }
}

int KelmoLogManager::Count() {
  auto file = core::KelmoFile::Open(LogFilePath(), FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
  return static_cast<int>(file->size() / LogEntryByteLength);
}

std::vector<KelmoLogEntry> KelmoLogManager::Read(int startOffset, int logEntryStartIndex, int count) {
  const QString path = LogFilePath();
  auto file = core::KelmoFile::Open(path, FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
  // 64-bit positions: the file may outgrow what a 32-bit byte position reaches.
  const int64_t position = int64_t{startOffset} + int64_t{logEntryStartIndex} * LogEntryByteLength;
  // The position is checked before count, so a bad position raises an error even when no entries
  // are asked for.
  if (position < 0 || !file->seek(position)) {
    throw core::FileError(QStringLiteral("Cannot read '%1' at byte %2").arg(path).arg(position));
  }
  std::vector<KelmoLogEntry> entries;
  if (count <= 0) return entries;
  const QByteArray bytes = file->read(int64_t{count} * LogEntryByteLength);
  if (file->error() != QFileDevice::NoError) {
    throw core::FileError(QStringLiteral("Cannot read '%1': %2").arg(path, file->errorString()));
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  entries.reserve(bytes.size() / LogEntryByteLength);
  // The step is taken only while a whole record remains: 100 bytes read give four entries, and the
  // last 4 bytes are ignored.
  for (qsizetype at = 0; at + LogEntryByteLength <= bytes.size(); at += LogEntryByteLength) {
    entries.push_back(KelmoLogEntry::Decode(data + at));
  }
  return entries;
}

// Copies in blocks of at most 32,768 bytes: 70,000 bytes go as 32,768, 32,768 and 4,464. A read
// that returns nothing or fails ends the copy quietly, while a short write raises core::FileError.
void KelmoLogManager::CopyStream(QIODevice& input, QIODevice& output, int64_t bytes) {
  constexpr int64_t kBufferBytes = 32768;
  QByteArray buffer(kBufferBytes, Qt::Uninitialized);
  while (bytes > 0) {
    const qint64 read = input.read(buffer.data(), std::min(bytes, kBufferBytes));
    if (read <= 0) return;
    if (output.write(buffer.constData(), read) != read) {
      throw core::FileError(QStringLiteral("Cannot copy the play log: ") + output.errorString());
    }
    bytes -= read;
  }
}

void KelmoLogManager::Awake() {
  Instance = this;
  if (core::KelmoApplication::IsRealSwitchDevice()) return;
  // This has to come before the padding below, so that the scan sees the file just as the last
  // session left it.
  if (core::KelmoApplication::IsEditor()) WriteFixedCopyIfDamaged();

  try {
    writeLogStream = core::KelmoFile::Open(LogFilePath(), FileMode::Append, FileAccess::Write, FileShare::ReadWrite);
  } catch (const core::FileError& e) {
    engine::Log::Error(QStringLiteral("The play log stays closed: ") + QString::fromUtf8(e.what()));
    return;
  }

  // A crash in the middle of a write leaves a partial record; padding it to a whole one keeps every
  // later record aligned. The damaged record stays in the file as one record of mixed bytes.
  const int remainder = static_cast<int>(writeLogStream->size() % LogEntryByteLength);
  if (remainder != 0) {
    // For a file of 100 bytes the remainder is 4 and the padding 20, which brings the next record
    // to byte 120, a multiple of 24.
    const int padding = LogEntryByteLength - remainder;
    engine::Log::Error(
        QStringLiteral("Log file is not multiple of LogEntryByteLength! Offsetting %1 byte(s)...").arg(padding));
    if (writeLogStream->write(QByteArray(padding, '\0')) != padding || !core::SyncToDisk(*writeLogStream)) {
      engine::Log::Error(QStringLiteral("Play log padding failed: ") + writeLogStream->errorString());
    }
  }
}

void KelmoLogManager::WriteFixedCopyIfDamaged() {
  // Editor only. A failure here is logged and the log still opens, so the session keeps its entries.
  try {
    const std::vector<DamagedRun> runs = CheckInvalidLogEntry(LogFilePath());
    if (runs.empty()) return;
    WriteFixedLog(LogFilePath(), FixedLogFilePath(), runs);
    engine::Log::Warning(QStringLiteral("Fixed kelmo log file '") + FixedLogFilePath() + "' written successfully.");
  } catch (const core::FileError& e) {
    engine::Log::Error(QStringLiteral("Play log repair failed: ") + QString::fromUtf8(e.what()));
  }
}

void KelmoLogManager::OnApplicationPause(bool) {
  if (!writeLogStream) {
    engine::Log::Error(QStringLiteral("KelmoLogManager: the play log write stream is absent."));
    return;
  }
  Flush();
}

// Reached from OnDestroy, OnApplicationQuit and the destructor, in whatever order they come;
// resetting the stream at the end turns the later calls into no-ops.
void KelmoLogManager::FinalizeLogStream() {
  if (!writeLogStream) return;
  QString reason;
  const bool written = WritePending(&reason);
  if (written && !core::SyncToDisk(*writeLogStream)) reason = writeLogStream->errorString();
  // Both conditions are needed: a failed sync shows only in the reason, and a failed write counts
  // even if its error text is empty.
  if (!reason.isEmpty() || !written) {
    engine::Log::Error(QStringLiteral("Log flush failed with exception ") + reason +
                       QStringLiteral(". The log file is kept; the entries not yet written are lost."));
  }
  writeLogStream->close();
  writeLogStream.reset();
}

}  // namespace online
