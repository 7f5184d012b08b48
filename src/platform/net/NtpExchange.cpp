/*
 * Takes one NTP question through name lookup, sending and reply, each step started by the event
 * that ends the one before. Success sets the time and Fail sets an error; both mark the exchange
 * done and close the socket, and nothing changes the outcome after that. The time-out takes effect
 * only when IsDone is polled.
 */
#include "platform/net/NtpExchange.h"

#include <QtNetwork/QHostInfo>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

#include "engine/Time.h"
#include "platform/net/NtpPacket.h"

namespace platform {

std::shared_ptr<NtpExchange> NtpExchange::Ask(const QString& host, quint16 port, double timeoutSec) {
  std::shared_ptr<NtpExchange> exchange(new NtpExchange(host, port));
  exchange->Start(timeoutSec);
  return exchange;
}

NtpExchange::NtpExchange(QString host, quint16 port)
    : host_(std::move(host)), port_(port), guard_(std::make_unique<QObject>()) {}

NtpExchange::~NtpExchange() {
  // Cuts off the lookup callback and the socket signals before the members they use go away.
  guard_.reset();
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  Close();
}

void NtpExchange::Start(double timeoutSec) {
  timeoutSec_ = timeoutSec;
  // One deadline covers lookup and reply together. Unlike in HttpExchange, zero does not mean
  // unlimited: the first poll would fail the exchange.
  deadline_ = engine::Time::realtimeSinceStartup + timeoutSec;
  lookupId_ = QHostInfo::lookupHost(host_, guard_.get(), [this](const QHostInfo& info) {
    lookupId_ = -1;
    // A time-out does not cancel the lookup, so its answer can come after the end and must not
    // open a socket.
    if (done_) return;
    if (info.error() != QHostInfo::NoError) {
      Fail(QStringLiteral("Host '%1' not found: %2").arg(host_, info.errorString()));
      return;
    }
    // The socket is bound to IPv4, so other addresses are passed over; only the first IPv4 one is
    // tried.
    for (const QHostAddress& address : info.addresses()) {
      if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        SendTo(address);
        return;
      }
    }
    Fail(QStringLiteral("Host '%1' has no IPv4 address").arg(host_));
  });
}

void NtpExchange::SendTo(const QHostAddress& address) {
  peer_ = address;
  socket_ = std::make_unique<QUdpSocket>();
  // DontShareAddress keeps another socket from binding the same port and receiving the reply.
  if (!socket_->bind(QHostAddress::AnyIPv4, kPreferredLocalPort, QAbstractSocket::DontShareAddress) &&
      !socket_->bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress)) {
    Fail(QStringLiteral("No local UDP port: %1").arg(socket_->errorString()));
    return;
  }
  localPort_ = socket_->localPort();
  QObject::connect(socket_.get(), &QUdpSocket::readyRead, guard_.get(), [this] { ReadReplies(); });
  const QByteArray request = NtpPacket::ClientRequest();
  if (socket_->writeDatagram(request, peer_, port_) != request.size()) {
    Fail(QStringLiteral("Sending to %1 failed: %2").arg(peer_.toString(), socket_->errorString()));
  }
}

void NtpExchange::ReadReplies() {
  // Close empties socket_, so both conditions are checked again before the next datagram is
  // touched.
  while (!done_ && socket_ && socket_->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket_->receiveDatagram();
    // Only the asked server's answer counts; anything else on the port is ignored.
    if (datagram.senderAddress().toIPv4Address() != peer_.toIPv4Address() || datagram.senderPort() != port_) continue;
    const auto time = NtpPacket::ReadTransmitTime(datagram.data());
    // A malformed packet from the asked server ends the exchange; no better one is awaited.
    if (const std::string* problem = std::get_if<std::string>(&time)) {
      Fail(QString::fromStdString(*problem));
      return;
    }
    time_ = std::get<core::DateTime>(time);
    done_ = true;
    Close();
  }
}

void NtpExchange::Fail(const QString& error) {
  if (done_) return;
  done_ = true;
  error_ = error;
  Close();
}

void NtpExchange::Close() {
  // There is no socket yet when the lookup fails or times out.
  if (!socket_) return;
  QObject::disconnect(socket_.get(), nullptr, guard_.get(), nullptr);
  socket_->close();
  // Closing may happen inside the socket's own signal; it goes at the next event turn.
  socket_.release()->deleteLater();
}

bool NtpExchange::IsDone() {
  if (!done_ && engine::Time::realtimeSinceStartup >= deadline_) {
    // A time-out of 1.5 seconds is reported as 1500 ms.
    Fail(QStringLiteral("No NTP reply from %1 within %2 ms").arg(host_).arg(qRound(timeoutSec_ * 1000)));
  }
  return done_;
}

// Holds a bare pointer, so the caller must keep the exchange alive while waiting.
engine::WaitCondition NtpExchange::Finished() {
  return engine::Until([this] { return IsDone(); });
}

}  // namespace platform
