#pragma once

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include "engine/Game.h"
#include "journeys/BoardJourney.h"

namespace progression::test {

// The real game on a prepared board, with one book cell of the given view put over the board, as the
// book's grid would hold it, so that the cell is tapped and switched with real pointer events.
class CellJourney : public kelmo::test::BoardJourney {
 protected:
  explicit CellJourney(const kelmo::test::PreparedSave& save) : BoardJourney(save) {}
  ~CellJourney() override { delete cell; }

  // The cell's view at the middle of the window; `T` is the component it holds.
  template <class T>
  T* PlaceCell(const char* viewFile) {
    QQmlComponent component(&driver.Game().Qml(), QUrl(QString::fromLatin1(viewFile)));
    QObject* made = component.create();
    cell = qobject_cast<QQuickItem*>(made);
    if (!cell) {
      delete made;
      ADD_FAILURE() << component.errorString().toStdString();
      return nullptr;
    }
    QQuickItem* root = driver.Window().contentItem();
    cell->setParentItem(root);
    cell->setSize(QSizeF(156, 216));
    // In a corner, clear of the dialogs that open over the middle of the window.
    cell->setPosition(QPointF(8, 90));
    cell->setZ(1000);
    driver.Frame();
    return cell->property("entry").value<T*>();
  }

  // A control inside the cell by name.
  QQuickItem* InCell(const char* name) const {
    return cell ? cell->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
  }
  void TapInCell(const char* name) {
    QQuickItem* item = InCell(name);
    ASSERT_TRUE(item) << name;
    driver.TapAt(ScreenCentre(item));
    driver.Advance(0.3);
  }

  QQuickItem* cell = nullptr;
};

}  // namespace progression::test
