#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "automation/legends/AutoCancelOrderKelmo.h"
#include "automation/legends/AutoCleaningKelmo.h"
#include "automation/legends/AutoFeverStopKelmo.h"
#include "automation/legends/AutoFeverTouchKelmo2.h"
#include "automation/legends/AutoLootBox2OpeningKelmo.h"
#include "automation/legends/AutoPlacementKelmo.h"
#include "automation/legends/AutoSpawningKelmo.h"
#include "automation/legends/FeverFastStartKelmo.h"
#include "automation/legends/LegendTemplates.h"
#include "automation/serving/AutoServingKelmo.h"
#include "automation/serving/AutoServingLevelGroup.h"

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  // legendary items and automatic serving
  qmlRegisterType<AutoCleaningKelmo>("Kelmo", 1, 0, "AutoCleaningKelmo");
  qmlRegisterType<AutoSpawningKelmo>("Kelmo", 1, 0, "AutoSpawningKelmo");
  qmlRegisterType<AutoServingKelmo>("Kelmo", 1, 0, "AutoServingKelmo");
  qmlRegisterType<AutoLootBox2OpeningKelmo>("Kelmo", 1, 0, "AutoLootBox2OpeningKelmo");
  qmlRegisterType<AutoFeverStopKelmo>("Kelmo", 1, 0, "AutoFeverStopKelmo");
  qmlRegisterType<AutoFeverTouchKelmo>("Kelmo", 1, 0, "AutoFeverTouchKelmo");
  qmlRegisterType<AutoCancelOrderKelmo>("Kelmo", 1, 0, "AutoCancelOrderKelmo");
  qmlRegisterType<AutoPlacementKelmo>("Kelmo", 1, 0, "AutoPlacementKelmo");
  qmlRegisterType<AutoFeverTouchKelmo2>("Kelmo", 1, 0, "AutoFeverTouchKelmo2");
  qmlRegisterType<FeverFastStartKelmo>("Kelmo", 1, 0, "FeverFastStartKelmo");
  qmlRegisterType<AutoServingLevelGroup>("Kelmo", 1, 0, "AutoServingLevelGroup");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/legends/LegendKelmoItem.qml"), "Kelmo", 1, 0, "LegendKelmoItem");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/serving/AutoServingLevelGroupView.qml"), "Kelmo", 1, 0,
                  "AutoServingLevelGroupView");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/serving/AutoServingRangeButton.qml"), "Kelmo", 1, 0,
                  "AutoServingRangeButton");
  RegisterLegendTemplates();
  // orders on plates and plated rewards
  // fever
  // time away
}

}  // namespace automation
