/*
 * Picks the leaderboard kind for the running platform, translates each board into that platform's
 * id and passes the score to the scene's reporter. Sending is left to the reporter, so an update
 * returns without any result.
 */
#include "platform/leaderboard/KelmoLeaderboard.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "platform/leaderboard/SocialScoreReporter.h"

namespace platform {

QString KelmoLeaderboardOf::BoardId(LeaderboardBoard board) const {
  switch (kind_) {
    case LeaderboardKind::Android:
      return AndroidLeaderboardId(board);
    case LeaderboardKind::Ios:
      return IosLeaderboardId(board);
    case LeaderboardKind::Desktop:
    case LeaderboardKind::Editor:
      return DesktopLeaderboardId(board);
    case LeaderboardKind::Switch:
      break;
  }
  return {};
}

void KelmoLeaderboardOf::Update(LeaderboardBoard board, int64_t value) {
  // Without this return the console would queue its scores under an empty id.
  if (kind_ == LeaderboardKind::Switch) return;
  // On desktop, a MaxLevel value of 57 goes out as 57 under the id "MaxLevel"; on iOS only the id
  // differs.
  ReportScore(value, BoardId(board), QString::fromLatin1(BoardInfo(board).name));
}

LeaderboardKind KelmoLeaderboard::Choose(bool inEditor, int runtimePlatform) {
  namespace rp = core::runtime_platform;
  // Tested before the platform code, so the editor keeps its own kind whatever platform it is set
  // to.
  if (inEditor) return LeaderboardKind::Editor;
  switch (runtimePlatform) {
    case rp::kAndroid:
      return LeaderboardKind::Android;
    case rp::kIPhone:
      return LeaderboardKind::Ios;
    case rp::kConsole:
      return LeaderboardKind::Switch;
    case rp::kMacDesktop:
    case rp::kWindowsDesktop:
    case rp::kLinuxDesktop:
      return LeaderboardKind::Desktop;
    default:
      engine::Log::Error(QStringLiteral("KelmoLeaderboard: Unknown/not supported platform detected: %1")
                             .arg(rp::Name(runtimePlatform)));
      return LeaderboardKind::Editor;
  }
}

IKelmoLeaderboard& KelmoLeaderboard::Instance() {
  // The choice is made once, on the first call, so the editor flag and platform code must be
  // settled before then; later changes have no effect.
  static KelmoLeaderboardOf instance(
      Choose(core::KelmoApplication::IsEditor(), core::KelmoApplication::RuntimePlatform()));
  return instance;
}

void ReportScore(int64_t value, const QString& boardId, const QString& description) {
  if (SocialScoreReporter* reporter = SocialScoreReporter::Instance) reporter->QueueScore(boardId, value, description);
}

}  // namespace platform
