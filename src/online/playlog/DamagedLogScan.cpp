/*
 * Finds stray bytes that push a play log's 24-byte records out of step, and copies a log without
 * them. CheckInvalidLogEntry judges each position by its type code alone; WriteFixedLog then
 * copies the stretches between the runs it is given, moving only forward, so the runs must come
 * from the same file.
 */
#include "online/playlog/DamagedLogScan.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogEntry.h"
#include "online/playlog/KelmoLogManager.h"

namespace online {

std::vector<DamagedRun> CheckInvalidLogEntry(const QString& logPath) {
  constexpr int64_t kRecord = KelmoLogEntry::kByteLength;
  std::vector<DamagedRun> runs;
  QFile file(logPath);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return runs;
  const int64_t size = file.size();
  if (size == 0) return runs;
  if (size % kRecord != 0)
    engine::Log::Warning(QStringLiteral("Log entry total size is not multiple of LogEntryByteLength!"));
  const uchar* data = file.map(0, size);
  if (!data) throw core::FileError(QStringLiteral("Cannot read '%1': %2").arg(logPath, file.errorString()));

  int64_t entryCount = 0;
  DamagedRun run;
  // With one stray byte at 48, the records at 0 and 24 pass, 48 shows an unknown code and opens a
  // run, and 49 closes it as {48, 1}. A tail shorter than a record is not examined.
  for (int64_t position = 0; position + kRecord <= size;) {
    const int32_t type = qFromLittleEndian<int32_t>(data + position + 8);
    if (!KelmoLogEntry::IsKnownType(type)) {
      engine::Log::Warning(
          QStringLiteral("Invalid log entry found at entry #%1. Making 1-byte offset to fix this issue.")
              .arg(entryCount));
      if (run.length == 0) run.start = position;
      ++run.length;
      ++position;
      continue;
    }
    if (run.length > 0) {
      engine::Log::Warning(QStringLiteral("Invalid log entry recovered with %1-byte offset.").arg(run.length));
      runs.push_back(run);
      run = {};
    }
    ++entryCount;
    position += kRecord;
  }
  engine::Log::Info(QStringLiteral("Log entry count = %1").arg(entryCount));
  return runs;
}

void WriteFixedLog(const QString& logPath, const QString& fixedPath, const std::vector<DamagedRun>& runs) {
  using core::FileAccess;
  using core::FileMode;
  using core::FileShare;
  auto input = core::KelmoFile::Open(logPath, FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
  auto output = core::KelmoFile::Open(fixedPath, FileMode::Create, FileAccess::Write, FileShare::None);
  for (const DamagedRun& run : runs) {
    // For the run {48, 1} this copies bytes 0 to 47 and resumes at 49. A run at byte 0 asks for
    // zero bytes.
    KelmoLogManager::CopyStream(*input, *output, run.start - input->pos());
    input->seek(run.start + run.length);
  }
  KelmoLogManager::CopyStream(*input, *output, input->size() - input->pos());
}

}  // namespace online
