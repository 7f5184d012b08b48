/*
 * Makes the automation classes and QML documents known to the QML engine as types of module
 * "Kelmo" 1.0. Two forms are used: a template call for a C++ class that QML creates, and a URL
 * call for a type written as a QML document in the resources. Both kinds share one set of names,
 * so a class and the document that shows it need different ones. The function has to run before
 * the engine loads a document that uses these types, or their names will not resolve.
 */
#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "automation/away/BackgroundTimeCompensator.h"
#include "automation/bar/SpecialFeaturesGroup.h"
#include "automation/fever/FeverManager.h"
#include "automation/legends/AutoCancelOrderKelmo.h"
#include "automation/legends/AutoCleaningKelmo.h"
#include "automation/legends/AutoFeverStopKelmo.h"
#include "automation/legends/AutoFeverTouchKelmo2.h"
#include "automation/legends/AutoLootBox2OpeningKelmo.h"
#include "automation/legends/AutoPlacementKelmo.h"
#include "automation/legends/AutoSpawningKelmo.h"
#include "automation/legends/FeverFastStartKelmo.h"
#include "automation/legends/LegendTemplates.h"
#include "automation/lootbox/LootBox.h"
#include "automation/lootbox/LootBox2.h"
#include "automation/merger/AutoMerger.h"
#include "automation/merger/FastAutoMerger.h"
#include "automation/orders/OrderInfo.h"
#include "automation/orders/OrderPlate.h"
#include "automation/orders/OrderPlateRect.h"
#include "automation/plated/KelmoPlatedRect.h"
#include "automation/plated/PlatedReward.h"
#include "automation/serving/AutoServingKelmo.h"
#include "automation/serving/AutoServingLevelGroup.h"

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  qmlRegisterType<SpecialFeaturesGroup>("Kelmo", 1, 0, "SpecialFeaturesGroup");
  // A class registered this way must derive from QObject and be default-constructible, since the
  // engine makes the instances itself.
  qmlRegisterType<AutoMerger>("Kelmo", 1, 0, "AutoMerger");
  qmlRegisterType<FastAutoMerger>("Kelmo", 1, 0, "FastAutoMerger");
  // The URL form needs an absolute URL. The document is not loaded here, so a wrong path or a
  // mistake inside it shows up when the type is first used, not at registration.
  qmlRegisterType(QUrl("qrc:/kelmo/automation/bar/SpecialFeaturesBar.qml"), "Kelmo", 1, 0, "SpecialFeaturesBar");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/merger/AutoMergerView.qml"), "Kelmo", 1, 0, "AutoMergerView");
  qmlRegisterType<LootBox>("Kelmo", 1, 0, "LootBox");
  qmlRegisterType<LootBox2>("Kelmo", 1, 0, "LootBox2");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/lootbox/LootBoxView.qml"), "Kelmo", 1, 0, "LootBoxView");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/lootbox/LootBox2View.qml"), "Kelmo", 1, 0, "LootBox2View");
  // legendary items and automatic serving
  qmlRegisterType<AutoCleaningKelmo>("Kelmo", 1, 0, "AutoCleaningKelmo");
  qmlRegisterType<AutoSpawningKelmo>("Kelmo", 1, 0, "AutoSpawningKelmo");
  qmlRegisterType<AutoServingKelmo>("Kelmo", 1, 0, "AutoServingKelmo");
  qmlRegisterType<AutoLootBox2OpeningKelmo>("Kelmo", 1, 0, "AutoLootBox2OpeningKelmo");
  qmlRegisterType<AutoFeverStopKelmo>("Kelmo", 1, 0, "AutoFeverStopKelmo");
  qmlRegisterType<AutoFeverTouchKelmo>("Kelmo", 1, 0, "AutoFeverTouchKelmo");
  qmlRegisterType<AutoCancelOrderKelmo>("Kelmo", 1, 0, "AutoCancelOrderKelmo");
  qmlRegisterType<AutoPlacementKelmo>("Kelmo", 1, 0, "AutoPlacementKelmo");
  // The name string is what QML documents write, and it is matched exactly: "AutoFeverTouchKelmo2"
  // and "AutoFeverTouchKelmo" are two separate types, each bound to its own class.
  qmlRegisterType<AutoFeverTouchKelmo2>("Kelmo", 1, 0, "AutoFeverTouchKelmo2");
  qmlRegisterType<FeverFastStartKelmo>("Kelmo", 1, 0, "FeverFastStartKelmo");
  qmlRegisterType<AutoServingLevelGroup>("Kelmo", 1, 0, "AutoServingLevelGroup");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/legends/LegendKelmoItem.qml"), "Kelmo", 1, 0, "LegendKelmoItem");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/serving/AutoServingLevelGroupView.qml"), "Kelmo", 1, 0,
                  "AutoServingLevelGroupView");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/serving/AutoServingRangeButton.qml"), "Kelmo", 1, 0,
                  "AutoServingRangeButton");
  // Called from here so that one call to RegisterQmlTypes covers the legend templates as well.
  RegisterLegendTemplates();
  // orders on plates and plated rewards
  qmlRegisterType<OrderPlateRect>("Kelmo", 1, 0, "OrderPlateRect");
  qmlRegisterType<OrderPlate>("Kelmo", 1, 0, "OrderPlate");
  qmlRegisterType<OrderInfo>("Kelmo", 1, 0, "OrderInfo");
  // OrderArea exists as a QML document, whereas the three order types above it are C++ classes.
  qmlRegisterType(QUrl("qrc:/kelmo/automation/orders/OrderArea.qml"), "Kelmo", 1, 0, "OrderArea");
  qmlRegisterType<PlatedReward>("Kelmo", 1, 0, "PlatedReward");
  qmlRegisterType<KelmoPlatedRect>("Kelmo", 1, 0, "KelmoPlatedRect");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/plated/TintedImage.qml"), "Kelmo", 1, 0, "TintedImage");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/plated/PlatedRewardPlate.qml"), "Kelmo", 1, 0, "PlatedRewardPlate");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/plated/PlatedRewardArea.qml"), "Kelmo", 1, 0, "PlatedRewardArea");
  // fever
  qmlRegisterType<FeverManager>("Kelmo", 1, 0, "FeverManager");
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/automation/fever/FeverLayer.qml")), "Kelmo", 1, 0, "FeverLayer");
  // time away
  qmlRegisterType<BackgroundTimeCompensator>("Kelmo", 1, 0, "BackgroundTimeCompensator");
}

}  // namespace automation
