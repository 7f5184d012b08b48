/*
 * Connects a tab's panel with the book: opening the panel closes its open siblings, then asks the
 * derived class to fill its tab.
 */
#include "progression/book/BookTabScrollView.h"

#include <QMetaObject>

#include "progression/book/BookPopup.h"

namespace progression {

void BookTabScrollView::OpenPopup() {
  auto* panel = qobject_cast<QQuickItem*>(Owner());
  if (QQuickItem* parent = panel ? panel->parentItem() : nullptr) {
    for (QQuickItem* sibling : parent->childItems()) {
      if (sibling == panel) continue;
      // Only siblings that directly carry an open Subcanvas are closed; other items under the same
      // parent are left alone.
      if (auto* other = sibling->findChild<shell::Subcanvas*>(QString(), Qt::FindDirectChildrenOnly);
          other && other->IsOpen())
        other->Close();
    }
  }
  if (bookPopup) OpenTab(*bookPopup);
}

QObject* BookTabScrollView::BookPopupObject() const {
  return bookPopup.data();
}

void BookTabScrollView::SetBookPopupObject(QObject* book) {
  // An object that is not a BookPopup becomes null, and OpenPopup then fills nothing.
  bookPopup = qobject_cast<BookPopup*>(book);
}

void BookTabScrollView::StopMovement() {
  if (view) QMetaObject::invokeMethod(view, "cancelFlick");
}

}  // namespace progression
