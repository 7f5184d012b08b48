#include "shop/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

namespace shop {

void RegisterQmlTypes() {
  // the shop popup, its rows and their buy buttons

  // daily rewards: the calendar, its stash and the main screen's button

  // current events and the notice's live multipliers
}

}  // namespace shop
