#include "app/config/Configuration.h"

#include <functional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace app {

namespace {

// One setting: its key and how a JSON value is read into the configuration.
struct Setting {
  const char* key;
  std::function<bool(Configuration&, const QJsonValue&)> read;  // false: wrong kind of value
  const char* expected;
};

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
            QStringList list;
            for (const QJsonValue& e : v.toArray()) {
              if (!e.isString()) return false;
              list << e.toString();
            }
            c.*field = list;
            return true;
          },
          "a list of texts"};
}

const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      Bool("editor", &Configuration::editor),
      Bool("developmentBuild", &Configuration::developmentBuild),
      Int("runtimePlatform", &Configuration::runtimePlatform),
      {"randomSeed",
       [](Configuration& c, const QJsonValue& v) {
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
      Text("dataFolder", &Configuration::dataFolder),
      Text("preferencesFile", &Configuration::preferencesFile),
  };
  return settings;
}

}  // namespace

QString Configuration::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("kelmo.json");
}

void Configuration::Apply(const QJsonObject& object, const QString& source) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const Setting* setting = nullptr;
    for (const Setting& s : Settings()) {
      if (it.key() == QLatin1String(s.key)) setting = &s;
    }
    if (!setting) {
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
  if (!doc.isObject()) {
    c.problems << QStringLiteral("Settings file %1 must hold one JSON object").arg(path);
    return c;
  }
  c.Apply(doc.object(), path);
  return c;
}

}  // namespace app
