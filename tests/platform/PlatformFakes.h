/*
 * Replaces the platform layer's services with in-memory versions that record requests and answer
 * from public fields set by a test. Saved-game requests answer inside the call, while sign-ins and
 * score reports are held as callbacks until the test runs them. Methods with empty bodies leave no
 * trace, so a test cannot tell that they were called. Fakes that take an event list write to the
 * caller's list, which shows the order of events across them.
 */
#pragma once

#include <QtCore/QMap>
#include <QtCore/QStringList>

#include "platform/services/IPlatformLogger.h"
#include "platform/services/IPlatformProgressMessage.h"
#include "platform/services/IPlatformTextHelper.h"

// Services of the table that record what the platform layer asked of them.

class FakeTextHelper : public platform::IPlatformTextHelper {
 public:
  QMap<QString, QString> texts;
  // A text without an entry comes back as its own key, so tests can expect keys without filling
  // the map.
  QString GetText(const QString& s) override { return texts.value(s, s); }
};

class FakeLogger : public platform::IPlatformLogger {
 public:
  QStringList lines;
  void Log(const QVariant& message) override { lines << message.toString(); }
  void LogFormat(const QString& format, const QVariantList& args) override {
    QString line = format;
    // Placeholders are filled in index order and every occurrence is replaced: "{0} of {1}" with 2
    // and 5 gives "2 of 5". An argument that itself contains "{1}" would be filled by the next
    // round.
    for (qsizetype i = 0; i < args.size(); ++i)
      line.replace(QStringLiteral("{%1}").arg(i), args[i].toString());
    lines << line;
  }
};

class FakeProgressMessage : public platform::IPlatformProgressMessage {
 public:
  // Holds the texts of Open and of later SetMessageText calls, so the last entry is the current
  // message. Closing does not clear it.
  QStringList opened;
  bool open = false;
  void Close() override { open = false; }
  void Open(const QString& text) override {
    opened << text;
    open = true;
  }
  void ForceBackButtonActive() override {}
  void CloseButtonPopup() override {}
  void DisableCloseButton() override {}
  void PushCloseButton() override {}
  // On an empty list the index is -1, for which value() returns an empty string instead of
  // failing.
  QString MessageText() const override { return opened.value(opened.size() - 1); }
  void SetMessageText(const QString& text) override { opened << text; }
  bool IsOpen() const override { return open; }
};

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/sdk/Sdk.h"
#include "platform/services/IPlatformAds.h"
#include "platform/services/IPlatformBackgroundTimeCompensator.h"
#include "platform/services/IPlatformBoard.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "platform/services/IPlatformLogEntryType.h"
#include "platform/services/IPlatformLogManager.h"
#include "platform/services/IPlatformSaveLoadManager.h"
#include "platform/services/IPlatformSaveUtil.h"
#include "platform/services/IPlatformShortMessage.h"

// The dialog: remembers what it was last asked to show and the actions of its buttons.
class FakeConfirmPopup : public platform::IPlatformConfirmPopup {
 public:
  // Tells which sort of dialog was asked for last; None holds until the first one that is
  // recorded.
  enum class Kind { None, OneButton, YesNo, Update };
  Kind kind = Kind::None;
  QString message;
  QString title;
  QString confirmText;
  // The test presses a button by calling one of these. For an Update dialog `yes` holds the close
  // action and `no` the update action, following the order of the parameters.
  platform::Action yes, no;
  // Counts every Close call, even with no dialog open, and is not reset by the next dialog.
  int closes = 0;
  bool open = false;

