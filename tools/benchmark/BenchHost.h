#pragma once

// What the benchmarks share: the game's QML types registered once, a game hosting one scene made from
// text, and the main screen's board with the special-features bar, which a benchmark can add to.
#include <memory>
#include <string>
#include <string_view>

#include <QQmlComponent>
#include <QQuickItem>

#include "automation/QmlTypes.h"
#include "board/QmlTypes.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/text/TextQmlTypes.h"
#include "engine/Game.h"
#include "online/QmlTypes.h"
#include "progression/QmlTypes.h"
#include "shell/QmlTypes.h"
#include "shop/QmlTypes.h"
#include "ui/QmlTypes.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;

inline void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  core::RegisterDataQmlTypes();
  online::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  board::RegisterQmlTypes();
  automation::RegisterQmlTypes();
  shop::RegisterQmlTypes();
  progression::RegisterQmlTypes();
  core::Data::AssignSharedDataSetConditional();
}

// The main screen's board with the special-features bar along its lower edge; `properties` and
// `overlay` go into the root item and over the board.
inline std::string BarBoardScene(std::string_view properties = {}, std::string_view overlay = {}) {
  return std::string(R"(
import QtQuick
import Kelmo
Item {
  width: 540; height: 960
  readonly property alias hub: hub
  readonly property alias boardItems: boardItems
  readonly property alias bar: specialFeatures
)") + std::string(properties) +
         R"(
  KelmoCamera { mainCamera: canvas }
  KelmoSpawner {
    id: hub
    spawnRect: boardItems
    kelmoPooler: boardItems.pooler
    mainCamera: canvas
    specialFeatureGroup: specialFeatures.group
  }
  Item {
    id: canvas
    anchors.fill: parent
    Rectangle {
      x: 30; y: 260; width: 480; height: 360; color: Theme.wood
      BoardItems { id: boardItems }
      SpecialFeaturesBar {
        id: specialFeatures
        lootBoxTemplate: Component { LootBoxView {} }
        lootBox2Template: Component { LootBox2View {} }
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
      }
    }
)" + std::string(overlay) +
         R"(
  }
}
)";
}

// A game hosting one QML scene made from text.
class Host {
 public:
  explicit Host(const std::string& scene) {
    RegisterOnce();
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
    QQmlComponent component(&game->Qml());
    component.setData(QByteArray::fromStdString(scene), QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!root) qFatal("%s", qPrintable(component.errorString()));
    root->setParentItem(&game->Stage());
    game->Step(kFrame);
  }
  ~Host() {
    board::KelmoSpawner::Instance = nullptr;
    root.reset();
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  std::unique_ptr<engine::Game> game;
  std::unique_ptr<QQuickItem> root;
};

}  // namespace bench
