#include <QQmlEngine>

namespace minigames {

// Registers the tile-game scene: its controller, tiles, ring, link line and hub.
void RegisterTileGameTypes() {}

}  // namespace minigames
