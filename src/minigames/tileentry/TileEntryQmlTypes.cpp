/*
 * Registers C++ classes and QML view files under the module name Kelmo 1.0, which has to happen
 * before the engine loads QML that imports them.
 */
#include <QQmlEngine>

#include "minigames/tileentry/MahjongButton.h"
#include "minigames/tileentry/MahjongCoinEffect.h"
#include "minigames/tileentry/MahjongCoinGroup.h"
#include "minigames/tileentry/MahjongPopupUtil.h"
#include "minigames/tileentry/MahjongRecordGroup.h"
#include "minigames/tileentry/MahjongStageButton.h"
#include "minigames/tileentry/MahjongStagePopup.h"

namespace minigames {

// Registers the tile game's way in from the board, its coins and the stage popup.
void RegisterTileEntryTypes() {
  // The string is the type name QML code uses, so renaming a class leaves QML working as long as
  // the string stays the same.
  qmlRegisterType<MahjongPopupUtil>("Kelmo", 1, 0, "MahjongPopupUtil");
  qmlRegisterType<MahjongButton>("Kelmo", 1, 0, "MahjongButton");
  qmlRegisterType<MahjongCoinGroup>("Kelmo", 1, 0, "MahjongCoinGroup");
  qmlRegisterType<MahjongCoinEffect>("Kelmo", 1, 0, "MahjongCoinEffect");
  qmlRegisterType<MahjongStagePopup>("Kelmo", 1, 0, "MahjongStagePopup");
  qmlRegisterType<MahjongStageButton>("Kelmo", 1, 0, "MahjongStageButton");
  qmlRegisterType<MahjongRecordGroup>("Kelmo", 1, 0, "MahjongRecordGroup");
  qmlRegisterType<MahjongStageNavigationGroup>("Kelmo", 1, 0, "MahjongStageNavigationGroup");
  // These types have no C++ class of their own. Each name serves as both file name and type name:
  // "MahjongRecordEntry" loads MahjongRecordEntry.qml from the resource folder, so renaming such a
  // file means changing its entry here too.
  for (const char* view : {"MahjongPopups", "MahjongButtonView", "MahjongStagePopupView", "MahjongStageButtonView",
                           "MahjongRecordEntry", "MahjongCoinGroupView", "MahjongCoinEffectView"})
    qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/minigames/tileentry/%1.qml").arg(QLatin1String(view))), "Kelmo", 1,
                    0, view);
}

}  // namespace minigames
