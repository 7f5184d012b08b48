#pragma once

#include <cstdint>
#include <optional>

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include "online/friends/FriendRecords.h"

namespace online {

// What one friend card shows for a record, decided without a screen.
struct FriendCardView {
  QString nickname;
  // Absent: the card's id line stays empty.
  std::optional<QString> socialId;
  // The item's name, or "???" for a level the game has no item of.
  QString levelText;
  // The item's picture path; empty: no picture.
  QString sprite;
  // Absent: the line keeps what it showed (the player's own card).
  std::optional<QString> friendSinceText;
  std::optional<QString> lastSeenText;
  // The first button accepts the other player's invitation.
  bool acceptButton = false;
};

namespace friend_card {

inline constexpr const char* kUnknownLevelText = "???";
// A friend seen within this many hours is told in hours; later or never, "long ago".
inline constexpr double kRecentHours = 240;
// The ticks of 1970-01-01 counted from 0001-01-01, and the last tick of 9999-12-31.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
inline constexpr int64_t kTicksPerSecond = 10'000'000;

// A known status, or Unknown for any number the game does not know.
FriendStatus KnownStatus(FriendStatus status);
// When the friendship began: the Unix epoch plus `unixSec`, UTC. A time before the year 1 or after
// 9999 is logged and reads as the earliest time the game knows.
QDateTime FriendshipStart(int64_t unixSec);
// Ticks as a UTC time; absent outside the years 1 to 9999.
std::optional<QDateTime> FromTicks(int64_t ticks);
// "last seen N hours ago" while 0 < N < 240, else "last seen long ago" (a future or impossible
// time included).
QString LastSeenText(int64_t lastSeenTicks, const QDateTime& nowUtc);
// Whether the game has an item of this level (1..121 or a legend's -1..-11) in its loaded tables.
bool HasItemData(int32_t level);

// The card for a record; `nowUtc` is when it is shown.
FriendCardView Describe(const FriendData& data, const QDateTime& nowUtc);

}  // namespace friend_card

}  // namespace online