  // Both actions are replaced each time, so a one-button dialog also clears the `no` action left
  // by an earlier question. The title and confirm text are not touched.
  void Show(Kind k, const QString& msg, platform::Action a = {}, platform::Action b = {}) {
    kind = k;
    message = msg;
    yes = std::move(a);
    no = std::move(b);
    open = true;
  }
  void OpenYesNoPopup(const QString& msg, platform::Action onYes, platform::Action onNo) override {
    Show(Kind::YesNo, msg, std::move(onYes), std::move(onNo));
  }
  void Open(const QString& msg) override { Show(Kind::OneButton, msg); }
  // The kind, message and actions stay after closing, so a test can still read them or press a
  // button.
  void Close() override {
    ++closes;
    open = false;
  }
  void OpenTwoButtonPopup_Update(const QString& text, platform::Action close, platform::Action action) override {
    Show(Kind::Update, text, std::move(close), std::move(action));
  }
  // The empty overrides from here on leave the kind, message and open state of the previous dialog
  // in place.
  void OpenYesNoImagePopup(const QString&, const QString&, platform::Action, const QString&) override {}
  void OpenYesNoImagePopup(const QString&, const QString&, const QString&, const QString&, const QString&,
                           platform::Action, platform::Action) override {}
  void OpenOneButtonPopup(const QString& msg, platform::Action onYes, const QString& titleText, const QString& confirm,
                          platform::Header) override {
    // Show does not take the title and the confirm text, so they are stored separately. No other
    // method sets them, and they may belong to an older dialog than the message does.
    Show(Kind::OneButton, msg, std::move(onYes));
    title = titleText;
    confirmText = confirm;
  }
  void OpenInputFieldPopup(const QString&, platform::Action, platform::Action, const QString&, platform::Header,
                           const QString&, const QString&, platform::CharacterValidation) override {}
  void Open(const QString& msg, platform::Action onYes, const QString&, platform::Header) override {
    Show(Kind::OneButton, msg, std::move(onYes));
  }
  void OpenRiceClaimPopup(const QString&, const QString&, platform::Action, const QString&, platform::Header,
                          int) override {}
  void OpenGenericPopup(const QString&, platform::Action, platform::Action, platform::Action, const QString&,
                        platform::Header, const QString&, const QString&, const QString&, const QString&,
                        const QString&, bool, const QString&, const QString&, platform::WidthType, float,
                        platform::ShowPosition, platform::Action, bool, int, const QString&, const QString&,
                        const QString&, bool, bool, platform::CoreIndexSelectionMode, std::function<void(int)>,
                        platform::Action, platform::Action, const QString&, const QString&) override {}
  void OpenYesImagePopup(const QString&, const QString&, platform::Action, const QString&) override {}
  void OpenTwoButtonPopup(const QString&, platform::Action, platform::Action, const QString&, const QString&,
                          const QString&, platform::Header, platform::ShowPosition, platform::Action, bool) override {}
  void OpenCoreIndexSelectionPopup(const QString&, const QString&, const QString&, std::function<void(int)>) override {}
  void Open(const QString& msg, platform::Action onYes) override { Show(Kind::OneButton, msg, std::move(onYes)); }
  void OpenGatherButtonPowerDownPopup() override {}
  void OpenCustomSpawnAtOncePopup() override {}
  void ActivatePopupImage(const QString&, float, int) override {}
  void ActivateTopImage(const QString&) override {}
  void OpenGemClaimPopup(const QString&, const QString&, platform::Action, const QString&, platform::Header,
                         int) override {}
  QObject* ClaimImageGameObject() const override { return nullptr; }
  QString InputFieldText() const override { return {}; }
  // Changes the text of the current dialog without touching its buttons or whether it is open.
  void SetMessageText(const QString& text) override { message = text; }
  bool IsOpen() const override { return open; }
};

class FakeShortMessage : public platform::IPlatformShortMessage {
 public:
  struct Shown {
    QString message;
    bool isError;
  };
  // Toasts pile up in order, so the size also shows that no further one appeared.
  std::vector<Shown> shown;
  void Show(const QString& msg, bool isError) override { shown.push_back({msg, isError}); }
};

// The play log: "code/arg0/arg1" per entry.
class FakeLogManager : public platform::IPlatformLogManager {
 public:
  QStringList entries;
  void Add(int logType, int arg0, int arg1) override {
    // For example, Add(4013, 0, 0) is stored as "4013/0/0".
    entries << QStringLiteral("%1/%2/%3").arg(logType).arg(arg0).arg(arg1);
  }
};

// The codes differ from one another, so an entry in the play log identifies its event. Tests
// compare against these numbers as text, and changing one breaks those expectations.
class FakeLogEntryType : public platform::IPlatformLogEntryType {
 public:
  int GameCloudLoadBegin() const override { return 4006; }
  int GameCloudSaveBegin() const override { return 4009; }
  int GameCloudSaveEnd() const override { return 4010; }
  int GameCloudLoadFailure() const override { return 4008; }
  int GameCloudLoadEnd() const override { return 4007; }
  int GameCloudSaveFailure() const override { return 4011; }
  int GameOpenLeaderboard() const override { return 4013; }
  int GameOpenAchievements() const override { return 4019; }
};

