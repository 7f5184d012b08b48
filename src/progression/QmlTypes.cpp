#include "progression/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "progression/book/BookJumpScroll.h"
#include "progression/book/BookPopup.h"
#include "progression/book/CostumeScrollView.h"
#include "progression/book/KelmoBookEntry.h"
#include "progression/book/KelmoBookScrollView.h"
#include "progression/book/LegendKelmoBookScrollView.h"
#include "progression/costumes/CostumeEntry.h"
#include "progression/details/NewKelmoPopup.h"
#include "progression/legends/LegendKelmoEntry.h"

namespace progression {

void RegisterQmlTypes() {
  // achievements and big-picture goals

  // the item quiz
  qmlRegisterType(QUrl("qrc:/kelmo/progression/quiz/KelmoQuizEntryView.qml"), "Kelmo", 1, 0, "KelmoQuizEntryView");

  // the collection book and the item detail popup
  qmlRegisterType<BookPopup>("Kelmo", 1, 0, "BookPopup");
  qmlRegisterType<KelmoBookEntry>("Kelmo", 1, 0, "KelmoBookEntry");
  qmlRegisterType<BookJumpScroll>("Kelmo", 1, 0, "BookJumpScroll");
  qmlRegisterUncreatableType<BookTabScrollView>("Kelmo", 1, 0, "BookTabScrollView", "a tab panel's own kind");
  qmlRegisterType<KelmoBookScrollView>("Kelmo", 1, 0, "KelmoBookScrollView");
  qmlRegisterType<CostumeScrollView>("Kelmo", 1, 0, "CostumeScrollView");
  qmlRegisterType<LegendKelmoBookScrollView>("Kelmo", 1, 0, "LegendKelmoBookScrollView");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/book/KelmoBookEntryView.qml"), "Kelmo", 1, 0, "KelmoBookEntryView");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/book/BookPopupView.qml"), "Kelmo", 1, 0, "BookPopupView");
  qmlRegisterType<NewKelmoPopup>("Kelmo", 1, 0, "NewKelmoPopup");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/details/NewKelmoPopupView.qml"), "Kelmo", 1, 0, "NewKelmoPopupView");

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
