/*
 * Binds a UDP socket to any free IPv4 port, counts what arrives through readyRead and meanwhile
 * runs a routine that sends a name at a fixed interval. If binding fails, neither part starts.
 */
#include "platform/net/KelmoUdpClient.h"

#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

#include "engine/Log.h"

namespace platform {

void KelmoUdpClient::Start() {
  socket_ = new QUdpSocket(this);
  if (!socket_->bind(QHostAddress::AnyIPv4, 0)) {
    engine::Log::Warning(QStringLiteral("KelmoUdpClient: no local UDP port: ") + socket_->errorString());
    return;
  }
  connect(socket_, &QUdpSocket::readyRead, this, [this] {
    // One readyRead may stand for several datagrams, and unread ones hold back the next signal, so
    // the queue is emptied each time.
    while (socket_->hasPendingDatagrams()) {
      // The text is read and dropped: the exchange only has to keep going.
      (void)QString::fromUtf8(socket_->receiveDatagram().data());
      ++received_;
    }
  });
  StartRoutine(SendPeriodically());
}

engine::Routine KelmoUdpClient::SendPeriodically() {
  const QHostAddress address(testAddress);
  for (;;) {
    // Asked anew each round, so a sign-in shows in the next datagram.
    QString name = LocalUserName ? LocalUserName() : QString();
    if (name.isEmpty()) name = QString::fromLatin1(kUnnamed);
    socket_->writeDatagram(name.toUtf8(), address, static_cast<quint16>(testPort));
    co_await engine::RealSeconds(kSendIntervalSec);
  }
}

}  // namespace platform
