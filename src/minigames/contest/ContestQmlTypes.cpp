#include <QQmlEngine>
#include <QUrl>

#include "minigames/contest/ContestKelmoSpawner.h"
#include "minigames/contest/ContestPopup.h"
#include "minigames/contest/KelmoContestSplash.h"

namespace minigames {

// Registers the contest's splash, panel and hub, and the views the two contest scenes are made of.
void RegisterContestTypes() {
  qmlRegisterType<KelmoContestSplash>("Kelmo", 1, 0, "KelmoContestSplash");
  qmlRegisterType<ContestPopup>("Kelmo", 1, 0, "ContestPopup");
  qmlRegisterType<ContestKelmoSpawner>("Kelmo", 1, 0, "ContestKelmoSpawner");
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/contest/ContestPopupView.qml"), "Kelmo", 1, 0, "ContestPopupView");
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/contest/ContestButton.qml"), "Kelmo", 1, 0, "ContestButton");
}

}  // namespace minigames
