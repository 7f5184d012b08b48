#include <QQmlEngine>

namespace minigames {

// Registers the ball-chain board.
void RegisterBallBoardTypes() {}

}  // namespace minigames
