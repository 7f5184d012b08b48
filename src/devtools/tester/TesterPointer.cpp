/*
 * Queues left-button mouse events on the window of the running game and finds the point of an item
 * that such a touch can reach. Press, Move and Release share one flag, so a move between a press
 * and its release carries the held button and reads as a drag.
 */
#include "devtools/tester/TesterPointer.h"

#include <cmath>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/Game.h"
#include "engine/Time.h"

namespace devtools::TesterPointer {

namespace {

bool buttonDown = false;

void Post(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons) {
  engine::Game* game = engine::Game::Current();
  // With no current game the event is dropped, but the callers have already changed the flag.
  if (!game) return;
  QQuickWindow& window = game->Window();
  auto* event = new QMouseEvent(type, point, point, window.mapToGlobal(point), button, buttons, Qt::NoModifier,
                                QPointingDevice::primaryPointingDevice());
  // Event times follow the game's own clock, so that a press held for 0.1 s of play is one for Qt too.
  event->setTimestamp(static_cast<quint64>(std::llround(engine::Time::realtimeSinceStartup * 1000)));
  // The event queue takes ownership of the event and deletes it after delivery, so it has to come
  // from the heap.
  QCoreApplication::postEvent(&window, event);
}

}  // namespace

void Press(QPointF windowPoint) {
  buttonDown = true;
  Post(QEvent::MouseButtonPress, windowPoint, Qt::LeftButton, Qt::LeftButton);
}

void Move(QPointF windowPoint) {
  Post(QEvent::MouseMove, windowPoint, Qt::NoButton, buttonDown ? Qt::LeftButton : Qt::NoButton);
}

void Release(QPointF windowPoint) {
  buttonDown = false;
  Post(QEvent::MouseButtonRelease, windowPoint, Qt::LeftButton, Qt::NoButton);
}

std::optional<QPointF> ShownCentre(const QQuickItem* item) {
  if (!item || !item->isVisible() || !item->window()) return std::nullopt;
  double opacity = 1;
  QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  for (const QQuickItem* at = item; at; at = at->parentItem()) {
    opacity *= at->opacity();
    // An item's clip cuts its children and not itself, so the item's own flag is skipped.
    if (at != item && at->clip()) shown &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
  }
  shown &= QRectF(QPointF(0, 0), item->window()->size());
  if (opacity <= 0.001 || shown.isEmpty()) return std::nullopt;
  return shown.center();
}

}  // namespace devtools::TesterPointer
