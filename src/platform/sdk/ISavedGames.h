#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace platform {

// How a saved-games request ended; the names appear in the game's diagnostic texts.
enum class SavedGameRequestStatus {
  Success = 1,
  TimeoutError = -1,
  InternalError = -2,
  AuthenticationError = -3,
  BadInputError = -4,
};
// How the saved-game picker ended.
enum class SelectUIStatus {
  SavedGameSelected = 1,
  UserClosedUI = 2,
  InternalError = -1,
  TimeoutError = -2,
  AuthenticationError = -3,
  BadInputError = -4,
};
QString StatusName(SavedGameRequestStatus status);
QString StatusName(SelectUIStatus status);
// The status of that name; nothing for any other text.
std::optional<SavedGameRequestStatus> SavedGameRequestStatusNamed(const QString& name);

// Where an open request may read from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which version wins when the service holds conflicting ones.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

// One saved game as the service describes it.
struct SavedGameMetadata {
  QString filename;
  QString description;
  std::chrono::milliseconds totalTimePlayed{0};
  // Set on a saved game that a request opened and that can be read or committed.
  bool isOpen = false;
};

// The change of description and played time that a commit makes.
struct SavedGameMetadataUpdate {
  QString description;
  std::chrono::milliseconds playedTime{0};
};

// The games service's saved games: named binary blobs with a description and a played time.
class ISavedGames {
 public:
  using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using ReadCallback = std::function<void(SavedGameRequestStatus, const QByteArray&)>;
  using SelectCallback = std::function<void(SelectUIStatus, const SavedGameMetadata&)>;
  virtual ~ISavedGames() = default;

  // Opens (creating when absent) the saved game of that name for reading and committing.
  virtual void OpenWithAutomaticConflictResolution(const QString& filename, DataSource source,
                                                   ConflictResolutionStrategy strategy, OpenCallback onOpened) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback onRead) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                            const QByteArray& data, OpenCallback onWritten) = 0;
  // The service's own picker of saved games.
  virtual void ShowSelectSavedGameUI(const QString& title, int maxDisplayedSavedGames, bool showCreateSaveUI,
                                     bool showDeleteSaveUI, SelectCallback onSelected) = 0;
};

}  // namespace platform
