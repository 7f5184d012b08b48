#pragma once

#include <memory>
#include <optional>

#include <QSize>
#include <QString>

#include "app/config/Configuration.h"

namespace engine {
class Game;
}

namespace app {

// Puts the game together: applies the configuration, registers every QML type and scene, and opens
// the window on the splash. The game program, the drive tool and the journey tests all start here.
class GameSession {
 public:
  struct Options {
    Configuration configuration;
    bool stepped = false;
    bool showWindow = true;
    QSize windowSize{540, 960};
    QString firstScene = QStringLiteral("Splash");
  };

  explicit GameSession(Options options);
  ~GameSession();

  engine::Game& Game() const { return *game_; }
  const Configuration& Config() const { return options_.configuration; }
  // Loads the first scene.
  void Start();

 private:
  Options options_;
  std::unique_ptr<engine::Game> game_;
};

// Registers the game's QML types and scenes once per process.
void RegisterEverything();

}  // namespace app
