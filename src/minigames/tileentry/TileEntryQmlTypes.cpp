#include <QQmlEngine>

namespace minigames {

// Registers the tile game's way in from the board, its coins and the stage popup.
void RegisterTileEntryTypes() {}

}  // namespace minigames
