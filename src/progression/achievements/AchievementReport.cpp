/*
 * Queues the score with the platform's reporter; while no reporter instance exists, the score is
 * dropped without a message.
 */
#include "progression/achievements/AchievementReport.h"

#include "platform/leaderboard/SocialScoreReporter.h"

namespace progression {

void AchievementReport::ReportScore(int64_t value, const QString& code, const QString& text) {
  if (platform::SocialScoreReporter* reporter = platform::SocialScoreReporter::Instance)
    reporter->QueueScore(code, value, text);
}

}  // namespace progression
