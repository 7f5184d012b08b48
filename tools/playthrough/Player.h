#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "PacingLog.h"

class LocalServices;

namespace board {
class KelmoSpawner;
}
namespace driver {
class Driver;
}
namespace shop {
class ShopPopup;
class ShopProductEntry;
}  // namespace shop

namespace playthrough {

// A player with a habit: taps full lines, merges the highest pairs, wipes stains, opens what is
// ready, buys the cheapest step the shop offers and answers every popup. It plays the real game
// through the driver (taps, drags and keys on the window) and reads the game's components only to
// decide, as a person reads the screen. Between sittings it closes the game, and now and then it
// sleeps through a night; the game's trusted clock comes from a time service of its own, which tells
// the calendar time of this play.
class Player {
 public:
  struct Options {
    QString dataFolder;
    uint64_t seed = 1;
    double sittingSec = 45 * 60;  // play between closing and starting again
    int sittingsADay = 4;         // after these, a night away
    double nightSec = 8 * 3600;
    double startUnixSec = 0;  // the calendar at the first start
  };

  explicit Player(Options options);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Starts the game (again) on the data folder with the clock at the calendar time.
  void StartGame();
  // Closes the game as a player closes its window; it saves on its way out.
  void CloseGame();
  // Plays for about `seconds` of game time; throws on a driver failure.
  void Play(double seconds);
  // Closes the game when the sitting is over, sleeps the night when the day is, and starts again.
  void TakeBreakIfDue();

  Standing Now() const;
  // What the player was doing last, for a failure report.
  QString Doing() const { return doing_; }
  // Frames stepped and the wall seconds they took, for the speed report.
  int64_t Frames() const { return frames_; }
  QString Tally() const {
    return QStringLiteral("%1 of %2 merges, %3 gifts, board %4; %5")
        .arg(merges_)
        .arg(mergeTries_)
        .arg(gifts_)
        .arg(boardText_(), doing_);
  }
  double ActiveSec() const { return activeSec_; }
  double CalendarSec() const { return calendarSec_; }

 private:
  board::KelmoSpawner& Hub() const;
  driver::Driver& Drive() const { return *driver_; }

  // Each returns true when it acted.
  void FingerTap(QPointF at);
  void FingerDrag(QPointF from, QPointF to, int moves);
  void FingerPress(QPointF at);
  void FingerRelease(QPointF at);
  int MouseDelayMs();
  bool AnswerPopups();
  bool IsDeclinedInvitation();
  // The point lies on the board, not under one of the buttons that stand over it.
  bool ClearOfButtons(QPointF at);
  bool WipeStain();
  bool OpenReadyBox();
  bool Merge();
  bool TapLines();
  bool VisitShop();
  bool BuyCheapest(shop::ShopPopup& popup);
  void ShowTab(shop::ShopPopup& popup, int tab);
  void ClaimFreeGift(shop::ShopPopup& popup);
  bool TapRowButton(shop::ShopProductEntry& row);
  void CountTime(double seconds);
  void Idle(double seconds);
  // The item of that name, looked up once a game.
  QQuickItem* Named(const QString& name);
  shop::ShopPopup* Shop() const;
  int Lines() const;
  void WaitForTrustedClock();

  Options options_;
  std::unique_ptr<LocalServices> services_;
  std::unique_ptr<driver::Driver> driver_;
  struct Sought {
    QPointer<QQuickItem> item;
    double retryAt = 0;
  };
  std::map<QString, Sought> named_;
  QString doing_;
  int64_t frames_ = 0;
  double activeSec_ = 0;
  double calendarSec_ = 0;
  double sittingStartSec_ = 0;
  int sittingsToday_ = 0;
  int64_t purchases_ = 0;
  int64_t merges_ = 0;
  double lastFingerTime_ = 0;
  int64_t gifts_ = 0;
  double nextGiftLookSec_ = 0;
  int64_t mergeTries_ = 0;
  QString boardText_() const;
  double nextShopSec_ = 0;
  double cheapestSeen_ = 0;  // log2 of the cheapest rice step seen at the last visit
  int lastShopLevel_ = 0;
};

}  // namespace playthrough
