#include "online/QmlTypes.h"

#include <QtQml/QQmlEngine>

#include "online/playlog/KelmoLogManager.h"

namespace online {

void RegisterQmlTypes() {
  qmlRegisterType<online::KelmoLogManager>("Kelmo", 1, 0, "KelmoLogManager");
}

}  // namespace online
