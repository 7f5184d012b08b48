/*
 * Makes three C++ classes creatable from QML; it has to run before QML that imports Kelmo 1.0 is
 * loaded.
 */
#include "save/QmlTypes.h"

#include <QQmlEngine>

#include "save/autosave/AutoSaver.h"
#include "save/load/SaveLoadManager.h"
#include "save/scene/SideButtonGroup.h"

namespace save {

void RegisterQmlTypes() {
  qmlRegisterType<SaveLoadManager>("Kelmo", 1, 0, "SaveLoadManager");
  qmlRegisterType<AutoSaver>("Kelmo", 1, 0, "AutoSaver");
  qmlRegisterType<SideButtonGroup>("Kelmo", 1, 0, "SideButtonGroup");
}

}  // namespace save
