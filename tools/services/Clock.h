#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// The time the stand-in tells: the machine's clock, or one fixed instant for every answer.
class Clock {
 public:
  // "yyyy-MM-ddTHH:mm:ssZ".
  static std::optional<int64_t> ParseUnixSeconds(const std::string& text);

  void Fix(int64_t unixSeconds) { fixed_ = unixSeconds; }
  // Seconds and microseconds since 1970-01-01 UTC.
  void Now(int64_t& unixSeconds, int64_t& micros) const;
  // "Sun, 06 Nov 1994 08:49:37 GMT".
  std::string HttpDate() const;

 private:
  std::optional<int64_t> fixed_;
};

}  // namespace services
