#pragma once

#include <cstdint>
#include <optional>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "platform/services/PlatformSettings.h"

namespace app {

// The game's settings: built-in defaults overlaid by one optional JSON file in the platform's
// configuration folder. The game reads no command line and no environment variables of its own.
struct Configuration {
  // Developer switches, off for players.
  bool editor = false;
  bool developmentBuild = false;
  // The engine's runtime-platform code; 13 is a desktop player on Linux.
  int runtimePlatform = 13;
  // Seeds the engine's random generator when set (the drive tool and tests set it).
  std::optional<uint64_t> randomSeed;

  // Trusted time: NTP hosts asked in turn, then web addresses whose Date header is read. The defaults
  // are the local stand-in services (kelmo-services, which ./play starts): its NTP hosts are the
  // loopback addresses 127.0.0.1 to .4 on one port, its web sources paths of its HTTP port. Plain http
  // is accepted for this machine only.
  QStringList ntpHosts{"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"};
  int ntpPort = 8123;
  QStringList timeWebAddresses{"http://127.0.0.1:8123/time/4", "http://127.0.0.1:8123/time/5",
                               "http://127.0.0.1:8123/time/6"};
  // Static file host of the table updater (files below it at <version>/Kelmo.bytes), the document
  // database's documents root (a collection and an id follow it) and the game server (its routes follow
  // it; the editor asks http://127.0.0.1:21090 instead). All three are kelmo-services by default
  // (docs/services.md).
  QString fileHostBase = "http://127.0.0.1:8123/files";
  QString documentDatabaseBase = "http://127.0.0.1:8123/v1beta1/projects/kelmo-local/databases/(default)/documents";
  QString gameServerBase = "http://127.0.0.1:8123";
  // The operators' notice file on the static file host, asked when the document database does not answer.
  QString noticeFileAddress = "http://127.0.0.1:8123/files/notice.json";

  // The platform layer: support address, store pages, ad and leaderboard ids, and how the local
  // stand-ins for the phone services answer (docs/platform.md lists the keys).
  platform::PlatformSettings platform;

  // Where saves live and where preferences live (kept apart). Empty: the platform's folders.
  QString dataFolder;
  QString preferencesFile;

  // Problems met while reading the file, each naming the key; the defaults stand for those keys.
  QStringList problems;

  // Reads `path` (if it exists) over the defaults.
  static Configuration Load(const QString& path);
  // The file in the platform's configuration folder.
  static QString DefaultPath();
  // Overlays one JSON object; used by Load and by tests.
  void Apply(const QJsonObject& object, const QString& source);
};

}  // namespace app
