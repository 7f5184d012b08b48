/*
 * Makes DataUpdater creatable from QML as Kelmo 1.0.
 */
#include "update/QmlTypes.h"

#include <QtQml/QQmlEngine>

#include "update/DataUpdater.h"

namespace update {

void RegisterQmlTypes() {
  qmlRegisterType<DataUpdater>("Kelmo", 1, 0, "DataUpdater");
}

}  // namespace update
