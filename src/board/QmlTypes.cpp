#include "board/QmlTypes.h"

#include <QQmlEngine>

#include "board/hub/KelmoSpawner.h"
#include "board/lines/CustomSpawnAtOnceButton.h"
#include "board/lines/GatherButton.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/lines/GatherButtonPowerDownToggle.h"

namespace board {

void RegisterQmlTypes() {
  qmlRegisterType<KelmoSpawner>("Kelmo", 1, 0, "KelmoSpawner");
  qmlRegisterType<GatherButton>("Kelmo", 1, 0, "GatherButton");
  qmlRegisterType<GatherButtonGroup>("Kelmo", 1, 0, "GatherButtonGroup");
  qmlRegisterType<GatherButtonPowerDownToggle>("Kelmo", 1, 0, "GatherButtonPowerDownToggle");
  qmlRegisterType<CustomSpawnAtOnceButton>("Kelmo", 1, 0, "CustomSpawnAtOnceButton");
  qmlRegisterType(QUrl("qrc:/kelmo/board/gather/GatherButtons.qml"), "Kelmo", 1, 0, "GatherButtons");
}

}  // namespace board
