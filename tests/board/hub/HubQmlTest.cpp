// The hub as the board scene declares it: its wiring and the texts the counter binds to.
#include <memory>

#include <gtest/gtest.h>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include "HubFakes.h"
#include "board/QmlTypes.h"
#include "engine/Loop.h"
#include "shell/behaviours/BehaviourTypes.h"

namespace board {
namespace {

TEST(HubQml, ASceneDeclaresTheHubAndWiresItsParts) {
  // Both registrations must come before setData, which compiles the text and needs the types of
  // the Kelmo import to be known.
  RegisterQmlTypes();
  shell::RegisterBehaviourTypes();
  engine::Loop loop;
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData(R"(
    import QtQuick
    import Kelmo
    Item {
      property alias counter: counter
      Item { id: spawnRect; objectName: "spawnRect" }
      Item { id: flyingIcons }
      ScaleToOne { id: capacityPop }
      OutlineBlinker { id: capacityBlink }
      KelmoSpawner {
        id: hub
        objectName: "hub"
        spawnRect: spawnRect
        animatedIncrementParent: flyingIcons
        spawnCapacityScaler: capacityPop
        maxSpawnCountBlinker: capacityBlink
        disableUpdateTalk: true
      }
      Text { id: counter; text: hub.spawnCountText }
    })",
                    QUrl("qrc:/hub.qml"));
  // The caller owns what create returns. Being declared after the engine, the scene is destroyed
  // before it.
  std::unique_ptr<QObject> scene(component.create());
  // A failed compile or creation gives null, and the component's error string then tells why.
  ASSERT_TRUE(scene) << component.errorString().toStdString();
  // Found by objectName, since QML ids cannot be looked up from C++.
  auto* hub = scene->findChild<KelmoSpawner*>("hub");
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->SpawnRect()->objectName(), "spawnRect");
  EXPECT_TRUE(hub->DisableUpdateTalk());
  EXPECT_TRUE(hub->SpawnCapacityScaler());

  hub->SetSpawnCount(2);
  EXPECT_EQ(hub->SpawnCapacityScaler()->Scale(), 2.0);
  // Nothing sets this text directly: the binding to spawnCountText follows the new count by
  // itself. The 3 is the capacity a new hub starts with.
  EXPECT_EQ(scene->property("counter").value<QObject*>()->property("text").toString(), "2/3");
}

}  // namespace
}  // namespace board
