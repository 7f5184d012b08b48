/*
 * Reads the optional settings file into a Configuration, driven by one table that pairs each JSON
 * key with a typed reader. Load() starts from the built-in defaults, parses the file and passes
 * its object to Apply(), which finds the row for each key and lets its reader check and store the
 * value. Bad input is not thrown as an error: it becomes a line in the problems list, and the
 * field keeps the value it had. A new setting needs both a field and a table row, since a key
 * without a row is reported as unknown.
 */
#include "app/config/Configuration.h"

#include <functional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include "platform/sdk/ISavedGames.h"

namespace app {

namespace {

// One setting: its key and how a JSON value is read into the configuration.
struct Setting {
  const char* key;
  std::function<bool(Configuration&, const QJsonValue&)> read;  // false: wrong kind of value
  const char* expected;
};

// The builders from here on return a Setting whose reader captures a pointer to a member, so one
// shared table can fill any Configuration object. The kind is checked before the field is touched:
// the text "true" is not accepted as a boolean.
template <typename T>
Setting Bool(const char* key, T Configuration::*field) {
  return {key,
          [field](Configuration& c, const QJsonValue& v) {
            if (!v.isBool()) return false;
            c.*field = v.toBool();
            return true;
          },
          "true or false"};
}

Setting Int(const char* key, int Configuration::*field) {
  return {key,
          [field](Configuration& c, const QJsonValue& v) {
            // JSON has one number type, so whole numbers are found by comparison. toInt() gives 0
            // for a number that is not a whole int: 8123.5 is compared with 0 and refused, and so
            // is 3000000000, which does not fit. 8123.0 passes as 8123.
            if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInt())) return false;
            c.*field = v.toInt();
            return true;
          },
          "a whole number"};
}

Setting Text(const char* key, QString Configuration::*field) {
  return {key,
          [field](Configuration& c, const QJsonValue& v) {
            if (!v.isString()) return false;
            c.*field = v.toString();
            return true;
          },
          "a text"};
}

Setting Texts(const char* key, QStringList Configuration::*field) {
  return {key,
          [field](Configuration& c, const QJsonValue& v) {
            if (!v.isArray()) return false;
            // Collected aside and stored at the end, so that a bad element leaves the field
            // untouched: ["a", 1] changes nothing. An empty array is accepted and clears the list.
            QStringList list;
            for (const QJsonValue e : v.toArray()) {
              if (!e.isString()) return false;
              list << e.toString();
            }
            c.*field = list;
            return true;
          },
          "a list of texts"};
}

// Settings of the platform layer, kept in Configuration::platform.
template <typename T, typename Read>
Setting Platform(const char* key, T platform::PlatformSettings::*field, Read read, const char* expected) {
  return {key,
          [field, read](Configuration& c, const QJsonValue& v) {
            // The reader returns an empty optional to refuse a value. Kind, range and choice
            // checks therefore all live in that one function, and the field is written after it
            // has agreed.
            std::optional<T> value = read(v);
            if (!value) return false;
            c.platform.*field = *value;
            return true;
          },
          expected};
}

Setting PlatformText(const char* key, QString platform::PlatformSettings::*field) {
  return Platform(
      key, field, [](const QJsonValue& v) { return v.isString() ? std::optional(v.toString()) : std::nullopt; },
      "a text");
}

Setting PlatformBool(const char* key, bool platform::PlatformSettings::*field) {
  return Platform(
      key, field, [](const QJsonValue& v) { return v.isBool() ? std::optional(v.toBool()) : std::nullopt; },
      "true or false");
}

// A value that is not a string reaches ParseLocalOutcome as an empty text, as toString() does not
// fail. The optional it returns decides whether the setting is taken.
Setting PlatformOutcome(const char* key, platform::LocalOutcome platform::PlatformSettings::*field) {
  return Platform(
      key, field, [](const QJsonValue& v) { return platform::ParseLocalOutcome(v.toString()); },
      "\"succeed\", \"fail\" or \"stall\"");
}

