#include "board/QmlTypes.h"

#include <QQmlEngine>

#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButton.h"
#include "board/lines/GatherButtonGroup.h"

namespace board {

void RegisterQmlTypes() {
  qmlRegisterType<KelmoSpawner>("Kelmo", 1, 0, "KelmoSpawner");
  qmlRegisterType<GatherButton>("Kelmo", 1, 0, "GatherButton");
  qmlRegisterType<GatherButtonGroup>("Kelmo", 1, 0, "GatherButtonGroup");
  qmlRegisterType(QUrl("qrc:/kelmo/gather/GatherButtons.qml"), "Kelmo", 1, 0, "GatherButtons");
}

}  // namespace board
