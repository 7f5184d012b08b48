#include "progression/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "progression/costumes/CostumeEntry.h"
#include "progression/lab/Lab.h"
#include "progression/legends/LegendKelmoEntry.h"

namespace progression {

void RegisterQmlTypes() {
  // achievements and big-picture goals

  // the item quiz
  qmlRegisterType(QUrl("qrc:/kelmo/progression/quiz/KelmoQuizEntryView.qml"), "Kelmo", 1, 0, "KelmoQuizEntryView");

  // the collection book and the item detail popup

  // costumes
  qmlRegisterType<CostumeEntry>("Kelmo", 1, 0, "CostumeEntry");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/costumes/CostumeEntryView.qml"), "Kelmo", 1, 0, "CostumeEntryView");

  // legends and the lab entry
  qmlRegisterType<LegendKelmoEntry>("Kelmo", 1, 0, "LegendKelmoEntry");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/legends/LegendKelmoEntryView.qml"), "Kelmo", 1, 0,
                  "LegendKelmoEntryView");

  // the magic pot

  // the recipe lab
  qmlRegisterType<Lab>("Kelmo", 1, 0, "Lab");
  qmlRegisterType<LabInventoryEntry>("Kelmo", 1, 0, "LabInventoryEntry");
  qmlRegisterType<LabMachinePlate>("Kelmo", 1, 0, "LabMachinePlate");
  qmlRegisterType<LabMachinePlateKelmoImage>("Kelmo", 1, 0, "LabMachinePlateKelmoImage");
  qmlRegisterType<LabMachineSliderKnob>("Kelmo", 1, 0, "LabMachineSliderKnob");
}

}  // namespace progression
