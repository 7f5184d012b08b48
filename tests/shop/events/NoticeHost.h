#pragma once

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "LocalServices.h"
#include "driver/Driver.h"

namespace kelmo::test {

// The operators' side of a notice journey: a folder served by a kelmo-services of the journey's own.
// The static notice file is "notice.json"; the database's notice document lies below "db/", where
// its address (the base, "/notice", no postfix, "/notice") finds it.
class NoticeHost {
 public:
  // `file` and `database` are the two sources' first answers; an empty one is missing (404).
  NoticeHost(const QByteArray& file, const QByteArray& database) {
    // Windows are read on a wall clock nine hours ahead of UTC, with no summer time.
    setenv("TZ", "KST-9", 1);
    tzset();
    if (!folder.isValid()) throw std::runtime_error("no folder for the notices");
    if (!services.Start({QStringLiteral("--files"), folder.path()}))
      throw std::runtime_error("no notice host: " + services.Problem().toStdString());
    WriteFile(QStringLiteral("notice.json"), file);
    WriteFile(QStringLiteral("db/notice/notice"), database);
  }
  ~NoticeHost() {
    unsetenv("TZ");
    tzset();
  }

  void WriteFile(const QString& relative, const QByteArray& bytes) const {
    const QString path = folder.filePath(relative);
    if (bytes.isEmpty()) {
      QFile::remove(path);
      return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
      throw std::runtime_error("cannot write " + path.toStdString());
  }

  // The game's notice addresses: the database on this host, or on a port where nothing listens.
  driver::Driver::Options Point(driver::Driver::Options options, bool databaseAnswers = true) const {
    options.configuration.noticeFileAddress = services.Url(QStringLiteral("/files/notice.json"));
    options.configuration.documentDatabaseBase =
        databaseAnswers ? services.Url(QStringLiteral("/files/db")) : QStringLiteral("http://127.0.0.1:1/");
    return options;
  }

  // A notice document of typed fields, e.g. Field("title", "stringValue", "News").
  static QByteArray Document(const QStringList& fields) {
    return (QStringLiteral(R"({"fields": {)") + fields.join(QStringLiteral(", ")) + QStringLiteral("}}")).toUtf8();
  }
  static QString Field(const char* name, const char* type, const QString& value) {
    return QStringLiteral(R"("%1": {"%2": "%3"})").arg(QLatin1String(name), QLatin1String(type), value);
  }
  // A multiplier open from a day ago to a day ahead of the real time, which the test's clock tells.
  static QStringList Event(const char* prefix, const char* ratioName, int ratio) {
    return {Field(ratioName, "integerValue", QString::number(ratio)),
            Field(QByteArray(prefix).append("Begin").constData(), "timestampValue", Stamp(WindowBegin())),
            Field(QByteArray(prefix).append("End").constData(), "timestampValue", Stamp(WindowEnd()))};
  }
  static QDateTime WindowBegin() { return Now().addDays(-1); }
  static QDateTime WindowEnd() { return Now().addDays(1); }
  // The window's ends as the events dialog writes them, on the journey's wall clock.
  static QString Shown(const QDateTime& utc) {
    return utc.toOffsetFromUtc(9 * 3600).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
  }

  QTemporaryDir folder;
  LocalServices services;

 private:
  // Whole minutes, so that the shown ends and the stored ones agree; read once, so that a test
  // that runs across a minute's turn still expects the window its notice was written with.
  static QDateTime Now() {
    static const QDateTime start = [] {
      const QDateTime now = QDateTime::currentDateTimeUtc();
      return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), QTimeZone::utc());
    }();
    return start;
  }
  static QString Stamp(const QDateTime& utc) { return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")); }
};

}  // namespace kelmo::test
