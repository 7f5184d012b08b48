#include "save/QmlTypes.h"

#include <QQmlEngine>

#include "save/autosave/AutoSaver.h"
#include "save/load/SaveLoadManager.h"

namespace save {

void RegisterQmlTypes() {
  qmlRegisterType<SaveLoadManager>("Kelmo", 1, 0, "SaveLoadManager");
  qmlRegisterType<AutoSaver>("Kelmo", 1, 0, "AutoSaver");
}

}  // namespace save
