#include "online/ServicesQmlTypes.h"

#include <QtQml/QQmlEngine>

#include "online/gifts/ServiceGifts.h"
#include "online/notice/NoticeManager.h"

namespace online {

void RegisterServicesQmlTypes() {
  qmlRegisterType<online::NoticeManager>("Kelmo", 1, 0, "NoticeManager");
  qmlRegisterType<online::ServiceGifts>("Kelmo", 1, 0, "ServiceGifts");
}

}  // namespace online
