#pragma once

#include <map>

#include <QtCore/QJsonObject>

#include "platform/sdk/IGamesServices.h"
#include "platform/sdk/ISavedGames.h"

namespace platform {

// The games account of this computer, standing in for the phone's games service: it signs the player
// in, keeps the best score of each leaderboard and the saved games in the data folder, and shows its
// screens through the scene's LocalServicesScreen. Whether it answers, fails or stalls comes from the
// platform settings (localSignIn, localScoreReports, localSavedGames).
class LocalGamesServices final : public IGamesServices, public ISavedGames {
 public:
  static LocalGamesServices& Instance();

  void Activate() override { activated_ = true; }
  void Authenticate(AuthCallback onResult) override;
  bool HasLocalUser() const override { return true; }
  bool IsAuthenticated() const override { return signedIn_; }
  QString UserName() const override { return QStringLiteral("Kelmo Player"); }
  QString UserId() const override { return QStringLiteral("local-player-1"); }
  void ReportScore(int64_t value, const QString& boardId, std::function<void(bool success)> done) override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;
  ISavedGames* SavedGames() override { return this; }

  void OpenWithAutomaticConflictResolution(const QString& filename, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenCallback onOpened) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadCallback onRead) override;
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, const QByteArray& data,
                    OpenCallback onWritten) override;
  void ShowSelectSavedGameUI(const QString& title, int maxDisplayedSavedGames, bool showCreateSaveUI,
                             bool showDeleteSaveUI, SelectCallback onSelected) override;

  bool IsActivated() const { return activated_; }
  // The player signs out on the device, outside the game.
  void SignOut() { signedIn_ = false; }
  // The best score the service holds for a board.
  std::optional<int64_t> BestScore(const QString& boardId) const;

 private:
  // The failure status of a failing saved-games request, from the settings.
  static SavedGameRequestStatus FailureStatus();
  QJsonObject ReadIndex(const QString& file) const;
  void WriteIndex(const QString& file, const QJsonObject& index) const;
  SavedGameMetadata Describe(const QString& filename) const;

  bool activated_ = false;
  bool signedIn_ = false;
};

}  // namespace platform
