#pragma once

#include <memory>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtNetwork/QHostAddress>

#include "core/util/DateTime.h"
#include "engine/Routine.h"

class QUdpSocket;

namespace platform {

// One NTP question to one host: resolve the name, send the client request from the NTP port (or any
// free port where the game may not bind it), and take the first reply of the asked address. Nothing
// waits on the spot: Qt's socket events fill it on the main thread between frames and game code looks
// at it in its own frame. Dropping the last reference closes the socket.
class NtpExchange {
 public:
  static constexpr quint16 kPreferredLocalPort = 123;

  static std::shared_ptr<NtpExchange> Ask(const QString& host, quint16 port, double timeoutSec);
  ~NtpExchange();
  NtpExchange(const NtpExchange&) = delete;
  NtpExchange& operator=(const NtpExchange&) = delete;

  // Also fails the exchange once its time-out (engine real time) has passed.
  bool IsDone();
  engine::WaitCondition Finished();

  bool Succeeded() const { return done_ && error_.isEmpty(); }
  // UTC; meaningful once Succeeded.
  core::DateTime Time() const { return time_; }
  QString ErrorText() const { return error_; }
  quint16 LocalPort() const { return localPort_; }

 private:
  NtpExchange(QString host, quint16 port);
  void Start(double timeoutSec);
  void SendTo(const QHostAddress& address);
  void ReadReplies();
  void Fail(const QString& error);
  void Close();

  QString host_;
  quint16 port_ = 0;
  QHostAddress peer_;
  quint16 localPort_ = 0;
  int lookupId_ = -1;
  double timeoutSec_ = 0;
  double deadline_ = 0;
  bool done_ = false;
  core::DateTime time_;
  QString error_;
  std::unique_ptr<QUdpSocket> socket_;
  // The context of every connection and lookup: gone with this exchange, so no late event reaches it.
  std::unique_ptr<QObject> guard_;
};

}  // namespace platform
