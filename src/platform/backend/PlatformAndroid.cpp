/*
 * Serves sign-in, cloud saves, notifications, mail and sharing on Android by passing each request
 * to a service obtained from Sdk. PreAuthenticate has to come before Login and before
 * notifications are sent, because it activates the games service and registers the channel they
 * use. The look at the cloud, the load and the save each open the same saved game through
 * OpenSavedGame and carry on in nested callbacks, so their results arrive through callbacks and
 * popups, not return values. A missing games service becomes a failure answer or popup, whereas a
 * missing notification center or Java bridge raises JavaBridgeError.
 */
#include "platform/backend/PlatformAndroid.h"

#include <climits>
#include <random>

#include "core/storage/KelmoPlayerPrefs.h"
#include "engine/Log.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/login/PlatformLogin.h"
#include "platform/notification/DailyNotification.h"
#include "platform/sdk/Sdk.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {

constexpr const char* kName = "PlatformAndroid";
// Has to stay equal to the id that PreAuthenticate registers, which is spelled out there again:
// both kinds of notification are sent to this channel.
constexpr const char* kDailyRewardsChannel = "dailyRewards";
constexpr const char* kSmallIcon = "icon1024_2_gray";
constexpr int kDailyNotificationId = 1;

// Both channels get the same settings from here and differ only in id, name and description.
NotificationChannel Channel(const char* id, const char* name, const char* description) {
  return {.id = QString::fromLatin1(id),
          .name = QString::fromLatin1(name),
          .description = QString::fromLatin1(description),
          .importance = NotificationChannel::Importance::High,
          .canBypassDoNotDisturb = false,
          .canShowBadge = false,
          .enableLights = true,
          .enableVibration = true,
          .lockScreenVisibility = NotificationChannel::LockScreenVisibility::Public};
}

// Turns components of 0 to 255 into the 0 to 1 range of fromRgbF: 239 becomes about 0.937. The
// float divisor matters, as integer division would turn every value below 255 into 0.
QColor Rgba(int r, int g, int b, int a) {
  return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// Null when either the games service or its saved-games client is absent; the callers test for it
// and report a failure of their own.
ISavedGames* SavedGamesClient() {
  IGamesServices* games = Sdk::GamesServices();
  return games ? games->SavedGames() : nullptr;
}

// Returns a reference, so callers need no null test; in exchange, every notification method can
// throw when the center is absent.
INotificationCenter& Notifications() {
  INotificationCenter* center = Sdk::NotificationCenter();
  if (!center) throw JavaBridgeError("The notification service is not available");
  return *center;
}

// Lets a look at the cloud be started with an empty callback, which would throw
// std::bad_function_call if it were called.
void Answer(const IPlatformBase::PeekCallback& onPeekResult, const CloudPeek& peek) {
  if (onPeekResult) onPeekResult(peek);
}

}  // namespace

void PlatformAndroid::PreAuthenticate() {
  // The games service may be absent here, since Login reports that case itself. The notification
  // center may not: without it this method throws, and Platform::StartAuthAsync does not get as
  // far as Login.
  if (IGamesServices* games = Sdk::GamesServices()) games->Activate();
  INotificationCenter& center = Notifications();
  center.RegisterChannel(Channel("dailyRewards", "Daily Rewards Channel", "Daily rewards notifications"));
  center.RegisterChannel(Channel("friends", "Friends Channel", "Friends notifications"));
}

void PlatformAndroid::Login(AuthCallback onAuthResult) {
  IGamesServices* games = Sdk::GamesServices();
  if (!games) {
    // No sign-in was tried on this path, so the stored flag keeps the result of the last real
    // attempt.
    if (onAuthResult) onAuthResult(false, QStringLiteral("No games service"));
    return;
  }
  games->Authenticate([onAuthResult = std::move(onAuthResult)](bool success, const QString& reason) {
    // Stored before the callback runs, so that a callback which asks LoginFailedLastTime already
    // sees this attempt's result.
    core::KelmoPlayerPrefs::SetInt(QString::fromLatin1(kLoginFailedFlagKey), success ? 0 : 1);
    core::KelmoPlayerPrefs::Save();
    if (onAuthResult) onAuthResult(success, reason);
  });
}

void PlatformAndroid::Logout() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAndroid.Logout()"));
  // Lasts until the next sign-in through Platform::StartAuthAsync, whose answer writes the same
  // preference again.
  Platform::SetDisableLoginOnStart(true);
}

