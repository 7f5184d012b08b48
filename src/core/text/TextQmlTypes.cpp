/*
 * Registers the text types in version 1.0 of the Kelmo module, which has to happen before a scene
 * that uses them is loaded.
 */
#include "core/text/TextQmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "core/text/FontManager.h"
#include "core/text/StaticLocalizedText.h"
#include "core/text/TextCollector.h"

namespace core {

void RegisterTextQmlTypes() {
  qmlRegisterType<FontManager>("Kelmo", 1, 0, "FontManager");
  qmlRegisterType<StaticLocalizedText>("Kelmo", 1, 0, "StaticLocalizedText");
  qmlRegisterType<TextCollector>("Kelmo", 1, 0, "TextCollector");
  // This type is written in QML, so it is registered by its resource URL.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/text/LocalizedText.qml")), "Kelmo", 1, 0, "LocalizedText");
}

}  // namespace core
