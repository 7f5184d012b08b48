#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  // legendary items and automatic serving
  // orders on plates and plated rewards
  // fever
  // time away
}

}  // namespace automation
