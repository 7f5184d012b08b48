/*
 * Runs a kelmo-services process on a temporary data folder and points a game configuration at it.
 * Start fills the folder, launches the program and learns its port from the first line it prints;
 * ConfigureFor builds the addresses from that port. The port stays -1 until Start succeeds, so
 * Configure has to come after it.
 */
#include "monkey/Services.h"

#include <csignal>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace monkey {

// Asks the process to end, and kills it after ten seconds. The waits matter for the folder too: it
// is removed after this body, when the process should no longer be using it.
Services::~Services() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process_->processId()), SIGTERM);
  if (!process_->waitForFinished(10'000)) {
    ::kill(static_cast<pid_t>(process_->processId()), SIGKILL);
    process_->waitForFinished(2'000);
  }
}

// Each failure writes its reason through `problem`, which must not be null.
bool Services::Start(QString* problem) {
  folder_ = std::make_unique<QTemporaryDir>();
  if (!folder_->isValid()) {
    *problem = QStringLiteral("no folder for kelmo-services");
    return false;
  }
  // Seeded as ./play seeds its own: the built tables as the newest download and the welcome notice,
  // without events, as the static file and as the database's notice documents.
  const QDir data(folder_->path());
  const QString tables =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/kelmo/data/Kelmo-MsgPack.bytes"));
  const QString version = QStringLiteral(KELMO_VERSION);
  const QString notice = QStringLiteral(KELMO_NOTICE_FILE);
  // The chain stops at the first failure. Folders come before files because QFile::copy does not
  // create missing ones.
  const bool seeded = data.mkpath(QStringLiteral("files/") + version) &&
                      data.mkpath(QStringLiteral("documents/notice")) &&
                      data.mkpath(QStringLiteral("documents/noticeDev")) &&
                      QFile::copy(tables, data.filePath(QStringLiteral("files/%1/Kelmo.bytes").arg(version))) &&
                      QFile::copy(notice, data.filePath(QStringLiteral("files/notice.json"))) &&
                      QFile::copy(notice, data.filePath(QStringLiteral("documents/notice/notice.json"))) &&
                      QFile::copy(notice, data.filePath(QStringLiteral("documents/noticeDev/notice.json")));
  if (!seeded) {
    *problem = QStringLiteral("cannot seed the services' folder from %1 and %2").arg(tables, notice);
    return false;
  }
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelmo-services"));
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Port 0 leaves the choice to the program, which reports the port it took.
  process_->start(program, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), folder_->path()});
  if (!process_->waitForStarted(5'000)) {
    *problem = QStringLiteral("cannot start %1: %2").arg(program, process_->errorString());
    return false;
  }
  QByteArray output;
  const QDeadlineTimer deadline(15'000);
  // Reads until a whole line is there, so the port's digits cannot be cut short. An early exit of
  // the process ends the wait before the 15 seconds are over.
  while (!output.contains('\n') && !deadline.hasExpired() && process_->state() == QProcess::Running) {
    process_->waitForReadyRead(100);
    output += process_->readAllStandardOutput();
  }
  // A line "ready port=43121" yields 43121.
  const auto ready = QRegularExpression(QStringLiteral("ready port=(\\d+)")).match(QString::fromUtf8(output));
  if (!ready.hasMatch()) {
    *problem = QStringLiteral("kelmo-services did not get ready: %1").arg(QString::fromUtf8(output));
    return false;
  }
  port_ = ready.captured(1).toInt();
  return true;
}

void Services::ConfigureFor(int port, app::Configuration& configuration) {
  const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
  configuration.ntpHosts = {QStringLiteral("127.0.0.1")};
  // NTP travels over UDP, so it can share its port number with the HTTP addresses, which use TCP.
  configuration.ntpPort = port;
  configuration.timeWebAddresses = {base + "/time/4", base + "/time/5", base + "/time/6"};
  configuration.fileHostBase = base + "/files";
  configuration.documentDatabaseBase = base + "/v1beta1/projects/kelmo-local/databases/(default)/documents";
  configuration.gameServerBase = base;
  configuration.noticeFileAddress = base + "/files/notice.json";
}

}  // namespace monkey
