/*
 * Copies entry and tab templates under the popup's two parent items, returning null with a logged
 * error when the parent is missing.
 */
#include "shell/popup/GenericListPopup.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace shell {

QQuickItem* GenericListPopup::InstantiateEntry(QQmlComponent* entryTemplate) {
  // The QPointer is null both when no list was set and when the list has since been destroyed.
  if (!listEntryParent) {
    engine::Log::Error(QStringLiteral("GenericListPopup: no list to put the entry into."));
    return nullptr;
  }
  return engine::Instantiate(entryTemplate, listEntryParent);
}

QQuickItem* GenericListPopup::InstantiateIntoTabGroup(QQmlComponent* tabTemplate) {
  if (!tabGroup) {
    engine::Log::Error(QStringLiteral("GenericListPopup: no tab group to put the tab into."));
    return nullptr;
  }
  return engine::Instantiate(tabTemplate, tabGroup);
}

void GenericListPopup::OnCloseButton() {
  engine::Destroy(Owner());
}

}  // namespace shell
