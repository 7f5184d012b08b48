#include "online/ServicesQmlTypes.h"

#include <QtQml/QQmlEngine>

#include "online/notice/NoticeManager.h"

namespace online {

void RegisterServicesQmlTypes() {
  qmlRegisterType<online::NoticeManager>("Kelmo", 1, 0, "NoticeManager");
}

}  // namespace online
