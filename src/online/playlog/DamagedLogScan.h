#pragma once

#include <cstdint>
#include <vector>

#include <QtCore/QString>

namespace online {

// Bytes of a play log that do not belong to any record, such as a stray byte written by a bad copy.
struct DamagedRun {
  int64_t start = 0;   // byte position
  int64_t length = 0;  // bytes

  friend bool operator==(const DamagedRun&, const DamagedRun&) = default;
};

// Finds the damaged runs of a play log, for the editor: reading record by record, a record whose code is
// not an event code starts or extends a run, and the scan moves on one byte; the next record with a
// known code closes the run. A run still open at the end is not reported. A missing file has none.
std::vector<DamagedRun> CheckInvalidLogEntry(const QString& logPath);

// Writes the log without the given runs (in file order) to fixedPath. Raises core::FileError.
void WriteFixedLog(const QString& logPath, const QString& fixedPath, const std::vector<DamagedRun>& runs);

}  // namespace online
