#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "automation/fever/FeverManager.h"

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  // legendary items and automatic serving
  // orders on plates and plated rewards
  // fever
  qmlRegisterType<FeverManager>("Kelmo", 1, 0, "FeverManager");
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/automation/fever/FeverLayer.qml")), "Kelmo", 1, 0, "FeverLayer");
  // time away
}

}  // namespace automation
