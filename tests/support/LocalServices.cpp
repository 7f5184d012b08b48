/*
 * Runs kelmo-services as a child process for tests and reaches it two ways: by files in its data
 * folder and by HTTP posts to its control routes. Start launches it and learns its ports from the
 * line it prints when ready, so the posts need a Start that returned true. The document calls work
 * on the folder directly. Stop ends the process, and both a new Start and the destructor go
 * through it, so one object runs one process at a time.
 */
#include "LocalServices.h"

#include <csignal>
#include <stdexcept>

#include <httplib.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

bool LocalServices::Start(const QStringList& arguments) {
  Stop();
  // Port 0 lets the system pick a free port; the ready line tells which.
  QStringList all{"--port", "0"};
  // A --data from the caller wins and is not passed twice. Otherwise a folder from an earlier
  // start is used again, so its documents outlast a restart.
  const qsizetype named = arguments.indexOf(QStringLiteral("--data"));
  if (named >= 0 && named + 1 < arguments.size()) {
    dataFolder_ = arguments[named + 1];
  } else if (dataFolder_.isEmpty()) {
    ownFolder_ = std::make_unique<QTemporaryDir>();
    if (!ownFolder_->isValid()) {
      problem_ = QStringLiteral("no data folder for kelmo-services");
      return false;
    }
    dataFolder_ = ownFolder_->path();
  }
  if (named < 0) all << QStringLiteral("--data") << dataFolder_;
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(QStringLiteral(KELMO_SERVICES_PATH), all + arguments);
  if (!process_->waitForStarted(5000)) {
    problem_ = process_->errorString();
    return false;
  }
  QByteArray output;
  const QDeadlineTimer deadline(10000);
  // Collects pieces until a whole line is in; a child that exits, or ten seconds without a line,
  // ends the wait too.
  while (!output.contains('\n') && !deadline.hasExpired() && process_->state() == QProcess::Running) {
    process_->waitForReadyRead(100);
    output += process_->readAllStandardOutput();
  }
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("ready port=(\\d+)(?: game=(\\d+))?(?: https=(\\d+))?"))
          .match(QString::fromUtf8(output));
  if (!m.hasMatch()) {
    problem_ = QStringLiteral("kelmo-services did not get ready: ") + QString::fromUtf8(output);
    return false;
  }
  port_ = m.captured(1).toInt();
  // Ports the line leaves out become -1: "ready port=5000 game=5001" gives 5000, 5001 and -1.
  gamePort_ = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
  httpsPort_ = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
  return true;
}

void LocalServices::Stop() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process_->processId()), SIGTERM);
  // Ten seconds to finish after SIGTERM, then SIGKILL, which a process cannot ignore.
  if (!process_->waitForFinished(10000)) {
    ::kill(static_cast<pid_t>(process_->processId()), SIGKILL);
    process_->waitForFinished(2000);
  }
}

LocalServices::~LocalServices() {
  Stop();
}

QString LocalServices::DocumentBase() const {
  return Url(QStringLiteral("/v1beta1/projects/kelmo-local/databases/(default)/documents"));
}

QString LocalServices::DataFolder() const {
  return dataFolder_;
}

void LocalServices::SeedDocument(const QString& collection, const QString& id, const QByteArray& json) const {
  const QString folder = QDir(dataFolder_).filePath(QStringLiteral("documents/") + collection);
  QDir().mkpath(folder);
  // Written beside and renamed, so that a running stand-in never reads half of it.
  const QString file = QDir(folder).filePath(id + QStringLiteral(".json"));
  QFile out(file + QStringLiteral(".seed"));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(json) != json.size())
    throw std::runtime_error("cannot seed " + file.toStdString());
  out.close();
  // QFile::rename does not replace an existing file, so the old one has to go first.
  QFile::remove(file);
  if (!QFile::rename(out.fileName(), file)) throw std::runtime_error("cannot seed " + file.toStdString());
}

QByteArray LocalServices::ReadDocument(const QString& collection, const QString& id) const {
  QFile in(QDir(dataFolder_).filePath(QStringLiteral("documents/%1/%2.json").arg(collection, id)));
  // A document that is missing or cannot be opened reads as empty bytes.
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void LocalServices::Post(const char* path, const QByteArray& json) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  const auto answer = client.Post(path, json.toStdString(), "application/json");
  // No answer at all and any status but 200 both throw, so a test stops at the failed request.
  if (!answer || answer->status != 200)
    throw std::runtime_error(std::string("kelmo-services refused ") + path + ": " +
                             (answer ? answer->body : "no answer"));
}

void LocalServices::SetFault(const QString& route, const QString& mode) const {
  Post("/control/fault", QJsonDocument(QJsonObject{{"route", route}, {"mode", mode}}).toJson(QJsonDocument::Compact));
}

void LocalServices::SeedPlayer(const QString& userId, const QString& nickname, int level) const {
  Post("/control/player",
       QJsonDocument(QJsonObject{{"userId", userId}, {"nickname", nickname}, {"lastKelmoLevel", level}})
           .toJson(QJsonDocument::Compact));
}