bool PlatformAndroid::CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) {
  IPlatformConfirmPopup* dialog = PlatformInterface::Dialog();
  // Sign-in is tested before the network, so a player who is both signed out and offline gets the
  // sign-in question. Without a dialog the method still returns false, and neither action runs.
  if (!PlatformLogin::IsAuthenticated()) {
    if (dialog) {
      // Goes through Platform::GetText, which fills in the account name, while the offline text
      // below is taken from the table as it stands.
      dialog->OpenYesNoPopup(Platform::GetText(QStringLiteral("platform_google_login_required_popup")),
                             std::move(onNotLoggedIn), std::move(onAbort));
    }
    return false;
  }
  if (!Sdk::IsInternetReachable()) {
    // Being offline is only reported: neither onNotLoggedIn nor onAbort runs on this path.
    if (dialog) dialog->Open(PlatformInterface::Text(QStringLiteral("platform_load_require_internet_popup")));
    return false;
  }
  // Opened only once both checks have passed. This method does not close it again; the cloud flow
  // does so when the look at the cloud answers.
  if (IPlatformProgressMessage* progress = PlatformInterface::Progress(); progress && !progressMessage.isEmpty()) {
    progress->Open(progressMessage);
  }
  return true;
}

// The look, the load and the save share this one call, so that the data the player is asked about,
// the data loaded and the data overwritten belong to the same saved game.
void PlatformAndroid::OpenSavedGame(ISavedGames& savedGames, ISavedGames::OpenCallback onOpened) {
  savedGames.OpenWithAutomaticConflictResolution(QString::fromLatin1(PlatformSaveUtil::remoteSaveFileName),
                                                 DataSource::ReadNetworkOnly,
                                                 ConflictResolutionStrategy::UseLongestPlaytime, std::move(onOpened));
}

// Ends each failed step with CloudPeek::Failed and its reason, because the cloud flow treats a
// failure differently from an empty cloud: an empty one may be overwritten without a question.
void PlatformAndroid::GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) {
  if (!PlatformLogin::IsAuthenticated()) {
    PlatformInterface::LogLine(QStringLiteral("GetCloudSavedAccountData: not authenticated"));
    return Answer(onPeekResult, CloudPeek::Failed(QStringLiteral("not authenticated")));
  }
  ISavedGames* client = SavedGamesClient();
  if (!client) {
    engine::Log::Error(QStringLiteral("GetCloudSavedAccountData: savedGameClient null"));
    return Answer(onPeekResult, CloudPeek::Failed(QStringLiteral("savedGameClient null")));
  }
  // The client is captured as a plain pointer and used again when the opening answers, so it has
  // to outlive the request.
  OpenSavedGame(*client, [client, onPeekResult](SavedGameRequestStatus status, const SavedGameMetadata& game) {
    if (status != SavedGameRequestStatus::Success) {
      engine::Log::Error(QStringLiteral("GetCloudSavedAccountData: OpenWithAutomaticConflictResolution error! - %1")
                             .arg(StatusName(status)));
      return Answer(onPeekResult, CloudPeek::Failed(StatusName(status)));
    }
    // A read that succeeds with zero bytes still counts as a successful look; whether the blob is
    // usable is for the receiver of the peek to judge.
    client->ReadBinaryData(game, [onPeekResult](SavedGameRequestStatus read, const QByteArray& data) {
      if (read != SavedGameRequestStatus::Success) {
        PlatformInterface::LogFormat(QStringLiteral("GetCloudSavedAccountData: ReadBinaryData error! - {0}"),
                                     {StatusName(read)});
        return Answer(onPeekResult, CloudPeek::Failed(StatusName(read)));
      }
      PlatformInterface::LogFormat(QStringLiteral("GetCloudSavedAccountData success! - Data size: {0} bytes"),
                                   {data.size()});
      try {
        // The receiver runs inside the try, so an exception from its own checks is caught too. It
        // is then called a second time, now with the failure, and must cope with two answers to
        // one look.
        Answer(onPeekResult, CloudPeek::Of(data));
      } catch (const std::exception& e) {
        // Whatever went wrong while judging the blob, the flow must not read it as an empty cloud.
        engine::Log::Error(QStringLiteral("GetCloudSavedAccountData: Exception at deserialization"));
        Answer(onPeekResult, CloudPeek::Failed(QString::fromUtf8(e.what())));
      }
    });
  });
}

