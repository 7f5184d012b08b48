#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/Component.h"

namespace shell {

// A list popup made from its template for each use: entries and tabs are copied from their
// templates into it, and closing destroys the whole popup.
class GenericListPopup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* listEntryParent MEMBER listEntryParent)
  Q_PROPERTY(QQuickItem* tabGroup MEMBER tabGroup)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> listEntryParent;
  QPointer<QQuickItem> tabGroup;

  // A copy of the template under the list (or the tab group); null when it cannot be made. Its texts
  // take the current language's font through the theme.
  Q_INVOKABLE QQuickItem* InstantiateEntry(QQmlComponent* entryTemplate);
  Q_INVOKABLE QQuickItem* InstantiateIntoTabGroup(QQmlComponent* tabTemplate);
  Q_INVOKABLE void OnCloseButton();
};

}  // namespace shell
