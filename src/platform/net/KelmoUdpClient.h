#pragma once

#include <functional>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "engine/Component.h"

class QUdpSocket;

namespace platform {

// Developer harness: keeps a UDP exchange with a test address going, sending the signed-in player's
// name every second and reading (and dropping) whatever comes back.
class KelmoUdpClient : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString testAddress MEMBER testAddress)
  Q_PROPERTY(int testPort MEMBER testPort)

 public:
  using engine::Component::Component;

  static constexpr const char* kUnnamed = "<UNNAMED>";
  static constexpr double kSendIntervalSec = 1.0;

  // An IPv4 literal; this machine unless the scene says otherwise.
  QString testAddress = QStringLiteral("127.0.0.1");
  int testPort = 12344;

  // The signed-in player's name from the games services; unset or empty means no one is signed in.
  static inline std::function<QString()> LocalUserName;

  int DatagramsReceived() const { return received_; }

 protected:
  void Start() override;

 private:
  engine::Routine SendPeriodically();

  QPointer<QUdpSocket> socket_;
  int received_ = 0;
};

}  // namespace platform
