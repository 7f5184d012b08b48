#pragma once

#include <memory>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "app/config/Configuration.h"

namespace monkey {

// The game's remote peers (time, files, documents, game server) stood in for by a kelmo-services of
// the monkey's own on a free loopback port, as ./play runs one. Ended by its pid with the monkey.
class Services {
 public:
  Services() = default;
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Starts the program found beside this one; false with the reason in `problem`.
  bool Start(QString* problem);
  // Points every address of the configuration at these services.
  void Configure(app::Configuration& configuration) const { ConfigureFor(port_, configuration); }
  // The same for services on `port`, started by another process.
  static void ConfigureFor(int port, app::Configuration& configuration);
  int Port() const { return port_; }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<QProcess> process_;
  int port_ = -1;
};

}  // namespace monkey
