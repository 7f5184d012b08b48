#include "save/QmlTypes.h"

#include <QQmlEngine>

#include "save/load/SaveLoadManager.h"

namespace save {

void RegisterQmlTypes() {
  qmlRegisterType<SaveLoadManager>("Kelmo", 1, 0, "SaveLoadManager");
}

}  // namespace save