// Reads the saved game afresh and does not reuse the blob from the earlier look. The number in the
// play log tells where a load stopped: 2 without a client, 3 at the opening, 4 at the read.
void PlatformAndroid::ExecuteCloudLoad() {
  PlatformSaveUtil::ShowLoadProgressPopup();
  ISavedGames* client = SavedGamesClient();
  if (!client) {
    PlatformSaveUtil::ShowLoadErrorPopup(QStringLiteral("OnClick_cloudSave: savedGameClient null"));
    return PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudLoadFailure, 2);
  }
  OpenSavedGame(*client, [client](SavedGameRequestStatus status, const SavedGameMetadata& game) {
    if (status != SavedGameRequestStatus::Success) {
      PlatformSaveUtil::ShowLoadErrorPopup(
          QStringLiteral("OnSavedGameOpenedAndRead: status != SavedGameRequestStatus.Success"));
      return PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudLoadFailure, 3);
    }
    PlatformInterface::LogFormat(QStringLiteral("Save game open (read) success! Filename: {0}"), {game.filename});
    client->ReadBinaryData(game, [](SavedGameRequestStatus read, const QByteArray& data) {
      if (read != SavedGameRequestStatus::Success) {
        PlatformSaveUtil::ShowLoadErrorPopup(
            QStringLiteral("OnSavedGameDataRead: ReadBinaryData failed! - %1").arg(StatusName(read)));
        return PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudLoadFailure, 4);
      }
      PlatformInterface::LogFormat(QStringLiteral("OnSavedGameDataRead success! - Data size: {0} bytes"),
                                   {data.size()});
      // The one way out that has data; from here PlatformSaveUtil takes over the blob.
      PlatformSaveUtil::ApplyLoadedBlob(data);
    });
  });
}

void PlatformAndroid::ExecuteCloudSave() {
  // Comes first so that the cloud is not touched when the local save fails; the method then ends
  // before the progress popup opens.
  if (!PlatformSaveUtil::SaveBeforeCloudSave()) return;
  PlatformSaveUtil::ShowSaveProgressPopup();
  // The play log numbers the failures of a save by step: 1 without a client, 2 at the opening, 3
  // at the commit.
  ISavedGames* client = SavedGamesClient();
  if (!client) {
    PlatformSaveUtil::ShowSaveErrorPopup(QStringLiteral("OnClick_cloudSave: savedGameClient null"));
    return PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudSaveFailure, 1);
  }
  OpenSavedGame(*client, [client](SavedGameRequestStatus status, const SavedGameMetadata& game) {
    // Replaces the real status, even a success, so that the branch with the update button can be
    // tried out at will.
    if (OnSavedGameOpenedAndWriteAlwaysInternalError) status = SavedGameRequestStatus::InternalError;
    if (status != SavedGameRequestStatus::Success) {
      const QString text =
          QStringLiteral("OnSavedGameOpenedAndWrite: Save game open (write) failed! - %1").arg(StatusName(status));
      // Only the internal error offers the button for updating the games app; any other status
      // gets the plain error popup.
      if (status == SavedGameRequestStatus::InternalError) {
        PlatformSaveUtil::ShowSaveErrorPopupWithGooglePlayGamesUpdateButton(
            text + QStringLiteral("\nPlease consider updating Google Play Games app."));
      } else {
        PlatformSaveUtil::ShowSaveErrorPopup(text);
      }
      return PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudSaveFailure, 2);
    }
    PlatformInterface::LogFormat(
        QStringLiteral("OnSavedGameOpenedAndWrite: Save game open (write) success! Filename: {0}"), {game.filename});
    IPlatformSaveUtil* codec = PlatformInterface::Instance ? PlatformInterface::Instance->saveUtil.get() : nullptr;
    QByteArray blob;
    // The blob is built only after the opening succeeded. A missing codec is thrown into the same
    // handler as a failed serialization, and both return before CommitUpdate, so nothing is
    // written to the cloud.
    try {
      if (!codec) throw std::runtime_error("the scene has no cloud blob codec");
      blob = codec->SerializeSaveData();
    } catch (const std::exception& e) {
      return PlatformSaveUtil::ShowSaveErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_save_fail")) +
                                                  QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
    }
    // The codec cannot be null here, as that case has thrown above. The description is derived
    // from the very blob that is committed, which keeps the two in step.
    const SavedGameMetadataUpdate update{.description = codec->GetDesc(blob), .playedTime = codec->GetPlayed()};
    client->CommitUpdate(game, update, blob, [](SavedGameRequestStatus written, const SavedGameMetadata&) {
      if (written == SavedGameRequestStatus::Success) return PlatformSaveUtil::ShowSaveResultPopup();
      PlatformSaveUtil::ShowSaveErrorPopup(
          QStringLiteral("OnSavedGameWritten: OnSavedGameWritten failed! - %1").arg(StatusName(written)));
      PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudSaveFailure, 3);
    });
  });
}

