/*
 * Turns successive standings of a play into a pacing record by comparing each with the one before
 * it. Record does the work: threshold crossings become milestones, gains restart the no-progress
 * stretch, and a thinned set of standings becomes the curve. Find and CurveCsv read back what it
 * stored, so standings must arrive in time order.
 */
#include "PacingLog.h"

#include <algorithm>
#include <cmath>

namespace playthrough {

namespace {
constexpr double kSampleSec = 60;
constexpr double kWallsCountAfterSec = 600;
}  // namespace

std::vector<Milestone> PacingLog::Record(const Standing& now) {
  std::vector<Milestone> reached;
  const Standing before = started_ ? last_ : Standing{};
  if (before.purchases == 0 && now.purchases > 0) Reach(QStringLiteral("first purchase"), now, reached);
  for (int mark : kLevelMarks) {
    if (before.level < mark && now.level >= mark) Reach(QStringLiteral("level %1").arg(mark), now, reached);
  }
  for (int line = std::max(before.lines, 1) + 1; line <= now.lines; ++line)
    Reach(QStringLiteral("line %1").arg(line), now, reached);
  for (int legend = before.legends + 1; legend <= now.legends; ++legend)
    Reach(QStringLiteral("legend %1").arg(legend), now, reached);
  // Starts at the next multiple above the old count: from 14 to 31 stages gives 20 and 30.
  for (int stages = (before.stages / kStageStep + 1) * kStageStep; stages <= now.stages; stages += kStageStep)
    Reach(QStringLiteral("%1 stages").arg(stages), now, reached);

  const bool progressed = !started_ || now.level > before.level || now.purchases > before.purchases ||
                          now.lines > before.lines || now.legends > before.legends || now.stages > before.stages;
  if (progressed) {
    // A stretch is measured only when progress ends it; one still running shows in
    // SecondsWithoutProgress alone. Progress at 500 s and then at 700 s counts 100 s, not 200.
    if (before.activeSec >= kWallsCountAfterSec || now.activeSec >= kWallsCountAfterSec)
      longestWallSec_ = std::max(longestWallSec_, now.activeSec - std::max(lastProgressSec_, kWallsCountAfterSec));
    lastProgressSec_ = now.activeSec;
  }
  if (!started_ || now.activeSec >= nextSampleSec_ || now.level > before.level) {
    curve_.push_back(now);
    // Rounds up to the minute grid, so late calls don't shift later samples: 130 s gives 180.
    nextSampleSec_ = std::floor(now.activeSec / kSampleSec + 1) * kSampleSec;
  }
  last_ = now;
  started_ = true;
  return reached;
}

void PacingLog::Reach(const QString& name, const Standing& now, std::vector<Milestone>& reached) {
  Milestone milestone{name, now.activeSec, now.calendarSec};
  milestones_.push_back(milestone);
  reached.push_back(std::move(milestone));
}

// Needs the exact name Record built, such as "level 25"; the earliest match is returned as a copy.
std::optional<Milestone> PacingLog::Find(const QString& name) const {
  const auto it =
      std::find_if(milestones_.begin(), milestones_.end(), [&](const Milestone& m) { return m.name == name; });
  if (it == milestones_.end()) return std::nullopt;
  return *it;
}

// Drops fractions and shows negative spans as zero: 3725.9 becomes 1:02:05.
QString PacingLog::Clock(double seconds) {
  const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
  return QStringLiteral("%1:%2:%3")
      .arg(whole / 3600)
      .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString PacingLog::CurveCsv() const {
  QString csv = QStringLiteral("active_hours,calendar_hours,level,lines,legends,stages,purchases,rice_log10,gems\n");
  for (const Standing& s : curve_) {
    // Plain %n markers ignore the locale, so a decimal comma can't split a column; keep the order
    // matched to the header.
    csv += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
               .arg(s.activeSec / 3600, 0, 'f', 4)
               .arg(s.calendarSec / 3600, 0, 'f', 4)
               .arg(s.level)
               .arg(s.lines)
               .arg(s.legends)
               .arg(s.stages)
               .arg(s.purchases)
               .arg(s.riceLog10, 0, 'f', 2)
               .arg(s.gems, 0, 'f', 0);
  }
  return csv;
}

}  // namespace playthrough
