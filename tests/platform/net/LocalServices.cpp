/*
 * Starts the services process, learns its ports from the ready line it prints, and ends it with
 * the object. Both ports stay -1 until Start succeeds, so Url() is of use only after that.
 */
#include "LocalServices.h"

#include <csignal>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QRegularExpression>

bool LocalServices::Start(const QStringList& arguments) {
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(QStringLiteral(KELMO_SERVICES_PATH), QStringList{"--port", "0"} + arguments);
  if (!process_->waitForStarted(5000)) {
    problem_ = process_->errorString();
    return false;
  }
  QByteArray output;
  const QDeadlineTimer deadline(10000);
  // Short waits let the loop notice a process that quits early instead of sitting out the ten
  // seconds.
  while (!output.contains('\n') && !deadline.hasExpired() && process_->state() == QProcess::Running) {
    process_->waitForReadyRead(100);
    output += process_->readAllStandardOutput();
  }
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("ready port=(\\d+)(?: https=(\\d+))?")).match(QString::fromUtf8(output));
  if (!m.hasMatch()) {
    problem_ = QStringLiteral("kelmo-services did not get ready: ") + QString::fromUtf8(output);
    return false;
  }
  // "ready port=4100 https=4101" sets both ports; without the https part httpsPort_ stays -1.
  port_ = m.captured(1).toInt();
  if (!m.captured(2).isEmpty()) httpsPort_ = m.captured(2).toInt();
  return true;
}

LocalServices::~LocalServices() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process_->processId()), SIGTERM);
  // The process gets ten seconds to end by itself before it is killed.
  if (!process_->waitForFinished(10000)) {
    ::kill(static_cast<pid_t>(process_->processId()), SIGKILL);
    process_->waitForFinished(2000);
  }
}
