/*
 * Looks up the engine's Theme singleton and sets its languageCode property.
 */
#include "ui/ThemeLanguage.h"

#include <QQmlEngine>

namespace ui {

void SetThemeLanguage(QQmlEngine& engine, int languageCode) {
  const int typeId = qmlTypeId("Kelmo", 1, 0, "Theme");
  // Negative when Theme is not registered.
  if (typeId < 0) return;
  if (QObject* theme = engine.singletonInstance<QObject*>(typeId)) theme->setProperty("languageCode", languageCode);
}

}  // namespace ui
