#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include <QtCore/QByteArray>

#include "core/util/DateTime.h"

namespace platform {

// The 48-byte NTP exchange of a client that asks only for the server's transmit time.
struct NtpPacket {
  static constexpr int kLength = 48;
  // Leap indicator 0, version 3, mode 3 (client).
  static constexpr uint8_t kClientFirstByte = 0x1B;
  static constexpr int kTransmitTimestampOffset = 40;

  static QByteArray ClientRequest();

  // The reply's transmit time, UTC, or the reason the reply cannot be believed. A zero timestamp is a
  // server's refusal, not a time. The 32-bit seconds roll over in February 2036: seconds whose top bit
  // is clear belong to the next era, as no server answers with a time before 1968.
  static std::variant<core::DateTime, std::string> ReadTransmitTime(const QByteArray& reply);

  // Seconds and fraction since 1900-01-01 as a date-time, with the era rule above.
  static core::DateTime FromTimestamp(uint32_t seconds, uint32_t fraction);
};

}  // namespace platform
