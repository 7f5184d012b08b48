/*
 * Registers the theme as a singleton and the widgets as ordinary types.
 */
#include "ui/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

namespace ui {

void RegisterQmlTypes() {
  qmlRegisterSingletonType(QUrl("qrc:/kelmo/ui/Theme.qml"), "Kelmo", 1, 0, "Theme");
  for (const char* name : {"Stage", "KButton", "Gauge", "Panel", "KText", "CloseButton", "KToggle", "KSlider", "KTab",
                           "KTabBar", "Badge", "ListRow", "ScrollList", "KTextField", "Spinner", "MenuButton"}) {
    // The name serves twice: "Gauge" loads qrc:/kelmo/ui/Gauge.qml and becomes the type Gauge.
    qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/ui/%1.qml").arg(QLatin1String(name))), "Kelmo", 1, 0, name);
  }
}

}  // namespace ui