// The cloud blob codec: a blob is "blob:" and the save's bytes; anything else does not decode.
class FakeSaveUtil : public platform::IPlatformSaveUtil {
 public:
  QByteArray save = "game";
  std::vector<Entries> applied;
  // Set to true, it makes SerializeSaveData throw before it produces any bytes.
  bool serializeThrows = false;

  QByteArray SerializeSaveData() override {
    if (serializeThrows) throw std::runtime_error("the newest save cannot be read");
    return "blob:" + save;
  }
  // Reverses SerializeSaveData: "blob:game" passes the prefix check, and dropping its first five
  // characters leaves "game" as the single entry save.dat. Without the prefix the result is
  // nullopt, which is how a test plays a damaged blob.
  std::optional<Entries> DeserializeSaveData(const QByteArray& bytes) override {
    if (!bytes.startsWith("blob:")) return std::nullopt;
    return Entries{{QStringLiteral("save.dat"), bytes.mid(5)}};
  }
  // Only records the entries. No scene is loaded, so the size of `applied` tells how often a load
  // went through.
  void LoadDataAndLoadSplashScene(const Entries& entries) override { applied.push_back(entries); }
  QString GetEditorSaveResultText(const QByteArray& savedData, const Entries& entries, const QString& path) override {
    return QStringLiteral("saved %1 bytes, %2 entries, %3").arg(savedData.size()).arg(entries.size()).arg(path);
  }
  std::chrono::milliseconds GetPlayed() override { return std::chrono::minutes(90); }
  QString GetDesc(const QByteArray& bytes) override {
    return QStringLiteral("desc of %1").arg(QString::fromLatin1(bytes));
  }
  void DebugPrintCloudMetadata(const QByteArray&) override {}
  // Uses the same prefix check as DeserializeSaveData, so bytes count as valid exactly when they
  // decode.
  bool IsValidCloudMetadata(const QByteArray& bytes) override { return bytes.startsWith("blob:"); }
};

class FakeSaveLoadManager : public platform::IPlatformSaveLoadManager {
 public:
  // The result that SaveBeforeCloudSave gives; false plays a local save that fails.
  bool saves = true;
  int saved = 0;
  QString GetLoadOverwriteConfirmMessage(const QByteArray&) override { return {}; }
  QString GetSaveOverwriteConfirmMessage(const QByteArray&) override { return {}; }
  // Neither a load nor a save is reported as a rollback, and the confirm messages are empty.
  bool IsLoadRollback(const QByteArray&) override { return false; }
  bool IsSaveRollback(const QByteArray&) override { return false; }
  bool SaveBeforeCloudSave() override {
    // Counted before the result is given, so failed attempts are included.
    ++saved;
    return saves;
  }
};

class FakeBoard : public platform::IPlatformBoard {
 public:
  // Both fields are read at each call, so a test can change them while it runs.
  bool present = true;
  bool cheat = false;
  bool IsPresent() const override { return present; }
  bool CheatMode() const override { return cheat; }
};

// Notes each begin and end in `events`, shared with other fakes so a test sees their order.
class FakeCompensator : public platform::IPlatformBackgroundTimeCompensator {
 public:
  explicit FakeCompensator(QStringList& events) : events(events) {}
  // A reference to the caller's list, which must outlive this fake.
  QStringList& events;
  void BeginBackgroundState(QObject*) override { events << "begin background"; }
  void EndBackgroundState(QObject*) override { events << "end background"; }
};

class FakeAds : public platform::IPlatformAds {
 public:
  explicit FakeAds(QStringList& events) : events(events) {}
  QStringList& events;
  void HandleRewarded(const std::any& adContext) override {
    // The context must hold exactly an int; with any other type, even a long, any_cast throws
    // bad_any_cast.
    events << QStringLiteral("rewarded %1").arg(std::any_cast<int>(adContext));
  }
};

