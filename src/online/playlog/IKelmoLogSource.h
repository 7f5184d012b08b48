#pragma once

#include <cstdint>
#include <vector>

#include "online/playlog/KelmoLogEntry.h"

namespace online {

// Where the play-log viewer takes its entries from: the device's own log file, or a log that a device
// uploaded, held in memory.
class IKelmoLogSource {
 public:
  virtual ~IKelmoLogSource() = default;
  // Up to count entries from byte startOffset + logEntryStartIndex * 24, fewer near the end.
  virtual std::vector<KelmoLogEntry> Read(int startOffset, int logEntryStartIndex, int count) = 0;
  // Whole entries.
  virtual int64_t Count() = 0;
  // Makes recently added entries visible to Count and Read.
  virtual void Flush() = 0;
};

}  // namespace online
