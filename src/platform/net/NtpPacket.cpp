/*
 * Builds the client request and turns a reply's transmit timestamp, two big-endian 32-bit numbers
 * for seconds and fraction, into a UTC date-time of whole milliseconds.
 */
#include "platform/net/NtpPacket.h"

namespace platform {

namespace {

uint32_t ReadBigEndian32(const QByteArray& bytes, int at) {
  uint32_t v = 0;
  // Without the cast to unsigned, a byte such as 0x80 could be sign-extended and overwrite the
  // higher bytes.
  for (int i = 0; i < 4; ++i)
    v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// 1900-01-01 00:00:00 UTC in date-time ticks.
constexpr int64_t kNtpEpochTicks = 599'266'080'000'000'000;

}  // namespace

QByteArray NtpPacket::ClientRequest() {
  QByteArray request(kLength, '\0');
  request[0] = static_cast<char>(kClientFirstByte);
  return request;
}

core::DateTime NtpPacket::FromTimestamp(uint32_t seconds, uint32_t fraction) {
  uint64_t allSeconds = seconds;
  // Seconds of 0 become 4294967296, which is 2036-02-07 06:28:16 UTC.
  if ((seconds & 0x8000'0000u) == 0) allSeconds += uint64_t{1} << 32;
  // The fraction counts 1/2^32 seconds: 0x80000000 gives 500 ms. It is widened first, as the
  // product would overflow 32 bits.
  const uint64_t milliseconds = allSeconds * 1000 + ((uint64_t{fraction} * 1000) >> 32);
  return core::DateTime{kNtpEpochTicks + static_cast<int64_t>(milliseconds) * core::TimeSpan::kTicksPerMillisecond};
}

std::variant<core::DateTime, std::string> NtpPacket::ReadTransmitTime(const QByteArray& reply) {
  // Must precede the reads, which do not check their bounds.
  if (reply.size() != kLength) {
    return "Replied NTP packet is " + std::to_string(reply.size()) + " bytes! (should be " + std::to_string(kLength) +
           ")";
  }
  const uint32_t seconds = ReadBigEndian32(reply, kTransmitTimestampOffset);
  const uint32_t fraction = ReadBigEndian32(reply, kTransmitTimestampOffset + 4);
  // FromTimestamp would turn this zero into a date in 2036.
  if (seconds == 0 && fraction == 0) return std::string("Replied NTP packet carries no transmit time");
  return FromTimestamp(seconds, fraction);
}

}  // namespace platform
