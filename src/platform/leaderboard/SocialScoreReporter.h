#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <QtCore/QHash>
#include <QtCore/QPointer>

#include "engine/Component.h"

namespace platform {

// Sends the leaderboard scores to the games service, at most one a second: every 3 seconds a pass
// walks the boards queued by then, sends each, waits a second between them, and then takes off the
// queue only the boards that still hold the value just sent, so a value queued during the pass goes
// in the next one. A value the service already took is not queued again; in cheat mode nothing is.
class SocialScoreReporter : public engine::Component {
  Q_OBJECT

 public:
  static constexpr double kPassIntervalSec = 3.0;
  static constexpr double kReportIntervalSec = 1.0;

  using engine::Component::Component;

  // Published by the scene registry.
  static inline QPointer<SocialScoreReporter> Instance;
  // Set the first time cheat mode refuses a score.
  static inline bool notifyCheatModeOnlyOnce = false;

  // Queues the latest value of a board; `desc` is not used.
  void QueueScore(const QString& key, int64_t value, const QString& desc = {});

  // Board id and value, in the order the boards were first queued.
  const std::vector<std::pair<QString, int64_t>>& QueuedScores() const { return queuedScoreDict; }
  const QHash<QString, int64_t>& SuccessfullyReportedScores() const { return successfullyReportedScoreDict; }

 protected:
  void Start() override;

 private:
  engine::Routine ReportLoop();
  void Send(const QString& key, int64_t value);

  std::vector<std::pair<QString, int64_t>> queuedScoreDict;
  QHash<QString, int64_t> successfullyReportedScoreDict;
};

}  // namespace platform
