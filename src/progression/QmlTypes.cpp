#include "progression/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "board/pool/KelmoPrefab.h"
#include "progression/costumes/CostumeEntry.h"
#include "progression/legends/LabPopupUtil.h"
#include "progression/legends/LegendKelmoEntry.h"
#include "progression/pot/PotKelmo.h"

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
  qmlRegisterType<LabPopupUtil>("Kelmo", 1, 0, "LabPopupUtil");

  // the magic pot
  qmlRegisterType<PotKelmo>("Kelmo", 1, 0, "PotKelmo");
  board::KelmoPrefab::SetLegendTemplateFile(PotKelmo::Id, QUrl("qrc:/kelmo/progression/pot/PotKelmoItem.qml"));

  // the recipe lab
}

}  // namespace progression
