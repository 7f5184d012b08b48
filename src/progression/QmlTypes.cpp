#include "progression/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "progression/costumes/CostumeEntry.h"
#include "progression/legends/LegendKelmoEntry.h"
#include "progression/quiz/KelmoQuizAchievement.h"
#include "progression/quiz/KelmoQuizButton.h"
#include "progression/quiz/KelmoQuizEntry.h"
#include "progression/quiz/KelmoQuizPopup.h"
#include "progression/quiz/KelmoQuizShowUI.h"

namespace progression {

void RegisterQmlTypes() {
  // achievements and big-picture goals

  // the item quiz
  qmlRegisterType<KelmoQuizAchievement>("Kelmo", 1, 0, "KelmoQuizAchievement");
  qmlRegisterType<KelmoQuizEntry>("Kelmo", 1, 0, "KelmoQuizEntry");
  qmlRegisterType<KelmoQuizPopup>("Kelmo", 1, 0, "KelmoQuizPopup");
  qmlRegisterType<KelmoQuizShowUI>("Kelmo", 1, 0, "KelmoQuizShowUI");
  qmlRegisterType<KelmoQuizButton>("Kelmo", 1, 0, "KelmoQuizButton");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/quiz/KelmoQuizEntryView.qml"), "Kelmo", 1, 0, "KelmoQuizEntryView");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/quiz/KelmoQuizPopupView.qml"), "Kelmo", 1, 0, "KelmoQuizPopupView");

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
}

}  // namespace progression
