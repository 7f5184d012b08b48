/*
 * Copies QML templates and gives the copy's listed texts the current language's font. The new root
 * goes to LocalizeInstantiated, which finds its collector and hands it to LocalizeTextCollector. A
 * null from any of these steps ends the work quietly, so a copy without a collector keeps its
 * fonts.
 */
#include "core/text/InstantiateLocalized.h"

#include <QFont>
#include <QVariant>

#include "core/text/DisplaySettings.h"
#include "core/text/FontManager.h"
#include "core/text/TextCollector.h"
#include "engine/Instantiate.h"

namespace core::InstantiateLocalized {

namespace {

TextCollector* CollectorOn(QObject* root) {
  // The root itself wins over a child, and the search stops at direct children, so a collector
  // nested deeper is not found.
  if (!root) return nullptr;
  if (auto* self = qobject_cast<TextCollector*>(root)) return self;
  return root->findChild<TextCollector*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

QQuickItem* InstantiateLocalize(QQmlComponent* templateComponent, QQuickItem* parent, bool instantiateInWorldSpace) {
  QQuickItem* copy = engine::Instantiate(templateComponent, parent);
  if (!copy) return nullptr;
  if (instantiateInWorldSpace && parent) copy->setPosition(parent->mapFromScene(copy->position()));
  LocalizeInstantiated(copy);
  return copy;
}

void LocalizeInstantiated(QQuickItem* targetObject) {
  if (!FontManager::LoadedInstance()) return;
  LocalizeTextCollector(CollectorOn(targetObject));
}

void LocalizeInstantiated(engine::Component* targetComponent) {
  if (!FontManager::LoadedInstance() || !targetComponent) return;
  LocalizeTextCollector(CollectorOn(targetComponent->Owner()));
}

void LocalizeTextCollector(TextCollector* textCollector) {
  const FontManager* fontManager = FontManager::Instance.Get();
  if (!textCollector || !fontManager) return;
  const QString family = fontManager->GetLanguageFont(DisplaySettings::Current().CurrentLanguageCode);
  for (QQuickItem* text : textCollector->AllTextsInPrefab()) {
    // The whole font is read and written back with a new family, so size and weight stay as the
    // item had them.
    QFont font = text->property("font").value<QFont>();
    if (font.family() == family) continue;
    font.setFamily(family);
    text->setProperty("font", font);
  }
}

}  // namespace core::InstantiateLocalized
