/*
 * Makes the tile game's C++ classes and QML views available under the Kelmo 1.0 import. The
 * registration has to run before the engine loads a document that uses these names.
 */
#include <QQmlEngine>
#include <QUrl>

#include "minigames/tilegame/Mahjong.h"
#include "minigames/tilegame/MahjongBlock.h"
#include "minigames/tilegame/MahjongKelmoSpawner.h"
#include "minigames/tilegame/MahjongLinkLine.h"
#include "minigames/tilegame/MahjongSelectionImage.h"

namespace minigames {

// Registers the tile-game scene: its controller, tiles, ring, link line and hub.
void RegisterTileGameTypes() {
  qmlRegisterType<Mahjong>("Kelmo", 1, 0, "Mahjong");
  qmlRegisterType<MahjongBlock>("Kelmo", 1, 0, "MahjongBlock");
  qmlRegisterType<MahjongSelectionImage>("Kelmo", 1, 0, "MahjongSelectionImage");
  qmlRegisterType<MahjongLinkLine>("Kelmo", 1, 0, "MahjongLinkLine");
  qmlRegisterType<MahjongKelmoSpawner>("Kelmo", 1, 0, "MahjongKelmoSpawner");
  // These views are QML files in the application's resources, registered by URL. Registering does
  // not load them, so a wrong path shows up only once the type is used.
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/tilegame/MahjongTileView.qml"), "Kelmo", 1, 0, "MahjongTileView");
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/tilegame/MahjongRingView.qml"), "Kelmo", 1, 0, "MahjongRingView");
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/tilegame/MahjongLinkLineView.qml"), "Kelmo", 1, 0, "MahjongLinkLineView");
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/tilegame/MahjongPuffView.qml"), "Kelmo", 1, 0, "MahjongPuffView");
}

}  // namespace minigames
