#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace playthrough {

// What the player has reached at one moment, read off the game as a player reads the screen.
struct Standing {
  double activeSec = 0;    // seconds of play with the game open
  double calendarSec = 0;  // seconds since the first start, nights away included
  int level = 0;           // the highest level reached
  int lines = 1;           // production lines unlocked
  int legends = 0;         // legends made
  int stages = 0;          // tile stages cleared
  int64_t purchases = 0;   // shop steps bought
  double riceLog10 = 0;    // the wallet, as a magnitude
  double gems = 0;
};

struct Milestone {
  QString name;
  double activeSec = 0;
  double calendarSec = 0;
};

// The play's record: a sample a minute for the curve, each milestone the first time it is reached,
// and how long the player has gone without anything new (a new level, a purchase, a line, a legend
// or a stage), which is what tells a dead wall from slow progress.
class PacingLog {
 public:
  static constexpr int kLevelMarks[] = {10, 25, 50, 75, 100, 121};
  static constexpr int kStageStep = 10;

  // Takes the standing; answers the milestones it reached for the first time, in order.
  std::vector<Milestone> Record(const Standing& now);

  const std::vector<Milestone>& Milestones() const { return milestones_; }
  const std::vector<Standing>& Curve() const { return curve_; }
  std::optional<Milestone> Find(const QString& name) const;
  // Seconds of play since the last progress of any kind.
  double SecondsWithoutProgress() const { return last_.activeSec - lastProgressSec_; }
  // The longest such stretch so far, after the first ten minutes.
  double LongestWallSec() const { return longestWallSec_; }
  const Standing& Last() const { return last_; }

  // "h:mm:ss" for a span of seconds.
  static QString Clock(double seconds);
  // A header line and one line a sample.
  QString CurveCsv() const;

 private:
  void Reach(const QString& name, const Standing& now, std::vector<Milestone>& reached);

  std::vector<Milestone> milestones_;
  std::vector<Standing> curve_;
  Standing last_;
  bool started_ = false;
  double lastProgressSec_ = 0;
  double longestWallSec_ = 0;
  double nextSampleSec_ = 0;
};

}  // namespace playthrough
