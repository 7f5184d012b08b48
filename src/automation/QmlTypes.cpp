#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "automation/fever/FeverManager.h"
#include "automation/bar/SpecialFeaturesGroup.h"
#include "automation/merger/AutoMerger.h"
#include "automation/merger/FastAutoMerger.h"

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  qmlRegisterType<SpecialFeaturesGroup>("Kelmo", 1, 0, "SpecialFeaturesGroup");
  qmlRegisterType<AutoMerger>("Kelmo", 1, 0, "AutoMerger");
  qmlRegisterType<FastAutoMerger>("Kelmo", 1, 0, "FastAutoMerger");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/bar/SpecialFeaturesBar.qml"), "Kelmo", 1, 0, "SpecialFeaturesBar");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/merger/AutoMergerView.qml"), "Kelmo", 1, 0, "AutoMergerView");
  // legendary items and automatic serving
  // orders on plates and plated rewards
  // fever
  qmlRegisterType<FeverManager>("Kelmo", 1, 0, "FeverManager");
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/automation/fever/FeverLayer.qml")), "Kelmo", 1, 0, "FeverLayer");
  // time away
}

}  // namespace automation
