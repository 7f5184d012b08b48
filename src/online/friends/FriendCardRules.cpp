/*
 * Turns a friend record and a given moment into what one card shows. Describe looks the item up by
 * level, then picks the two status lines by KnownStatus, with FriendshipStart and LastSeenText
 * supplying the times. It keeps no state, but the item comes from the loaded tables and the
 * wording from LocalizedText.
 */
#include "online/friends/FriendCardRules.h"

#include <stdexcept>

#include "board/popups/KelmoBookEntryName.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "engine/Log.h"
#include "shell/popup/ShellText.h"

namespace online::friend_card {

namespace {

// In whole seconds the limits are -62135596800 and 253402300799; division drops the last second's
// fraction.
constexpr int64_t kMinUnixSec = -kUnixEpochTicks / kTicksPerSecond;
constexpr int64_t kMaxUnixSec = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;

QDateTime EarliestTime() {
  return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QString Text(const char* reference) {
  return shell::LocalizedText(reference);
}

}  // namespace

// An enum can hold a number without a name. Leaving out a default lets the compiler point at a
// status added later but not listed; until then it reads as Unknown.
FriendStatus KnownStatus(FriendStatus status) {
  switch (status) {
    case FriendStatus::Unknown:
    case FriendStatus::Ok:
    case FriendStatus::InvitationSent:
    case FriendStatus::Invited:
    case FriendStatus::Rejected:
    case FriendStatus::Self:
      return status;
  }
  return FriendStatus::Unknown;
}

QDateTime FriendshipStart(int64_t unixSec) {
  if (unixSec < kMinUnixSec || unixSec > kMaxUnixSec) {
    engine::Log::Warning(QStringLiteral("Argument out of range for DateTime ticks."));
    return EarliestTime();
  }
  return QDateTime::fromSecsSinceEpoch(unixSec, Qt::UTC);
}

std::optional<QDateTime> FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  const int64_t sinceEpoch = ticks - kUnixEpochTicks;
  // 10,000 ticks make a millisecond, and the rest is cut off: 15,000 ticks past the epoch give 1
  // ms.
  return QDateTime::fromMSecsSinceEpoch(sinceEpoch / 10'000, Qt::UTC);
}

QString LastSeenText(int64_t lastSeenTicks, const QDateTime& nowUtc) {
  if (const std::optional<QDateTime> seen = FromTicks(lastSeenTicks)) {
    const double hours = static_cast<double>(seen->msecsTo(nowUtc)) / 3'600'000.0;
    // Both ends are excluded, so the present moment and exactly 240 hours read as long ago. The
    // hours keep their fraction: 90 minutes are passed on as 1.5.
    if (hours > 0 && hours < kRecentHours) return shell::LocalizedText("\\마지막 접속: {0}시간 전", {hours});
  }
  return Text("\\마지막 접속: 오래 전");
}

bool HasItemData(int32_t level) {
  const std::shared_ptr<const core::DataSet> data = core::Data::DataSet;
  if (!data) return false;
  const bool inRange = (level >= 1 && level <= core::DataSet::KelmoDataCount) ||
                       (level <= -1 && level >= -core::DataSet::LegendKelmoDataCount);
  // Level 0 and levels beyond either end are turned away before the table is asked.
  if (!inRange) return false;
  try {
    return data->GetKelmoData(level) != nullptr;
  } catch (const std::out_of_range&) {
    return false;
  }
}

FriendCardView Describe(const FriendData& data, const QDateTime& nowUtc) {
  FriendCardView view;
  view.nickname = QString::fromStdString(data.nickname.value_or(std::string()));
  if (data.socialId) view.socialId = QString::fromStdString(*data.socialId);

  if (HasItemData(data.lastKelmoLevel)) {
    // Both pointers are used unchecked, relying on HasItemData having just found them.
    const core::KelmoData& item = *core::Data::DataSet->GetKelmoData(data.lastKelmoLevel);
    view.levelText = QString::fromStdString(board::GetKelmoBookEntryName(item));
    view.sprite = QString::fromStdString(item.sprite.ToString());
  } else {
    view.levelText = QString::fromLatin1(kUnknownLevelText);
  }

  // Worked out for every status, so an impossible time is logged even when the card shows no date.
  const QDateTime since = FriendshipStart(data.friendSinceUnixSec);
  switch (KnownStatus(data.status)) {
    case FriendStatus::Unknown:
      view.friendSinceText = Text("\\오류");
      // An empty text clears the line, while an absent one would leave the previous record's text
      // standing.
      view.lastSeenText = QString();
      break;
    case FriendStatus::Ok:
      // The date is the local one: 20:00 UTC on the 1st reads as the 2nd at +09:00.
      view.friendSinceText =
          shell::LocalizedText("\\{0}부터 친구", {since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))});
      view.lastSeenText = LastSeenText(data.lastSeenTicks, nowUtc);
      break;
    case FriendStatus::InvitationSent:
      view.friendSinceText = Text("\\초대장 보냄");
      view.lastSeenText = QString();
      break;
    case FriendStatus::Invited:
      view.friendSinceText = Text("\\친구해요~");
      view.lastSeenText = QString();
      view.acceptButton = true;
      break;
    case FriendStatus::Rejected:
      view.friendSinceText = Text("\\초대 수락 거절");
      view.lastSeenText = QString();
      break;
    case FriendStatus::Self:
      break;
  }
  return view;
}

}  // namespace online::friend_card
