/*
 * Loads a QML scene that declares the facade, its back-ends and the other platform types, then
 * steps the loop and checks that the facade published the desktop back-end wired to it by id.
 */
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

#include "core/storage/StorageFixture.h"
#include "engine/Loop.h"
#include "platform/QmlTypes.h"
#include "platform/backend/Platform.h"

namespace {

using QmlWiringTest = StorageFixture;

TEST_F(QmlWiringTest, ASceneDeclaresTheFacadeAndWiresItsBackEnds) {
  // The types must be registered before the component is compiled, or the Kelmo import would not
  // resolve.
  platform::RegisterQmlTypes();
  engine::Loop loop;
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData(R"(
    import QtQuick
    import Kelmo
    Item {
      PlatformInterface { id: table }
      PlatformEditor { id: editor; objectName: "editor" }
      PlatformDesktop { id: desktop; objectName: "desktop" }
      PlatformAndroid { id: android }
      PlatformIos { id: ios }
      PlatformSwitch { id: switchBackend }
      Platform {
        platformEditor: editor; platformDesktop: desktop; platformAndroid: android
        platformIos: ios; platformSwitch: switchBackend; platformInterface: table
      }
      KelmoInputSystem {}
      Vibration { vibrateOnFeverPrologue: true }
      TopNotchOffsetGroup { notchMargin: -44 }
      BottomNotchOffsetGroup { isBottomPivot: true }
      SwitchFileSystem {}
      SwitchInput {}
    })",
                    QUrl("qrc:/wiring.qml"));
  std::unique_ptr<QObject> scene(component.create());
  // A wrong type or property name leaves the scene null, and errorString says which.
  ASSERT_TRUE(scene) << component.errorString().toStdString();
  loop.Step(1.0 / 60);
  // The interface pointer is cast across to QObject to read the objectName given in the scene.
  auto* chosen = dynamic_cast<QObject*>(platform::Platform::Instance());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->objectName(), "desktop");
}

}  // namespace
