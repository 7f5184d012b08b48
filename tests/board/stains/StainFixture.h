/*
 * Builds a small QML scene in which the real StainSpawner, Stain and StainDrag run against a test
 * hub and a fever phase set by hand. The scene publishes the hub and the fever through static
 * pointers before the QML objects exist and clears them after those objects are gone, so only one
 * scene may be alive at a time. Nothing moves by itself: a test calls Run to step the loop, or
 * SpawnOne to ask for a stain at once, and reads the outcome through Stains or the spawner.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include "HubFakes.h"
#include "board/QmlTypes.h"
#include "board/achievements/AchievementRecord5.h"
#include "board/features/IFeverManager.h"
#include "board/stain/Stain.h"
#include "board/stain/StainSpawner.h"
#include "engine/Loop.h"
#include "engine/Time.h"

namespace board::test {

// A fever controller whose phase a test sets.
class FakeFever : public QObject, public IFeverManager {
  Q_OBJECT

 public:
  FeverPhase Phase() const override { return phase; }
  // Fillers for the interface; the scene's tests steer the spawner through the phase alone.
  int FeverDurationMsec() const override { return 0; }
  void AbortFever() override {}
  void GatherRiceWithAnimAllOnFever(bool) override {}
  void DisabledUIStateForFever() override {}
  FeverPhase phase = FeverPhase::NoFever;
};

// A board with a stain area, a layer for flying icons and a gem counter, and the main hub published.
// The hub is not stepped itself; the routines it starts (the flights) run on the loop.
class StainScene {
 public:
  explicit StainScene(double intervalMinSec = 3, double intervalMaxSec = 5) {
    engine::Time::Reset();
    // Must come before the component is created, or its import of Kelmo would not resolve.
    RegisterQmlTypes();
    hub.SetAchievementGathered(std::make_shared<AchievementRecord5>(true));
    KelmoSpawner::Instance = &hub;
    shell::FeverStatus::Instance = &fever;
    QQmlComponent component(&qml);
    // The two placeholders take the spawn interval in seconds. The item placedByHand stands in the
    // area from the start so that a test can see it being removed.
    component.setData(QStringLiteral(R"(
      import QtQuick
      import Kelmo
      Item {
        width: 540; height: 700
        Item { objectName: "flying"; anchors.fill: parent }
        Item { objectName: "gemIcon"; x: 480; y: 10; width: 40; height: 40 }
        Item {
          objectName: "area"; x: 30; y: 200; width: 480; height: 360
          Item { objectName: "placedByHand"; width: 96; height: 96 }
          StainSpawner {
            objectName: "spawner"
            spawnIntervalMin: %1
            spawnIntervalMax: %2
            stainPrefab: Component {
              Item {
                width: 96; height: 96
                Stain {
                  stainSpriteList: ["layer0", "layer1", "layer2"]
                  rewardGemPrefab: Component { Item { width: 40; height: 40 } }
                }
                StainDrag {}
              }
            }
          }
        }
      })")
                          .arg(intervalMinSec)
                          .arg(intervalMaxSec)
                          .toUtf8(),
                      QUrl("qrc:/stain-scene.qml"));
    root.reset(component.create());
    if (!root) ADD_FAILURE() << component.errorString().toStdString();
    area = root->findChild<QQuickItem*>("area");
    spawner = root->findChild<StainSpawner*>("spawner");
    // The hub gets its flight layer and gem counter from the scene, so these pointers are valid
    // only while root lives.
    hub.animatedIncrementParent = root->findChild<QQuickItem*>("flying");
    hub.gemImage = root->findChild<QQuickItem*>("gemIcon");
  }
  ~StainScene() {
    // The QML objects go first, then the work they left pending is run while the hub and the fever
    // are still published, and only then are the pointers cleared.
    root.reset();
    loop.FlushPending();
    KelmoSpawner::Instance = nullptr;
    shell::FeverStatus::Instance = nullptr;
  }

  void Run(double seconds, double frameSec = 0.05) {
    // Sums of 0.05 are not exact. The small margin keeps a sum that falls just short of the end
    // from adding a frame, so one second is 20 steps.
    for (double t = 0; t < seconds - 1e-9; t += frameSec)
      loop.Step(frameSec);
  }
  // The stains present, in the order they appeared.
  std::vector<Stain*> Stains() const {
    // A wiped stain can still be a child of the area for a while, so those with no layers left are
    // skipped.
    std::vector<Stain*> stains;
    for (QQuickItem* child : area->childItems())
      if (auto* stain = child->findChild<Stain*>(); stain && stain->RemainStain() > 0) stains.push_back(stain);
    return stains;
  }
  // Goes through the spawner's own conditions. When they refuse, the newest stain already present
  // is returned, and null only if there is none.
  Stain* SpawnOne() {
    spawner->SpawnStainConditional();
    return Stains().empty() ? nullptr : Stains().back();
  }

  // Members are destroyed in reverse order, so the QML engine outlives the objects held by root.
  engine::Loop loop;
  QQmlEngine qml;
  OpenKelmoSpawner hub;
  FakeFever fever;
  std::unique_ptr<QObject> root;
  QQuickItem* area = nullptr;
  StainSpawner* spawner = nullptr;
};

}  // namespace board::test
