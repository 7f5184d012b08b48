#pragma once

#include <memory>

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// A kelmo-services of a test's own on a free loopback port, ended by its pid when the test ends. It keeps
// its documents, players and files in a data folder of its own (DataFolder()) unless the arguments name
// one with "--data"; the test seeds and reads that folder as an operator would (docs/services.md).
class LocalServices {
 public:
  // `arguments` come after "--port 0" (and "--data <folder>"); false when it did not start (the reason
  // in Problem()). Starting again after Stop() keeps the data folder: a restart of the stand-in.
  bool Start(const QStringList& arguments);
  // Ends the process by its pid and waits for it.
  void Stop();
  ~LocalServices();

  int Port() const { return port_; }
  // The second port of "--game-port 0", or -1.
  int GamePort() const { return gamePort_; }
  int HttpsPort() const { return httpsPort_; }
  QString Problem() const { return problem_; }
  QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
  // The document database's root, as the game's setting documentDatabaseBase takes it.
  QString DocumentBase() const;

  QString DataFolder() const;
  // Writes documents/<collection>/<id>.json; `json` is the whole document, {"fields": {...}}. Read at
  // the next request, so a running stand-in answers it at once.
  void SeedDocument(const QString& collection, const QString& id, const QByteArray& json) const;
  // The stored document as written to the folder, or empty when there is none.
  QByteArray ReadDocument(const QString& collection, const QString& id) const;
  // Sets a fault of a running stand-in, e.g. SetFault("db:notice", "stall"); "ok" lifts it.
  void SetFault(const QString& route, const QString& mode) const;
  // Adds a game-server player with the nickname and level its friends see; the stand-in must run.
  void SeedPlayer(const QString& userId, const QString& nickname, int level) const;

 private:
  void Post(const char* path, const QByteArray& json) const;

  std::unique_ptr<QProcess> process_;
  std::unique_ptr<QTemporaryDir> ownFolder_;
  QString dataFolder_;
  int port_ = -1;
  int gamePort_ = -1;
  int httpsPort_ = -1;
  QString problem_;
};