// Built on the first call and shared from then on. The expected text of each row ends the sentence
// "Setting ... must be ...", so it has to read well there.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      Bool("editor", &Configuration::editor),
      Bool("developmentBuild", &Configuration::developmentBuild),
      Bool("automaticTester", &Configuration::automaticTester),
      Int("runtimePlatform", &Configuration::runtimePlatform),
      {"randomSeed",
       [](Configuration& c, const QJsonValue& v) {
         // Uses toInteger() instead of toInt() so that seeds beyond the int range pass, such as
         // 5000000000. A fraction like 1.5 converts to 0, differs from the original and is
         // refused; -1 fails the sign test, which also keeps the cast to unsigned from wrapping.
         if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() != static_cast<double>(v.toInteger())) return false;
         c.randomSeed = static_cast<uint64_t>(v.toInteger());
         return true;
       },
       "a whole number of zero or more"},
      Texts("ntpHosts", &Configuration::ntpHosts),
      Int("ntpPort", &Configuration::ntpPort),
      Texts("timeWebAddresses", &Configuration::timeWebAddresses),
      Text("fileHostBase", &Configuration::fileHostBase),
      Text("documentDatabaseBase", &Configuration::documentDatabaseBase),
      Text("gameServerBase", &Configuration::gameServerBase),
      Text("noticeFileAddress", &Configuration::noticeFileAddress),
      Text("deleteAllSavesCode", &Configuration::deleteAllSavesCode),
      PlatformText("supportMailAddress", &platform::PlatformSettings::supportMailAddress),
      PlatformText("remoteLogAddress", &platform::PlatformSettings::remoteLogAddress),
      PlatformText("applicationIdentifier", &platform::PlatformSettings::applicationIdentifier),
      PlatformText("reviewPageAndroid", &platform::PlatformSettings::reviewPageAndroid),
      PlatformText("reviewPageIos", &platform::PlatformSettings::reviewPageIos),
      PlatformText("reviewPageWeb", &platform::PlatformSettings::reviewPageWeb),
      PlatformText("gamesAppStorePage", &platform::PlatformSettings::gamesAppStorePage),
      PlatformText("communityPageUrl", &platform::PlatformSettings::communityPageUrl),
      PlatformText("privacyPolicyUrl", &platform::PlatformSettings::privacyPolicyUrl),
      PlatformText("adUnitId", &platform::PlatformSettings::adUnitId),
      PlatformText("adTestDeviceId", &platform::PlatformSettings::adTestDeviceId),
      Platform(
          "androidLeaderboardIds", &platform::PlatformSettings::androidLeaderboardIds,
          [](const QJsonValue& v) -> std::optional<QStringList> {
            // The count must match exactly: a list of 18 ids is refused as a whole, not filled up
            // or taken in part.
            if (!v.isArray() || v.toArray().size() != 19) return std::nullopt;
            QStringList ids;
            for (const QJsonValue e : v.toArray()) {
              if (!e.isString()) return std::nullopt;
              ids << e.toString();
            }
            return ids;
          },
          "a list of 19 texts"),
      PlatformBool("internetReachable", &platform::PlatformSettings::internetReachable),
      PlatformOutcome("localSignIn", &platform::PlatformSettings::localSignIn),
      PlatformText("localSignInFailReason", &platform::PlatformSettings::localSignInFailReason),
      PlatformOutcome("localSavedGames", &platform::PlatformSettings::localSavedGames),
      Platform(
          "localSavedGamesFailure", &platform::PlatformSettings::localSavedGamesFailure,
          [](const QJsonValue& v) -> std::optional<QString> {
            const auto status = platform::SavedGameRequestStatusNamed(v.toString());
            // Success is a known status name but not a failure, so it is refused like an unknown
            // one. The parsed status serves as a check; the setting keeps the text itself.
            if (!status || *status == platform::SavedGameRequestStatus::Success) return std::nullopt;
            return v.toString();
          },
          "one of \"TimeoutError\", \"InternalError\", \"AuthenticationError\" or \"BadInputError\""),
      PlatformOutcome("localScoreReports", &platform::PlatformSettings::localScoreReports),
      PlatformOutcome("localAdLoad", &platform::PlatformSettings::localAdLoad),
      PlatformOutcome("localAdShow", &platform::PlatformSettings::localAdShow),
      Platform(
          "localAdSeconds", &platform::PlatformSettings::localAdSeconds,
          [](const QJsonValue& v) -> std::optional<int> {
            // Zero is allowed; -1 and 2.5 are not.
            if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInt()) || v.toInt() < 0) return std::nullopt;
            return v.toInt();
          },
          "a whole number of zero or more"),
      PlatformOutcome("localNotifications", &platform::PlatformSettings::localNotifications),
      PlatformOutcome("localJavaBridge", &platform::PlatformSettings::localJavaBridge),
      PlatformOutcome("localCloudPlugin", &platform::PlatformSettings::localCloudPlugin),
      PlatformOutcome("localShareSheet", &platform::PlatformSettings::localShareSheet),
      Text("dataFolder", &Configuration::dataFolder),
      Text("preferencesFile", &Configuration::preferencesFile),
  };
  return settings;
}

}  // namespace

// The location depends on the application name, so this must be called after the name is set, as
// main() does.
QString Configuration::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("kelmo.json");
}

// Each key stands alone: a refused one is noted and the rest are still applied. Keys absent from
// the object keep their present values, so several objects can be laid over each other, the later
// one winning.
void Configuration::Apply(const QJsonObject& object, const QString& source) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const Setting* setting = nullptr;
    for (const Setting& s : Settings()) {
      // Keys match exactly, including case, so "Editor" is reported as unknown.
      if (it.key() == QLatin1String(s.key)) setting = &s;
    }
    if (!setting) {
      // Both texts go into one arg() call, so a %2 inside the key is not taken for a placeholder.
      problems << QStringLiteral("Unknown setting '%1' in %2").arg(it.key(), source);
      continue;
    }
    if (!setting->read(*this, it.value())) {
      problems << QStringLiteral("Setting '%1' in %2 must be %3")
                      .arg(it.key(), source, QString::fromLatin1(setting->expected));
    }
  }
}

Configuration Configuration::Load(const QString& path) {
  Configuration c;
  QFile file(path);
  // A missing file is the normal case of a game without settings, so no problem is noted.
  if (!file.exists()) return c;
  if (!file.open(QIODevice::ReadOnly)) {
    c.problems << QStringLiteral("Settings file %1 cannot be read: %2").arg(path, file.errorString());
    return c;
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    c.problems << QStringLiteral("Settings file %1 is not valid JSON at offset %2: %3")
                      .arg(path)
                      .arg(error.offset)
                      .arg(error.errorString());
    return c;
  }
  // An array such as [] parses without error but has no keys to look up.
  if (!doc.isObject()) {
    c.problems << QStringLiteral("Settings file %1 must hold one JSON object").arg(path);
    return c;
  }
  c.Apply(doc.object(), path);
  return c;
}

}  // namespace app
