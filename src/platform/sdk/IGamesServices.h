#pragma once

#include <cstdint>
#include <functional>

#include <QtCore/QString>

namespace platform {

class ISavedGames;

// The platform's games account as the game reaches it: signing in and the signed-in player, score
// reports, the service's own leaderboard and achievement screens, and its saved games. Answers may
// come later than the call, always on the main thread.
class IGamesServices {
 public:
  using AuthCallback = std::function<void(bool success, const QString& reason)>;
  virtual ~IGamesServices() = default;

  // Makes this service the one the game signs in to (phones with more than one do this first).
  virtual void Activate() = 0;
  // Answers once with the outcome and, on failure, the service's reason.
  virtual void Authenticate(AuthCallback onResult) = 0;
  // Whether the service knows a local player at all, and whether that player is signed in.
  virtual bool HasLocalUser() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual QString UserName() const = 0;
  virtual QString UserId() const = 0;

  // Sends one score; `done` tells whether the service took it.
  virtual void ReportScore(int64_t value, const QString& boardId, std::function<void(bool success)> done) = 0;
  // The service's own screens of every leaderboard and of the achievements.
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;

  // The saved-games client; null where the service offers none.
  virtual ISavedGames* SavedGames() = 0;
};

}  // namespace platform