// A games service whose answers the test gives by hand.
class FakeGamesServices : public platform::IGamesServices, public platform::ISavedGames {
 public:
  bool activated = false;
  bool authenticated = false;
  bool hasUser = true;
  bool offersSavedGames = true;
  std::vector<AuthCallback> signIns;
  // Each report adds one entry here and one callback to reportAnswers. Clearing the callbacks
  // leaves this history whole, so indexes into it stay valid for the length of a test.
  std::vector<std::pair<QString, int64_t>> reports;
  std::vector<std::function<void(bool)>> reportAnswers;
  QStringList screens;
  // Saved games: the status each request answers, and what is stored.
  platform::SavedGameRequestStatus openStatus = platform::SavedGameRequestStatus::Success;
  platform::SavedGameRequestStatus readStatus = platform::SavedGameRequestStatus::Success;
  platform::SavedGameRequestStatus commitStatus = platform::SavedGameRequestStatus::Success;
  QByteArray stored;
  platform::SavedGameMetadataUpdate lastUpdate;
  QString openedName;
  // Left empty, the picker answers as if the player had closed it.
  std::optional<platform::SelectUIStatus> pick;

  void Activate() override { activated = true; }
  // Does not answer. The callback waits in signIns, so a test can look at the state while a
  // sign-in is under way.
  void Authenticate(AuthCallback onResult) override { signIns.push_back(std::move(onResult)); }
  // Answers the oldest waiting sign-in.
  void AnswerSignIn(bool success, const QString& reason = {}) {
    // Set before the callback runs, so code inside it already sees the new state. A sign-in must
    // be waiting, since front() on an empty vector is undefined.
    authenticated = success;
    AuthCallback answer = signIns.front();
    // Taken off the list before it is called, so a callback that starts another sign-in adds to a
    // list that no longer holds this one.
    signIns.erase(signIns.begin());
    answer(success, reason);
  }
  bool HasLocalUser() const override { return hasUser; }
  bool IsAuthenticated() const override { return authenticated; }
  // The name and id are fixed and do not depend on being signed in.
  QString UserName() const override { return QStringLiteral("Dubu"); }
  QString UserId() const override { return QStringLiteral("player-7"); }
  void ReportScore(int64_t value, const QString& boardId, std::function<void(bool)> done) override {
    reports.emplace_back(boardId, value);
    reportAnswers.push_back(std::move(done));
  }
  void ShowLeaderboardUI() override { screens << "leaderboard"; }
  void ShowAchievementsUI() override { screens << "achievements"; }
  // Null plays a service without saved games, which callers have to handle.
  platform::ISavedGames* SavedGames() override { return offersSavedGames ? this : nullptr; }

  void OpenWithAutomaticConflictResolution(const QString& filename, platform::DataSource source,
                                           platform::ConflictResolutionStrategy strategy,
                                           OpenCallback onOpened) override {
    // These expectations sit in the fake, so a test fails whenever a saved game is opened with
    // another data source or conflict strategy.
    EXPECT_EQ(source, platform::DataSource::ReadNetworkOnly);
    EXPECT_EQ(strategy, platform::ConflictResolutionStrategy::UseLongestPlaytime);
    openedName = filename;
    // The answer comes before this call returns, and the metadata is marked open only when
    // openStatus is Success.
    onOpened(openStatus, {.filename = filename, .isOpen = openStatus == platform::SavedGameRequestStatus::Success});
  }
  void ReadBinaryData(const platform::SavedGameMetadata&, ReadCallback onRead) override {
    // A failed read hands over empty bytes, even when something is stored.
    onRead(readStatus, readStatus == platform::SavedGameRequestStatus::Success ? stored : QByteArray());
  }
  void CommitUpdate(const platform::SavedGameMetadata& game, const platform::SavedGameMetadataUpdate& update,
                    const QByteArray& data, OpenCallback onWritten) override {
    // The update is kept whatever the status, while the data replaces `stored` only on success. A
    // failed commit therefore leaves the earlier save readable.
    lastUpdate = update;
    if (commitStatus == platform::SavedGameRequestStatus::Success) stored = data;
    onWritten(commitStatus, game);
  }
  void ShowSelectSavedGameUI(const QString&, int, bool, bool, SelectCallback onSelected) override {
    // The metadata names a game even when the status says the picker was closed, so callers must
    // go by the status.
    onSelected(pick.value_or(platform::SelectUIStatus::UserClosedUI),
               {.filename = QStringLiteral("default-remote-save")});
  }
};