// The Java method is found by name at run time, so the compiler checks neither the name nor the
// order and types of the arguments; a change on one side has to be made on the other.
void PlatformAndroid::CallReportClass(const char* method, const QVariantList& args) {
  IJavaBridge* bridge = Sdk::JavaBridge();
  if (!bridge) throw JavaBridgeError("The Java bridge is not available");
  PlatformInterface* table = PlatformInterface::Instance;
  // The scene's config decides the class name, and the settings supply it when there is no table
  // or no config.
  const QString className = table && table->config ? table->config->ScreenshotAndReportFullClassName()
                                                   : PlatformSettings::Current().javaReportClass;
  bridge->CallStatic(className, QString::fromLatin1(method), args);
}

void PlatformAndroid::Report(const QString& reportPopupTitle, const QString& mailTo, const QString& subject,
                             const QString& text, const QByteArray& saveData) {
  // The order of this list is the parameter order of the Java method.
  CallReportClass("ReportBugByMailSaveFileOnUiThread", {reportPopupTitle, mailTo, subject, text, saveData});
}

void PlatformAndroid::ShareScreenshot(const QByteArray& pngData) {
  CallReportClass("SharePngByteArrayOnUiThread", {pngData});
}

void PlatformAndroid::RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                               int localHours) {
  // Clears everything scheduled, single notifications included, so those have to be registered
  // after this call if they are to survive it.
  ClearAllNotifications();
  LocalNotification daily{.title = title,
                          .text = body,
                          .smallIcon = QString::fromLatin1(kSmallIcon),
                          .largeIcon = largeIcon,
                          .color = Rgba(239, 58, 38, 255),
                          .fireTime = FirstDailyFiringByHour(Sdk::LocalNow(), localHours),
                          .repeatInterval = std::chrono::hours(24)};
  // The fixed id marks the one daily notification, in contrast to the random ids of the single
  // ones.
  Notifications().SendNotification(daily, QString::fromLatin1(kDailyRewardsChannel), kDailyNotificationId);
  PlatformInterface::LogLine(QStringLiteral("RegisterAllRepeatingNotifications"));
}

void PlatformAndroid::RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                                 const QString& largeIcon) {
  // Integer division drops the remainder: 1500 ms gives 1 second, and 999 ms gives 0, which sets
  // the firing time to the present moment.
  const int delaySec = afterMs / 1000;
  std::mt19937 fresh{std::random_device{}()};
  // Drawn from 0 to INT_MAX, so that several pending notifications are very unlikely to share an
  // id.
  const int id = std::uniform_int_distribution<int>(0, INT_MAX)(fresh);
  LocalNotification single{.title = title,
                           .text = body,
                           .smallIcon = QString::fromLatin1(kSmallIcon),
                           .largeIcon = largeIcon,
                           .color = Rgba(127, 127, 127, 255),
                           .fireTime = Sdk::LocalNow().addSecs(delaySec),
                           .repeatInterval = std::nullopt};
  Notifications().SendNotification(single, QString::fromLatin1(kDailyRewardsChannel), id);
}

// Takes the daily notification with it; it returns only through another RegisterAllNotifications.
void PlatformAndroid::ClearAllNotifications() {
  Notifications().CancelAllScheduledNotifications();
}

void PlatformAndroid::OnCloudSaveResult(const QString&) {
  // Throws a std::logic_error that names this back-end and the operation, so a caller on this
  // platform has to expect an exception and not a silent return.
  ThrowNotImplemented(kName, "OnCloudSaveResult");
}

void PlatformAndroid::OnCloudLoadResult(const QString&, const QByteArray&) {
  ThrowNotImplemented(kName, "OnCloudLoadResult");
}

void PlatformAndroid::RequestUserReview() {
  OpenUserReviewPage();
}

QString PlatformAndroid::GetAccountTypeText() {
  // Platform::GetText puts this name in place of {0} in the sign-in texts.
  return PlatformInterface::Text(QStringLiteral("platform_account_google"));
}

bool PlatformAndroid::LoginFailedLastTime() const {
  // The default of 0 means that a player who has never tried to sign in does not count as failed.
  return core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(kLoginFailedFlagKey), 0) != 0;
}

}  // namespace platform
