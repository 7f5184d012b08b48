/*
 * Makes the whack-a-cat components and their QML views available to QML under the single module
 * Kelmo 1.0, which must happen before a document naming one of them is loaded.
 */
#include <QQmlEngine>

#include "minigames/whackacat/WhacACat.h"
#include "minigames/whackacat/WhacACatFace.h"
#include "minigames/whackacat/WhacACatHole.h"
#include "minigames/whackacat/WhacACatMinigame.h"
#include "minigames/whackacat/WhacACatShake.h"
#include "minigames/whackacat/WhacACatStageButton.h"
#include "minigames/whackacat/WhacACatStagePopup.h"

namespace minigames {

// Registers whack-a-cat: the game window, its holes and cats and the stage popup.
void RegisterWhacACatTypes() {
  qmlRegisterType<WhacACatMinigame>("Kelmo", 1, 0, "WhacACatMinigame");
  qmlRegisterType<WhacACatHole>("Kelmo", 1, 0, "WhacACatHole");
  qmlRegisterType<WhacACat>("Kelmo", 1, 0, "WhacACat");
  qmlRegisterType<WhacACatFace>("Kelmo", 1, 0, "WhacACatFace");
  qmlRegisterType<WhacACatShake>("Kelmo", 1, 0, "WhacACatShake");
  qmlRegisterType<WhacACatStagePopup>("Kelmo", 1, 0, "WhacACatStagePopup");
  qmlRegisterType<WhacACatStageButton>("Kelmo", 1, 0, "WhacACatStageButton");
  // The views are QML documents, so they are registered by URL. Each name serves as both file name
  // and type name: WhacACatHoleView loads qrc:/kelmo/minigames/whackacat/WhacACatHoleView.qml, so
  // a renamed file needs its entry here changed too.
  for (const char* view : {"WhacACatWindowView", "WhacACatHoleView", "WhacACatStagePopupView", "WhacACatButtonView"})
    qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/minigames/whackacat/%1.qml").arg(QLatin1String(view))), "Kelmo", 1,
                    0, view);
}

}  // namespace minigames
