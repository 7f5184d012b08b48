/*
 * Checks the fixed rules behind network time with plain values and no running service: the NTP
 * packet, the HTTP date header, the addresses that may be asked, the comparison of device and
 * network time, and the text form of a time. The tests share no state, and those that walk a table
 * print the failing case. NTP replies come from Reply, go through ReadTransmitTime, and come back
 * as either a DateTime or the text of a problem.
 */
#include <gtest/gtest.h>

#include "platform/net/AddressPolicy.h"
#include "platform/net/HttpDate.h"
#include "platform/net/NtpPacket.h"
#include "platform/time/NetworkTime.h"
#include "platform/time/TimeDrift.h"

using core::DateTime;
using platform::NtpPacket;

namespace {

// Builds a zeroed packet that carries only the transmit time: whole seconds in bytes 40 to 43 and
// the fraction of a second in bytes 44 to 47.
QByteArray Reply(uint32_t seconds, uint32_t fraction, int length = NtpPacket::kLength) {
  QByteArray reply(length, '\0');
  for (int i = 0; i < 4; ++i) {
    // The highest byte goes first, as on the wire: seconds 0xE9B2F3D0 become E9, B2, F3, D0
    // through shifts of 24, 16, 8 and 0.
    reply[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    reply[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
  }
  return reply;
}

TEST(NtpPacket, TheRequestAsksAsAVersionThreeClient) {
  const QByteArray request = NtpPacket::ClientRequest();
  ASSERT_EQ(request.size(), 48);
  // In bits 0x1B is 00 011 011: no leap warning, version 3, mode 3 for a client.
  EXPECT_EQ(static_cast<uint8_t>(request[0]), 0x1B);
  EXPECT_EQ(request.count('\0'), 47);
}

// The 32-bit seconds wrap in 2036, so the top bit picks the era: set counts from 1900, clear
// counts from 2036-02-07T06:28:16Z.
TEST(NtpPacket, TransmitTimesAcrossBothEras) {
  struct Case {
    uint32_t seconds, fraction;
    const char* expected;
  };
  const Case cases[] = {
      {0xE9B2'F3D0u, 0, "2024-03-30T20:25:52Z"},             // an ordinary reply of this era
      {0x8000'0000u, 0, "1968-01-20T03:14:08Z"},             // the earliest time the first era still holds
      {0xFFFF'FFFFu, 0, "2036-02-07T06:28:15Z"},             // the last second of the first era
      {0x0000'0000u, 1, "2036-02-07T06:28:16Z"},             // the first of the next; a fraction keeps it a time
      {0x0FA0'0000u, 0, "2044-05-29T08:14:56Z"},             // top bit clear: the next era, not 1908
      {0x7FFF'FFFFu, 0xFFFF'FFFFu, "2104-02-26T09:42:23Z"},  // the end of the era the rule reaches
  };
  for (const Case& c : cases) {
    const auto t = NtpPacket::ReadTransmitTime(Reply(c.seconds, c.fraction));
    // The assert must come before std::get, which throws when the variant holds the problem text
    // instead.
    ASSERT_TRUE(std::holds_alternative<DateTime>(t)) << c.expected;
    EXPECT_EQ(platform::NetworkTime::ToString(std::get<DateTime>(t)).toStdString(), c.expected);
  }
  // The fraction counts milliseconds, rounded down.
  const auto half = NtpPacket::ReadTransmitTime(Reply(0xE9B2'F3D0u, 0x8000'0000u));
  // 0x80000000 is half of 2^32, hence 500 ms. Ticks are compared because the text form above shows
  // whole seconds only.
  EXPECT_EQ((std::get<DateTime>(half) - *DateTime::FromCivil(2024, 3, 30, 20, 25, 52)).ticks,
            core::TimeSpan::FromMilliseconds(500).ticks);
}

TEST(NtpPacket, RepliesThatAreNoTime) {
  struct Case {
    QByteArray reply;
    std::string problem;
  };
  // Only exactly 48 bytes will do, so longer packets fail as well as shorter ones. Seconds and
  // fraction both zero mean no time, whereas zero seconds with a fraction of 1 was a valid time
  // above.
  const Case cases[] = {
      {Reply(0, 0), "Replied NTP packet carries no transmit time"},
      {Reply(0xE9B2'F3D0u, 0, 47), "Replied NTP packet is 47 bytes! (should be 48)"},
      {Reply(0xE9B2'F3D0u, 0, 68), "Replied NTP packet is 68 bytes! (should be 48)"},
      {QByteArray(), "Replied NTP packet is 0 bytes! (should be 48)"},
  };
  for (const Case& c : cases) {
    const auto t = NtpPacket::ReadTransmitTime(c.reply);
    ASSERT_TRUE(std::holds_alternative<std::string>(t)) << c.problem;
    EXPECT_EQ(std::get<std::string>(t), c.problem);
  }
}

TEST(HttpDate, ThePreferredAndTheObsoleteForms) {
  const DateTime expected = *DateTime::FromCivil(1994, 11, 6, 8, 49, 37);
  // One moment in three spellings. The two-digit year 94 must become 1994, and the last form pads
  // its day with a blank and names no zone.
  for (const char* text :
       {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"}) {
    EXPECT_EQ(platform::ParseHttpDate(text), expected) << text;
  }
  EXPECT_EQ(platform::ParseHttpDate("Tue, 01 Feb 2033 00:00:00 GMT"), DateTime::FromCivil(2033, 2, 1));
  // In turn: nothing, no zone, a zone other than GMT, a day that does not exist, hour 24, the ISO
  // form, and a one-digit day where two are needed.
  for (const char* text :
       {"", "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Nov 1994 08:49:37 PST", "Sun, 31 Feb 1994 08:49:37 GMT",
        "Sun, 06 Nov 1994 24:00:00 GMT", "1994-11-06T08:49:37Z", "Sun, 6 Nov 1994 08:49:37 GMT"}) {
    EXPECT_EQ(platform::ParseHttpDate(text), std::nullopt) << text;
  }
}

TEST(AddressPolicy, HttpsAnywhereHttpOnlyHere) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Plain http is accepted for this machine alone: all of 127.x.x.x, localhost and ::1. A
  // neighbour in the local network is refused, and so is a host name that merely begins with
  // 127.0.0.1.
  const Case cases[] = {
      {"https://time.example.org/", true}, {"https://127.0.0.1:8443/x", true}, {"http://127.0.0.1:8123/time/4", true},
      {"http://127.0.0.7/", true},         {"http://localhost:9/", true},      {"http://[::1]:9/", true},
      {"http://time.example.org/", false}, {"http://192.168.1.2/", false},     {"http://127.0.0.1.example.org/", false},
      {"ftp://127.0.0.1/", false},         {"not an address", false},
  };
  for (const Case& c : cases) {
    // Refusal answers with a reason, so an empty text means the address may be used.
    EXPECT_EQ(platform::AddressPolicy::Refusal(QUrl(QString::fromLatin1(c.url))).isEmpty(), c.allowed) << c.url;
  }
}

TEST(TimeDrift, MoreThanTwiceAsFastIsSuspicious) {
  struct Case {
    int64_t networkSec;
    double deviceSec;
    bool suspicious;
  };
  // The size of device time over network time decides, whatever the signs: 150 / 60 = 2.5 is
  // suspicious, 120 / 60 = 2 is not yet, 7201 / 3600 is just over.
  const Case cases[] = {
      {60, 150, true},                     // 2.5
      {60, 120, false},                    // exactly 2.0
      {60, 60, false},  {60, -150, true},  // a clock that ran backwards as fast
      {-60, 150, true}, {3600, 7201, true},
  };
  for (const Case& c : cases) {
    const auto drift = platform::TimeDrift::Compare(core::TimeSpan::FromSeconds(c.networkSec), c.deviceSec);
    EXPECT_FALSE(drift.corrupted);
    EXPECT_EQ(drift.suspicious, c.suspicious) << c.networkSec << " against " << c.deviceSec;
    // The discrepancy keeps its sign: -150 against 60 gives -210.
    EXPECT_DOUBLE_EQ(drift.discrepancySec, c.deviceSec - static_cast<double>(c.networkSec));
  }
  // With no network time passed there is no ratio to form, so the result is marked corrupted
  // instead.
  EXPECT_TRUE(platform::TimeDrift::Compare(core::TimeSpan{}, 5).corrupted);
}

TEST(NetworkTimeText, ExactFormOnlyAndByteSwap) {
  EXPECT_EQ(platform::NetworkTime::ParseExactUtc("2020-01-01T00:00:00Z"), DateTime::FromCivil(2020, 1, 1));
  // A text in any other form yields MinValue, not an empty optional, so callers have to compare
  // against it. Year 0 has the right shape but is refused too.
  for (const char* text : {"2020-01-01 00:00:00", "0000-01-01T00:00:00Z", "2020-01-01T00:00:00", ""})
    EXPECT_EQ(platform::NetworkTime::ParseExactUtc(text), DateTime::MinValue()) << text;
  // Only the low half counts: 55 66 77 88 turns into 88 77 66 55, and 11 22 33 44 leaves no trace.
  EXPECT_EQ(platform::NetworkTime::SwapEndianness(0x1122'3344'5566'7788ull), 0x8877'6655u);
}

}  // namespace
