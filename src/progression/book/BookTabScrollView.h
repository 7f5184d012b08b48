#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "shell/popup/Subcanvas.h"

namespace progression {

class BookPopup;

// A tab panel of the book: its Subcanvas's opening closes the other panels beside it and fills the tab.
// Each tab has its own kind (below) that knows which tab it fills.
class BookTabScrollView : public engine::Component {
  Q_OBJECT
  // The book whose tab this panel shows.
  Q_PROPERTY(QObject* bookPopup READ BookPopupObject WRITE SetBookPopupObject)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  // The tab's Flickable, stopped when the book closes.
  Q_PROPERTY(QQuickItem* view MEMBER view)

 public:
  using engine::Component::Component;

  // The panel's messages.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}
  // Ends a fling where it is.
  void StopMovement();
  QObject* BookPopupObject() const;
  void SetBookPopupObject(QObject* book);

  QPointer<BookPopup> bookPopup;
  QPointer<shell::Subcanvas> subcanvas;
  QPointer<QQuickItem> view;

 protected:
  virtual void OpenTab(BookPopup& book) = 0;
};

}  // namespace progression
