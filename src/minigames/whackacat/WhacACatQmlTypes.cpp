#include <QQmlEngine>

namespace minigames {

// Registers whack-a-cat: the game window, its holes and cats and the stage popup.
void RegisterWhacACatTypes() {}

}  // namespace minigames
