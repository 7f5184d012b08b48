#pragma once

#include <optional>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform {

// What a local stand-in for an outside service does when asked: answer as the real one does when all
// goes well, answer with a failure, or never answer at all.
enum class LocalOutcome { Succeed, Fail, Stall };

// "succeed", "fail" or "stall"; nothing for any other word.
std::optional<LocalOutcome> ParseLocalOutcome(const QString& word);

// The platform layer's settings, taken from the game's configuration file when the game starts: the
// support address, store pages, ad and leaderboard ids, and how each local stand-in for the phone
// services behaves, so that every back-end's flow, its failures included, can be played on this
// computer. One set per process.
struct PlatformSettings {
  // Support.
  QString supportMailAddress = QStringLiteral("support@kelmo.example");
  // Where a remote log line would be posted; empty sends nothing.
  QString remoteLogAddress;

  // Stores and identifiers.
  QString applicationIdentifier = QStringLiteral("app.kelmo");
  QString reviewPageAndroid = QStringLiteral("market://details?id=app.kelmo");
  QString reviewPageIos = QStringLiteral("https://kelmo.example/app/ios");
  QString reviewPageWeb = QStringLiteral("https://kelmo.example/");
  // The store page of the games-services app, offered when its saved games fail inside.
  // The game's community page and privacy policy, opened from the settings window.
  QString communityPageUrl = QStringLiteral("https://kelmo.example/community");
  QString privacyPolicyUrl = QStringLiteral("https://kelmo.example/privacy");
  QString gamesAppStorePage = QStringLiteral("market://details?id=app.kelmo.games");
  // The game's own Java class with the mail and share methods.
  QString javaReportClass = QStringLiteral("app.kelmo.platform.ScreenshotAndReport");

  // Ads.
  QString adAppId = QStringLiteral("local-ad-app");
  QString adUnitId = QStringLiteral("local-rewarded-video");
  QString adTestDeviceId = QStringLiteral("local-test-device");
  QString secondAdNetworkPlacementId = QStringLiteral("local-second-network-placement");
  QString thirdAdNetworkGameId = QStringLiteral("local-third-network-game");

  // The games service's own ids of the nineteen leaderboards on Android, in board order.
  QStringList androidLeaderboardIds = DefaultAndroidLeaderboardIds();

  // The device.
  bool internetReachable = true;

  // The local stand-ins.
  LocalOutcome localSignIn = LocalOutcome::Succeed;
  QString localSignInFailReason = QStringLiteral("Sign-in was refused by the local games service");
  LocalOutcome localSavedGames = LocalOutcome::Succeed;
  // Which failure a failing saved-games request reports, by its status name.
  QString localSavedGamesFailure = QStringLiteral("InternalError");
  LocalOutcome localScoreReports = LocalOutcome::Succeed;
  LocalOutcome localAdLoad = LocalOutcome::Succeed;
  LocalOutcome localAdShow = LocalOutcome::Succeed;
  // How long the stand-in ad plays before it pays.
  int localAdSeconds = 5;
  LocalOutcome localNotifications = LocalOutcome::Succeed;
  LocalOutcome localJavaBridge = LocalOutcome::Succeed;
  LocalOutcome localCloudPlugin = LocalOutcome::Succeed;
  LocalOutcome localShareSheet = LocalOutcome::Succeed;

  static QStringList DefaultAndroidLeaderboardIds();

  // The settings in force; the defaults until the game applies its configuration.
  static const PlatformSettings& Current();
  static void Use(const PlatformSettings& settings);
};

}  // namespace platform
