/*
 * Imitates an online games account with files: one JSON index of best scores, one of saved games,
 * and a separate data file for each saved game. Requests are answered through RunLater, and
 * `signedIn_` is checked when a score or open request is answered, so a sign-in or sign-out during
 * the wait counts. Saved games go through open, then read or commit, because the latter two accept
 * only metadata whose `isOpen` is set. File errors end here as a logged warning and a failed
 * status or an empty result.
 */
#include "platform/local/LocalGamesServices.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/text/NumberFormat.h"
#include "engine/Log.h"
#include "platform/leaderboard/LeaderboardBoards.h"
#include "platform/local/Later.h"
#include "platform/local/LocalServicesScreen.h"
#include "platform/local/LocalStore.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {

constexpr const char* kScoresFile = "leaderboards.json";
constexpr const char* kSavedGamesFile = "saved-games.json";

QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// Percent-encoding keeps separators out of the file name: the game "a/b" is stored as
// "saved-game-a%2Fb" and not in a subfolder.
QString SavedGameDataFile(const QString& filename) {
  return LocalServicesFile(QStringLiteral("saved-game-") + QString::fromLatin1(QUrl::toPercentEncoding(filename)));
}

LocalOutcome SavedGamesOutcome() {
  return PlatformSettings::Current().localSavedGames;
}

}  // namespace

LocalGamesServices& LocalGamesServices::Instance() {
  static LocalGamesServices services;
  return services;
}

// `signedIn_` changes when the answer arrives, just before the callback, so the callback already
// sees the new state. A failed attempt also signs out a player who was signed in, while a stalled
// one leaves the state as it was and never calls back.
void LocalGamesServices::Authenticate(AuthCallback onResult) {
  switch (PlatformSettings::Current().localSignIn) {
    case LocalOutcome::Succeed:
      RunLater(kLocalAnswerSec, [this, onResult] {
        signedIn_ = true;
        if (onResult) onResult(true, QString());
      });
      break;
    case LocalOutcome::Fail:
      RunLater(kLocalAnswerSec, [this, onResult] {
        signedIn_ = false;
        if (onResult) onResult(false, PlatformSettings::Current().localSignInFailReason);
      });
      break;
    case LocalOutcome::Stall:
      break;
  }
}

void LocalGamesServices::ReportScore(int64_t value, const QString& boardId, std::function<void(bool)> done) {
  const LocalOutcome outcome = PlatformSettings::Current().localScoreReports;
  if (outcome == LocalOutcome::Stall) return;
  RunLater(kLocalAnswerSec, [this, value, boardId, done, outcome] {
    // The outcome was fixed when the score was reported, but the sign-in state is the one at
    // answer time.
    bool taken = signedIn_ && outcome == LocalOutcome::Succeed;
    if (taken) {
      QJsonObject scores = ReadIndex(QString::fromLatin1(kScoresFile));
      // Only a higher score replaces the stored one. With 120 stored, a report of 90 leaves the
      // file alone and is still answered with true. The `contains` test lets a first score of 0 or
      // below be stored, since a missing entry would otherwise read as 0.
      if (!scores.contains(boardId) || scores.value(boardId).toInteger() < value) {
        scores.insert(boardId, static_cast<qint64>(value));
        try {
          WriteIndex(QString::fromLatin1(kScoresFile), scores);
        } catch (const core::FileError& e) {
          engine::Log::Warning(QStringLiteral("LocalGamesServices: ") + QString::fromUtf8(e.what()));
          taken = false;
        }
      }
    }
    if (done) done(taken);
  });
}

std::optional<int64_t> LocalGamesServices::BestScore(const QString& boardId) const {
  const QJsonObject scores = ReadIndex(QString::fromLatin1(kScoresFile));
  // Keeps "no score yet" apart from a stored score of 0.
  if (!scores.contains(boardId)) return std::nullopt;
  return scores.value(boardId).toInteger();
}

