/*
 * Holds the newest score of each board in a queue that a looping routine empties in timed passes.
 * Values confirmed by the games service are remembered, and that record keeps QueueScore from
 * queuing them again.
 */
#include "platform/leaderboard/SocialScoreReporter.h"

#include <algorithm>

#include "core/storage/KelmoApplication.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
bool CheatMode() {
  PlatformInterface* table = PlatformInterface::Instance;
  IPlatformBoard* board = table ? table->board.get() : nullptr;
  return board && board->IsPresent() && board->CheatMode();
}
}  // namespace

void SocialScoreReporter::QueueScore(const QString& key, int64_t value, const QString&) {
  // Only an equal value is skipped; a different one is queued even if it is lower.
  if (auto reported = successfullyReportedScoreDict.constFind(key);
      reported != successfullyReportedScoreDict.cend() && *reported == value) {
    return;
  }
  if (CheatMode()) {
    notifyCheatModeOnlyOnce = true;
    return;
  }
  auto queued = std::find_if(queuedScoreDict.begin(), queuedScoreDict.end(),
                             [&](const auto& entry) { return entry.first == key; });
  if (queued != queuedScoreDict.end()) {
    queued->second = value;
  } else {
    queuedScoreDict.emplace_back(key, value);
  }
}

void SocialScoreReporter::Start() {
  StartRoutine(ReportLoop());
}

engine::Routine SocialScoreReporter::ReportLoop() {
  for (;;) {
    co_await engine::Seconds(kPassIntervalSec);
    // The pass works on a copy because QueueScore may change the queue while the routine waits.
    const std::vector<std::pair<QString, int64_t>> pass = queuedScoreDict;
    for (const auto& [key, value] : pass) {
      Send(key, value);
      co_await engine::Seconds(kReportIntervalSec);
    }
    // Compares id and value together: if 5 was sent and 7 replaced it during the pass, the 7
    // stays. An unconfirmed score leaves the queue too, but is not recorded, so the same value can
    // be queued again.
    std::erase_if(queuedScoreDict,
                  [&pass](const auto& entry) { return std::find(pass.begin(), pass.end(), entry) != pass.end(); });
  }
}

void SocialScoreReporter::Send(const QString& key, int64_t value) {
  if (core::KelmoApplication::IsEditor()) {
    // The editor counts the score as delivered without calling the service.
    successfullyReportedScoreDict[key] = value;
    return;
  }
  IGamesServices* games = Sdk::GamesServices();
  if (!games) return;
  // The answer may arrive after the scene has gone, so the callback holds a QPointer that turns
  // null with the reporter.
  games->ReportScore(value, key, [self = QPointer<SocialScoreReporter>(this), key, value](bool success) {
    if (success && self) self->successfullyReportedScoreDict[key] = value;
  });
}

}  // namespace platform
