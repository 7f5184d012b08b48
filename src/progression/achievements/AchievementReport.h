#pragma once

#include <cstdint>

#include <QString>

namespace progression {

// Hands a leaderboard score to the platform's score reporter, which sends it when it can.
struct AchievementReport {
  static void ReportScore(int64_t value, const QString& code, const QString& text);
};

}  // namespace progression
