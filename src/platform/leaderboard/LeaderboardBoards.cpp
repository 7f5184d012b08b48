/*
 * Converts between boards and the ids each platform uses for them, and finds the localized title
 * for an id. Android ids come from the settings by slot, while the iOS and desktop ids are built
 * from the board table.
 */
#include "platform/leaderboard/LeaderboardBoards.h"

#include "core/text/LocalizedTextUtil.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

QString AndroidLeaderboardId(LeaderboardBoard board) {
  const QStringList& ids = PlatformSettings::Current().androidLeaderboardIds;
  // The enum's order is the index into the settings list, so reordering boards would swap their
  // ids. With 18 ids configured, the last board, slot 18, gets an empty id.
  const auto slot = static_cast<qsizetype>(board);
  return slot < ids.size() ? ids[slot] : QString();
}

QString IosLeaderboardId(LeaderboardBoard board) {
  return PlatformSettings::Current().applicationIdentifier + QString::fromLatin1(BoardInfo(board).iosSuffix);
}

QString DesktopLeaderboardId(LeaderboardBoard board) {
  return QString::fromLatin1(BoardInfo(board).name);
}

std::optional<LeaderboardBoard> BoardOfId(const QString& id) {
  for (const LeaderboardBoardInfo& info : kLeaderboardBoards) {
    if (id == DesktopLeaderboardId(info.board) || id == IosLeaderboardId(info.board) ||
        id == AndroidLeaderboardId(info.board)) {
      return info.board;
    }
  }
  return std::nullopt;
}

QString LeaderboardTitle(const QString& id) {
  const std::optional<LeaderboardBoard> board = BoardOfId(id);
  if (!board) return id;
  const LeaderboardBoardInfo& info = BoardInfo(*board);
  // A first stage of 0 marks a title without placeholders; MahjongTotalClearTime2 fills {0} and
  // {1} with 41 and 70.
  if (info.firstStage == 0) return QString::fromStdString(core::LocalizedTextUtil::Localized(info.titleReference));
  return QString::fromStdString(
      core::LocalizedTextUtil::Localized(info.titleReference, {info.firstStage, info.lastStage}));
}

}  // namespace platform
