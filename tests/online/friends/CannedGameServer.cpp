/*
 * Puts HTTP requests together from whatever pieces a socket delivers, records each complete one
 * and writes the reply set for its path. Bytes go from readyRead through Serve into a buffer per
 * socket, then into the list of received requests. All of it runs from Qt signals, so nothing is
 * answered until events are processed.
 */
#include "CannedGameServer.h"

#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

CannedGameServer::CannedGameServer() {
  // Port 0 lets the system pick a free port; Base() reads the chosen one back.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        pending_.erase(socket);
        // Deleted later because the socket is still emitting the signal that runs this handler.
        socket->deleteLater();
      });
    }
  });
}

QString CannedGameServer::Base() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

std::vector<CannedGameServer::Received> CannedGameServer::Requests(bool withPolls) const {
  std::vector<Received> out;
  for (const Received& r : received_)
    if (withPolls || r.path != "/pushMessages/poll") out.push_back(r);
  return out;
}

void CannedGameServer::Serve(QTcpSocket* socket) {
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  for (;;) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    Received request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon < 0) continue;
      const QByteArray name = lines[i].left(colon).trimmed().toLower();
      request.headers[name] = lines[i].mid(colon + 1).trimmed();
      if (name == "content-length") length = request.headers[name].toLongLong();
    }
    // Nothing has been consumed yet, so the next readyRead parses the same head again. With the
    // head ending at 60 and a length of 10, 74 bytes are needed: the 4 are the blank line.
    if (buffer.size() < headerEnd + 4 + length) return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);
    received_.push_back(request);

    const auto found = replies_.find(request.path);
    const Reply reply = found != replies_.end() ? found->second : fallback;
    if (reply.mode == Mode::Stall) continue;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Canned\r\nContent-Type: application/json\r\n";
    // A body of 2 bytes promises 6 and sends 1. The extra 2 keep the promise unmet even for an
    // empty body.
    if (reply.mode == Mode::Cut) {
      // Promises twice the body, sends half of it and hangs up.
      socket->write(head + "Content-Length: " + QByteArray::number(reply.body.size() * 2 + 2) + "\r\n\r\n" +
                    reply.body.left(reply.body.size() / 2));
      socket->flush();
      socket->disconnectFromHost();
      // The disconnected handler erases this socket's buffer, possibly during the call above, so
      // the loop must not touch it again.
      return;
    }
    const QByteArray answer =
        head + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
    if (reply.mode == Mode::Late) {
      // With the socket as context, the timer is dropped if the socket is deleted first.
      QTimer::singleShot(reply.lateMs, socket, [socket, answer] { socket->write(answer); });
    } else {
      socket->write(answer);
    }
  }
}
