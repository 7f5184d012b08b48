/*
 * Loads an inline QML scene with a flying layer, two counter icons, a board and two pools, and
 * gives tests plain pointers into it. The constructor publishes the hub and the puff pool through
 * their static Instance pointers, so code that looks them up globally finds this scene. Time moves
 * through Run, which steps the loop in fixed frames. The destructor clears the Instance pointers
 * again, so two scenes must not be alive at once.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include "HubFakes.h"
#include "board/QmlTypes.h"
#include "board/effects/GatherRicePooler.h"
#include "board/effects/PuffPool.h"
#include "engine/Loop.h"
#include "engine/Time.h"

namespace board::test {

// The counters, a board, a puff pool (with one puff left in it by hand) and a rice-text pool, with
// the main hub published. The hub is not stepped itself; the flights it starts run on the loop.
class EffectsScene {
 public:
  EffectsScene() {
    engine::Time::Reset();
    RegisterQmlTypes();
    KelmoSpawner::Instance = &hub;
    QQmlComponent component(&qml);
    component.setData(R"(
      import QtQuick
      import Kelmo
      Item {
        width: 540; height: 700
        Item { objectName: "flying"; anchors.fill: parent }
        Item { objectName: "riceIcon"; x: 20; y: 10; width: 40; height: 40 }
        Item { objectName: "gemIcon"; x: 480; y: 10; width: 40; height: 40 }
        Item { objectName: "board"; x: 30; y: 200; width: 480; height: 360 }
        Item {
          objectName: "puffs"
          PoofPooler {
            objectName: "poofPooler"
            poofPrefab: Component { Item { width: 96; height: 96; Poof { objectName: "poof" } } }
          }
          Item { objectName: "leftover"; width: 96; height: 96 }
        }
        Item {
          objectName: "riceTexts"
          GatherRicePooler {
            objectName: "ricePooler"
            gatherRicePrefab: Component { Item { width: 100; height: 30; GatherRiceAnim {} } }
          }
        }
      })",
                      QUrl("qrc:/effects-scene.qml"));
    root.reset(component.create());
    if (!root) ADD_FAILURE() << component.errorString().toStdString();
    flying = Find("flying");
    board = Find("board");
    puffs = Find("puffs");
    poofPooler = root->findChild<PoofPooler*>("poofPooler");
    ricePooler = root->findChild<GatherRicePooler*>("ricePooler");
    PoofPooler::Instance = poofPooler;
    hub.animatedIncrementParent = flying;
    hub.riceImage = Find("riceIcon");
    hub.gemImage = Find("gemIcon");
  }
  ~EffectsScene() {
    // The items go while the hub is still published, and what is pending on the loop is flushed
    // before the Instance pointers are cleared.
    root.reset();
    loop.FlushPending();
    KelmoSpawner::Instance = nullptr;
    PoofPooler::Instance = nullptr;
  }

  QQuickItem* Find(const char* name) const { return root->findChild<QQuickItem*>(name); }
  void Run(double seconds, double frameSec = 1.0 / 60) {
    // The small margin stops rounding in the sum from adding a frame: Run(0.05) steps three times,
    // not four.
    for (double t = 0; t < seconds - 1e-9; t += frameSec)
      loop.Step(frameSec);
  }
  // A plain icon under the flying layer, centred on a scene point.
  QQuickItem* MakeIcon(QPointF at) {
    auto* icon = new QQuickItem(flying);
    icon->setSize(QSizeF(40, 40));
    // Items are placed by their top-left corner, so half the size comes off: centre (270, 600)
    // gives corner (250, 580).
    icon->setPosition(at - QPointF(20, 20));
    return icon;
  }

  engine::Loop loop;
  QQmlEngine qml;
  OpenKelmoSpawner hub;
  std::unique_ptr<QObject> root;
  QQuickItem* flying = nullptr;
  QQuickItem* board = nullptr;
  QQuickItem* puffs = nullptr;
  PoofPooler* poofPooler = nullptr;
  GatherRicePooler* ricePooler = nullptr;
};

}  // namespace board::test