void LocalGamesServices::ShowLeaderboardUI() {
  LocalServicesScreen* screen = LocalServicesScreen::Current();
  if (!screen) {
    engine::Log::Info(QStringLiteral("LocalGamesServices: no screen to show the leaderboards on."));
    return;
  }
  const QJsonObject scores = ReadIndex(QString::fromLatin1(kScoresFile));
  std::vector<LocalServicesScreen::Row> rows;
  // QJsonObject iterates in key order, so the rows are sorted by board id, not by title or score.
  for (auto it = scores.begin(); it != scores.end(); ++it) {
    rows.push_back({LeaderboardTitle(it.key()), QString::fromStdString(core::NumberFormat::FormatInteger(
                                                    static_cast<int64_t>(it.value().toInteger()), "n0"))});
  }
  QString note;
  // The sign-in note takes precedence over the empty one, and the stored scores are listed below
  // it even when signed out.
  if (!signedIn_) {
    note = Localized("\\게임 서비스에 로그인하지 않았어요");
  } else if (rows.empty()) {
    note = Localized("\\아직 기록된 점수가 없어요");
  }
  screen->ShowSheet(Localized("\\리더보드"), note, std::move(rows));
}

void LocalGamesServices::ShowAchievementsUI() {
  LocalServicesScreen* screen = LocalServicesScreen::Current();
  if (!screen) {
    engine::Log::Info(QStringLiteral("LocalGamesServices: no screen to show the achievements on."));
    return;
  }
  const QString note = signedIn_ ? Localized("\\이 게임 서비스에는 아직 업적이 없어요")
                                 : Localized("\\게임 서비스에 로그인하지 않았어요");
  screen->ShowSheet(Localized("\\게임 서비스 업적"), note, {});
}

SavedGameRequestStatus LocalGamesServices::FailureStatus() {
  const auto status = SavedGameRequestStatusNamed(PlatformSettings::Current().localSavedGamesFailure);
  // An unknown name, or "Success" itself, becomes InternalError, so a request told to fail can't
  // be reported as successful.
  return status && *status != SavedGameRequestStatus::Success ? *status : SavedGameRequestStatus::InternalError;
}

// A game missing from the index yields an empty description and zero time played, so callers can't
// use this to test whether it exists. The result is always closed; only the open request sets
// `isOpen`.
SavedGameMetadata LocalGamesServices::Describe(const QString& filename) const {
  const QJsonObject entry = ReadIndex(QString::fromLatin1(kSavedGamesFile)).value(filename).toObject();
  return {.filename = filename,
          .description = entry.value(QStringLiteral("description")).toString(),
          .totalTimePlayed = std::chrono::milliseconds(entry.value(QStringLiteral("playedMs")).toInteger()),
          .isOpen = false};
}

void LocalGamesServices::OpenWithAutomaticConflictResolution(const QString& filename, DataSource,
                                                             ConflictResolutionStrategy, OpenCallback onOpened) {
  // Stall is decided at the call, Fail only when the answer is due, so a setting switched to Fail
  // during the wait still takes effect.
  if (SavedGamesOutcome() == LocalOutcome::Stall) return;
  RunLater(kLocalAnswerSec, [this, filename, onOpened] {
    SavedGameMetadata game = Describe(filename);
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!signedIn_) {
      status = SavedGameRequestStatus::AuthenticationError;
    } else if (SavedGamesOutcome() == LocalOutcome::Fail) {
      status = FailureStatus();
    } else {
      // Opening doesn't look for a file: a name that was never saved opens too, which is how a new
      // game gets its first commit.
      game.isOpen = true;
    }
    if (onOpened) onOpened(status, game);
  });
}

void LocalGamesServices::ReadBinaryData(const SavedGameMetadata& game, ReadCallback onRead) {
  if (SavedGamesOutcome() == LocalOutcome::Stall) return;
  RunLater(kLocalAnswerSec, [game, onRead] {
    // The flag belongs to the caller's copy of the metadata, not to a record kept here. Metadata
    // from the selection sheet is closed and must be opened first.
    if (!game.isOpen) {
      if (onRead) onRead(SavedGameRequestStatus::BadInputError, {});
      return;
    }
    if (SavedGamesOutcome() == LocalOutcome::Fail) {
      if (onRead) onRead(FailureStatus(), {});
      return;
    }
    QByteArray data;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    try {
      const QString file = SavedGameDataFile(game.filename);
      // An opened game that was never committed reads as Success with no bytes.
      if (core::KelmoFile::Exists(file)) data = core::KelmoFile::ReadAllBytes(file);
    } catch (const core::FileError& e) {
      engine::Log::Warning(QStringLiteral("LocalGamesServices: ") + QString::fromUtf8(e.what()));
      status = SavedGameRequestStatus::InternalError;
    }
    if (onRead) onRead(status, data);
  });
}

void LocalGamesServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                      const QByteArray& data, OpenCallback onWritten) {
  if (SavedGamesOutcome() == LocalOutcome::Stall) return;
  RunLater(kLocalAnswerSec, [this, game, update, data, onWritten] {
    SavedGameMetadata written = game;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!game.isOpen) {
      status = SavedGameRequestStatus::BadInputError;
    } else if (SavedGamesOutcome() == LocalOutcome::Fail) {
      status = FailureStatus();
    } else {
      try {
        // The data goes first, so a failure here leaves the index untouched and a new game doesn't
        // get listed without its data.
        core::KelmoFile::WriteAllBytesAtomically(SavedGameDataFile(game.filename), data);
        QJsonObject index = ReadIndex(QString::fromLatin1(kSavedGamesFile));
        index.insert(game.filename,
                     QJsonObject{{QStringLiteral("description"), update.description},
                                 {QStringLiteral("playedMs"), static_cast<qint64>(update.playedTime.count())}});
        WriteIndex(QString::fromLatin1(kSavedGamesFile), index);
        // Reached only after both writes have succeeded; on a file error the caller gets back the
        // description and time it passed in. `isOpen` is carried over as well, so the returned
        // metadata can be used for another commit.
        written.description = update.description;
        written.totalTimePlayed = update.playedTime;
      } catch (const core::FileError& e) {
        engine::Log::Warning(QStringLiteral("LocalGamesServices: ") + QString::fromUtf8(e.what()));
        status = SavedGameRequestStatus::InternalError;
      }
    }
    if (onWritten) onWritten(status, written);
  });
}

void LocalGamesServices::ShowSelectSavedGameUI(const QString& title, int maxDisplayedSavedGames, bool, bool,
                                               SelectCallback onSelected) {
  LocalServicesScreen* screen = LocalServicesScreen::Current();
  // Without a sheet to show, the caller still gets an answer. Being signed out outranks a missing
  // screen: with both, the status is AuthenticationError.
  if (!screen || !signedIn_) {
    const SelectUIStatus status = signedIn_ ? SelectUIStatus::InternalError : SelectUIStatus::AuthenticationError;
    RunLater(kLocalAnswerSec, [onSelected, status] {
      if (onSelected) onSelected(status, {});
    });
    return;
  }
  std::vector<SavedGameMetadata> games;
  std::vector<LocalServicesScreen::Row> rows;
  const QJsonObject index = ReadIndex(QString::fromLatin1(kSavedGamesFile));
  // `games` and `rows` grow in step, since the chosen row number is later used as an index into
  // `games`. A limit of zero or less lists nothing.
  for (auto it = index.begin(); it != index.end() && static_cast<int>(games.size()) < maxDisplayedSavedGames; ++it) {
    games.push_back(Describe(it.key()));
    rows.push_back({it.key(), games.back().description});
  }
  const QString note = rows.empty() ? Localized("\\저장된 게임이 없어요") : QString();
  // The callback holds its own copy of `games`, so the choice matches the rows shown even if the
  // index file changes while the sheet is open. No row means the sheet was closed without a
  // choice.
  screen->ShowSheet(title, note, std::move(rows), [games, onSelected](std::optional<int> row) {
    if (!onSelected) return;
    if (row) {
      onSelected(SelectUIStatus::SavedGameSelected, games[static_cast<size_t>(*row)]);
    } else {
      onSelected(SelectUIStatus::UserClosedUI, {});
    }
  });
}

// A missing file, a read error and content that isn't a JSON object all come back as an empty
// object, so callers need no error handling of their own.
QJsonObject LocalGamesServices::ReadIndex(const QString& file) const {
  const QString path = LocalServicesFile(file);
  try {
    if (!core::KelmoFile::Exists(path)) return {};
    return QJsonDocument::fromJson(core::KelmoFile::ReadAllBytes(path)).object();
  } catch (const core::FileError& e) {
    engine::Log::Warning(QStringLiteral("LocalGamesServices: ") + QString::fromUtf8(e.what()));
    return {};
  }
}

// Unlike ReadIndex, this lets a FileError through, because callers must turn a failed write into a
// failed answer.
void LocalGamesServices::WriteIndex(const QString& file, const QJsonObject& index) const {
  core::KelmoFile::WriteAllBytesAtomically(LocalServicesFile(file), QJsonDocument(index).toJson());
}

}  // namespace platform
