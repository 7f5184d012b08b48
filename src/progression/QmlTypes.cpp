/*
 * Makes C++ classes and QML view files usable by name in QML documents that import module Kelmo
 * 1.0. Classes enter through the templated calls, with the properties and behaviour they define,
 * while views enter by resource URL and are ordinary QML files. Both kinds share one set of names,
 * so the View ending keeps a view apart from its class. A single call falls outside this pattern:
 * it hands the board a QML file for the pot item without giving it a type name.
 */
#include "progression/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "board/pool/KelmoPrefab.h"
#include "progression/achievements/AchievementEntry.h"
#include "progression/achievements/AchievementPopup.h"
#include "progression/achievements/AchievementRedeemButton.h"
#include "progression/achievements/BigPictureEntry.h"
#include "progression/book/BookJumpScroll.h"
#include "progression/book/BookPopup.h"
#include "progression/book/CostumeScrollView.h"
#include "progression/book/KelmoBookEntry.h"
#include "progression/book/KelmoBookScrollView.h"
#include "progression/book/LegendKelmoBookScrollView.h"
#include "progression/costumes/CostumeEntry.h"
#include "progression/details/NewKelmoPopup.h"
#include "progression/lab/Lab.h"
#include "progression/legends/LabPopupUtil.h"
#include "progression/legends/LegendKelmoEntry.h"
#include "progression/pot/PotKelmo.h"
#include "progression/quiz/KelmoQuizAchievement.h"
#include "progression/quiz/KelmoQuizButton.h"
#include "progression/quiz/KelmoQuizEntry.h"
#include "progression/quiz/KelmoQuizPopup.h"
#include "progression/quiz/KelmoQuizShowUI.h"

namespace progression {

// Call this before the engine loads a document that imports Kelmo, since the import finds only
// what is registered by then. The quoted names are what QML documents write, so renaming a C++
// class leaves them working, while changing a quoted name breaks the documents that use it.
void RegisterQmlTypes() {
  // achievements and big-picture goals
  qmlRegisterType<AchievementPopup>("Kelmo", 1, 0, "AchievementPopup");
  qmlRegisterType<AchievementScrollView>("Kelmo", 1, 0, "AchievementScrollView");
  qmlRegisterType<BigPictureScrollView>("Kelmo", 1, 0, "BigPictureScrollView");
  qmlRegisterType<AchievementEntry>("Kelmo", 1, 0, "AchievementEntry");
  qmlRegisterType<AchievementRedeemButton>("Kelmo", 1, 0, "AchievementRedeemButton");
  qmlRegisterType<BigPictureEntry>("Kelmo", 1, 0, "BigPictureEntry");
  // Registering a URL does not load the file: a wrong path shows up only when QML first uses the
  // type. The compiler does not check the string either, so a moved or renamed view needs its URL
  // changed here by hand.
  qmlRegisterType(QUrl("qrc:/kelmo/progression/achievements/AchievementPopupView.qml"), "Kelmo", 1, 0,
                  "AchievementPopupView");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/achievements/AchievementEntryView.qml"), "Kelmo", 1, 0,
                  "AchievementEntryView");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/achievements/BigPictureEntryView.qml"), "Kelmo", 1, 0,
                  "BigPictureEntryView");

  // the item quiz
  qmlRegisterType<KelmoQuizAchievement>("Kelmo", 1, 0, "KelmoQuizAchievement");
  qmlRegisterType<KelmoQuizEntry>("Kelmo", 1, 0, "KelmoQuizEntry");
  qmlRegisterType<KelmoQuizPopup>("Kelmo", 1, 0, "KelmoQuizPopup");
  qmlRegisterType<KelmoQuizShowUI>("Kelmo", 1, 0, "KelmoQuizShowUI");
  qmlRegisterType<KelmoQuizButton>("Kelmo", 1, 0, "KelmoQuizButton");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/quiz/KelmoQuizEntryView.qml"), "Kelmo", 1, 0, "KelmoQuizEntryView");
  qmlRegisterType(QUrl("qrc:/kelmo/progression/quiz/KelmoQuizPopupView.qml"), "Kelmo", 1, 0, "KelmoQuizPopupView");

  // the collection book and the item detail popup
  qmlRegisterType<BookPopup>("Kelmo", 1, 0, "BookPopup");
  qmlRegisterType<KelmoBookEntry>("Kelmo", 1, 0, "KelmoBookEntry");
  qmlRegisterType<BookJumpScroll>("Kelmo", 1, 0, "BookJumpScroll");
  // QML can name this type, for example for a property, but an attempt to create one fails with
  // the quoted reason.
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
  qmlRegisterType<LabPopupUtil>("Kelmo", 1, 0, "LabPopupUtil");

  // the magic pot
  qmlRegisterType<PotKelmo>("Kelmo", 1, 0, "PotKelmo");
  // Keyed by PotKelmo::Id rather than by a QML name, so these registrations give documents no
  // PotKelmoItem type to write; the PotKelmo registered above is the C++ class.
  board::KelmoPrefab::SetLegendTemplateFile(PotKelmo::Id, QUrl("qrc:/kelmo/progression/pot/PotKelmoItem.qml"));

  // the recipe lab
  qmlRegisterType<Lab>("Kelmo", 1, 0, "Lab");
  qmlRegisterType<LabInventoryEntry>("Kelmo", 1, 0, "LabInventoryEntry");
  qmlRegisterType<LabMachinePlate>("Kelmo", 1, 0, "LabMachinePlate");
  qmlRegisterType<LabMachinePlateKelmoImage>("Kelmo", 1, 0, "LabMachinePlateKelmoImage");
  qmlRegisterType<LabMachineSliderKnob>("Kelmo", 1, 0, "LabMachineSliderKnob");
}

}  // namespace progression
