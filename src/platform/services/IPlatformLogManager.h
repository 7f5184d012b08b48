#pragma once

namespace platform {

// The play log, as the platform layer writes it: arg0 is always 0 and arg1 a step code.
class IPlatformLogManager {
 public:
  virtual ~IPlatformLogManager() = default;

  // Appends one event; never fails.
  virtual void Add(int logType, int arg0, int arg1) = 0;
};

}  // namespace platform
