/*
 * Turns a loaded Configuration into a running game. The constructor first spreads the settings
 * into process-wide state of the engine, storage, network and shell classes, then registers the
 * QML types and scenes, and creates the engine::Game last, so that it starts with all of that in
 * place. Start() then picks the scene to open. Because the settings go into static state, a second
 * session in one process writes its own over those of the first.
 */
#include "app/GameSession.h"

#include <algorithm>

#include <QFontDatabase>
#include <QQmlEngine>

#include "app/registry/LeaderboardBridge.h"
#include "app/registry/SingletonManager.h"
#include "automation/QmlTypes.h"
#include "board/QmlTypes.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/util/GlobalRandom.h"
#include "devtools/QmlTypes.h"
#include "devtools/tester/TesterStart.h"
#include "engine/Build.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "minigames/QmlTypes.h"
#include "online/QmlTypes.h"
#include "online/ServicesQmlTypes.h"
#include "online/friends/FriendsQmlTypes.h"
#include "online/friends/KelmoClient.h"
#include "online/notice/NoticeManager.h"
#include "online/support/ErrorReporter.h"
#include "platform/QmlTypes.h"
#include "platform/net/NetQmlTypes.h"
#include "platform/time/NetworkTime.h"
#include "progression/QmlTypes.h"
#include "save/QmlTypes.h"
#include "shell/QmlTypes.h"
#include "shell/config/ConfigPopup.h"
#include "shop/QmlTypes.h"
#include "ui/QmlTypes.h"
#include "update/DataUpdater.h"
#include "update/QmlTypes.h"

namespace app {

namespace {

// Scene names as the game loads them, and their files, one scene a line.
// clang-format off
constexpr struct {
  const char* name;
  const char* file;
} kScenes[] = {
    {"Splash", "Splash.qml"},
    {"Main", "Main.qml"},
    {"Lab", "Lab.qml"},
    {"Lucky Draw", "LuckyDraw.qml"},
    {"Mahjong", "Mahjong.qml"},
    {"Contest Splash", "ContestSplash.qml"},
    {"Contest", "Contest.qml"},
    {"BoardOnly", "BoardOnly.qml"},
    {"Kelmo Tester", "KelmoTester.qml"},
};
// clang-format on

}  // namespace

void RegisterEverything() {
  // The guard lets every session call this freely, as later calls return at once. It is a plain
  // flag without a lock, so the calls are expected on one thread.
  static bool done = false;
  if (done) return;
  done = true;
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  core::RegisterDataQmlTypes();
  platform::RegisterQmlTypes();
  platform::RegisterNetQmlTypes();
  update::RegisterQmlTypes();
  online::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  board::RegisterQmlTypes();
  automation::RegisterQmlTypes();
  online::RegisterServicesQmlTypes();
  online::RegisterFriendsQmlTypes();
  save::RegisterQmlTypes();
  shop::RegisterQmlTypes();
  progression::RegisterQmlTypes();
  minigames::RegisterQmlTypes();
  devtools::RegisterQmlTypes();
  qmlRegisterType<SingletonManager>("Kelmo", 1, 0, "SingletonManager");
  for (const auto& scene : kScenes) {
    // The name is what a scene is loaded by and the file is what the URL points to. The two can
    // differ: "Lucky Draw" maps to qrc:/kelmo/scenes/LuckyDraw.qml.
    engine::Scenes::Register(QString::fromLatin1(scene.name),
                             QUrl(QStringLiteral("qrc:/kelmo/scenes/%1").arg(QLatin1String(scene.file))));
  }
}

GameSession::GameSession(Options options) : options_(std::move(options)) {
  // Read from the member, since the parameter has been moved from by now.
  const Configuration& config = options_.configuration;
  engine::Build::editor = config.editor;
  engine::Build::developmentBuild = config.developmentBuild;
  core::KelmoApplication::SetRuntimePlatform(config.runtimePlatform);
  core::KelmoApplication::SetIsEditor(config.editor);
  core::StoragePaths paths;
  paths.dataFolder = config.dataFolder;
  paths.preferenceFile = config.preferencesFile;
  core::KelmoApplication::SetPaths(paths);
  // The test is for presence, not for the number, so a seed of 0 counts as set.
  if (config.randomSeed) core::GlobalRandom::Seed(*config.randomSeed);
  if (config.ntpPort < 1 || config.ntpPort > 65535)
    engine::Log::Error(QStringLiteral("Setting 'ntpPort' must be a port number from 1 to 65535"));
  // The trusted clock measures device time on this game's own clock, which starts again at zero.
  platform::NetworkTime::ResetProcessState();
  // A port out of range is reported above and then clamped, so that the cast to quint16 cannot
  // wrap: 0 becomes 1 and 70000 becomes 65535, where a bare cast would give 4464.
  platform::NetworkTime::SetTimeServerList(platform::TimeSource::List(
      config.ntpHosts, static_cast<quint16>(std::clamp(config.ntpPort, 1, 65535)), config.timeWebAddresses));
  update::DataUpdater::SetFileHostBase(config.fileHostBase);
  shell::ConfigPopup::SetBaseUrl(config.documentDatabaseBase);
  online::KelmoClient::SetServerUrl(config.gameServerBase);
  online::NoticeManager::SetNoticeFileUrl(config.noticeFileAddress);
  online::ErrorReporter::SetDeleteAllCommand(config.deleteAllSavesCode);
  online::SupportIdentity::Current() = {&shell::ConfigPopup::BaseUrl, &shell::ConfigPopup::GetUserId,
                                        &shell::ConfigPopup::GetAppMetaInfo};
  platform::PlatformSettings::Use(config.platform);
  // An instance that is already set stays, for example the bridge of an earlier session.
  if (!board::KelmoLeaderboard::Instance) board::KelmoLeaderboard::Instance = std::make_shared<LeaderboardBridge>();
  for (const QString& problem : config.problems)
    engine::Log::Error(problem);

  RegisterEverything();
  game_ =
      std::make_unique<engine::Game>(engine::Game::Options{options_.windowSize, options_.showWindow, options_.stepped});
}

// Defined here because the header only forward-declares engine::Game, and unique_ptr needs the
// complete type to delete it.
GameSession::~GameSession() = default;

void GameSession::Start() {
  QString first = options_.firstScene;
  if (options_.configuration.automaticTester) {
    const QString refusal =
        devtools::TesterStart::Refusal(options_.configuration.editor, options_.configuration.dataFolder);
    // An empty refusal means the tester may run. Otherwise the reason is logged and the scene from
    // the options opens, so the game still starts.
    if (refusal.isEmpty()) {
      first = devtools::TesterStart::SceneName();
    } else {
      engine::Log::Error(refusal);
    }
  }
  game_->GetScenes().LoadAsync(first, engine::LoadSceneMode::Single);
}

}  // namespace app
