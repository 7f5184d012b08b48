#include "board/QmlTypes.h"

#include <QQmlEngine>

#include "board/hub/KelmoSpawner.h"

namespace board {

void RegisterQmlTypes() {
  qmlRegisterType<KelmoSpawner>("Kelmo", 1, 0, "KelmoSpawner");
}

}  // namespace board
