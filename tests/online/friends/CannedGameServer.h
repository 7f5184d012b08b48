#pragma once

#include <map>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

// A game server of a test's own on a loopback port, answering every path with what the test set for
// it: a status and a body, now or later, or no answer at all, or an answer cut off half-way. It runs on the test's
// thread, so it answers while the test steps the game's loop. Every request it read is kept.
class CannedGameServer : public QObject {
  Q_OBJECT

 public:
  enum class Mode { Answer, Stall, Cut, Late };
  struct Reply {
    Mode mode = Mode::Answer;
    int status = 200;
    QByteArray body;
    // Late: the answer comes after this long on the wall clock.
    int lateMs = 0;
  };
  struct Received {
    QByteArray method;
    QByteArray path;
    std::map<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };

  CannedGameServer();
  // The address without a trailing "/".
  QString Base() const;
  // What a path answers; paths not set answer `fallback`.
  void Set(const QByteArray& path, Reply reply) { replies_[path] = std::move(reply); }
  Reply fallback{Mode::Answer, 200, "{}"};
  // Requests read so far, in order; the poll's own requests are left out unless asked for.
  std::vector<Received> Requests(bool withPolls = false) const;

 private:
  void Serve(QTcpSocket* socket);

  QTcpServer server_;
  std::map<QByteArray, Reply> replies_;
  std::vector<Received> received_;
  std::map<QTcpSocket*, QByteArray> pending_;
};
