#pragma once

#include <memory>

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

// A kelmo-services of a test's own on a free loopback port, ended by its pid when the test ends.
class LocalServices {
 public:
  // `arguments` come after "--port 0"; false when it did not start (the reason in Problem()).
  bool Start(const QStringList& arguments);
  ~LocalServices();

  int Port() const { return port_; }
  int HttpsPort() const { return httpsPort_; }
  QString Problem() const { return problem_; }
  QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }

 private:
  std::unique_ptr<QProcess> process_;
  int port_ = -1;
  int httpsPort_ = -1;
  QString problem_;
};
