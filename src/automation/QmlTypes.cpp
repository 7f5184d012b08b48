#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "automation/away/BackgroundTimeCompensator.h"
#include "automation/lootbox/LootBox.h"
#include "automation/lootbox/LootBox2.h"

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  qmlRegisterType<LootBox>("Kelmo", 1, 0, "LootBox");
  qmlRegisterType<LootBox2>("Kelmo", 1, 0, "LootBox2");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/lootbox/LootBoxView.qml"), "Kelmo", 1, 0, "LootBoxView");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/lootbox/LootBox2View.qml"), "Kelmo", 1, 0, "LootBox2View");
  // legendary items and automatic serving
  // orders on plates and plated rewards
  // fever
  // time away
  qmlRegisterType<BackgroundTimeCompensator>("Kelmo", 1, 0, "BackgroundTimeCompensator");
}

}  // namespace automation
