#include "board/drag/KelmoTouchSurface.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "board/drag/KelmoDrag.h"
#include "board/item/Kelmo.h"
#include "engine/Component.h"
#include "engine/Input.h"

namespace board {

// Steps the surface once a frame, before the items walk, so a dragged item is under the finger in the
// frame it moved.
class KelmoTouchSurface::Stepper : public engine::Component {
 public:
  explicit Stepper(KelmoTouchSurface* surface) : surface_(surface) { SetExecutionOrder(kExecutionOrder); }
  static constexpr int kExecutionOrder = -500;

 protected:
  void Update() override { surface_->Pump(); }

 private:
  KelmoTouchSurface* surface_;
};

namespace {

// Whether an item's scene object takes touches: shown, enabled (its canvas group blocks) and under the point.
bool Touchable(const QQuickItem* item, QPointF scenePoint) {
  return item->isVisible() && item->isEnabled() && item->opacity() > 0 &&
         item->contains(item->mapFromScene(scenePoint));
}

// The handler that takes a press on an item: its own, or that of the item carrying it.
KelmoDrag* HandlerOf(Kelmo* kelmo) {
  for (Kelmo* k = kelmo; k; k = k->MountedOn()) {
    KelmoDrag* drag = k->KelmoDragHandler();
    if (drag && drag->IsEnabled()) return drag;
  }
  return nullptr;
}

Kelmo* TopmostIn(const QQuickItem* holder, QPointF scenePoint) {
  const QList<QQuickItem*> children = holder->childItems();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const QQuickItem* child = *it;
    Kelmo* kelmo = Kelmo::Of(child);
    if (!kelmo || !child->isVisible() || !child->isEnabled()) continue;
    // Carried items stand above their carrier.
    if (kelmo->RiderCount() > 0) {
      if (Kelmo* rider = TopmostIn(child, scenePoint)) return rider;
    }
    if (Touchable(child, scenePoint)) return kelmo;
  }
  return nullptr;
}

}  // namespace

KelmoTouchSurface::KelmoTouchSurface(QQuickItem* parent)
    : QQuickItem(parent), stepper_(std::make_unique<Stepper>(this)) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setKeepMouseGrab(true);
}

KelmoTouchSurface::~KelmoTouchSurface() = default;

void KelmoTouchSurface::componentComplete() {
  QQuickItem::componentComplete();
  stepper_->Register();
}

Kelmo* KelmoTouchSurface::KelmoAt(QPointF scenePoint) const {
  return TopmostIn(this, scenePoint);
}

bool KelmoTouchSurface::contains(const QPointF& point) const {
  return QQuickItem::contains(point) || KelmoAt(mapToScene(point));
}

const KelmoPointerEvent* KelmoTouchSurface::CurrentDrag() const {
  return down_ && event_.dragging ? &event_ : nullptr;
}

void KelmoTouchSurface::mousePressEvent(QMouseEvent* event) {
  if (!KelmoAt(event->scenePosition())) {
    // Bare board: the press goes on to what lies beneath.
    event->ignore();
    return;
  }
  event->accept();
  pressQueued_ = true;
  releaseQueued_ = false;
  pressPosition_ = position_ = event->scenePosition();
}

void KelmoTouchSurface::mouseMoveEvent(QMouseEvent* event) {
  position_ = event->scenePosition();
  moved_ = true;
}

void KelmoTouchSurface::mouseReleaseEvent(QMouseEvent* event) {
  position_ = event->scenePosition();
  releaseQueued_ = true;
}

void KelmoTouchSurface::mouseUngrabEvent() {
  // Another item took the finger: the drag ends where it is.
  if (down_ || pressQueued_) releaseQueued_ = true;
}

void KelmoTouchSurface::Pump() {
  // With the interface's input switched off a drag cannot go on, or its item would stay dragged.
  if (!engine::Input::UiDispatchEnabled() && (down_ || pressQueued_)) releaseQueued_ = true;

  if (pressQueued_) {
    pressQueued_ = false;
    down_ = true;
    event_ = {};
    event_.position = event_.pressPosition = pressPosition_;
    KelmoDrag* handler = HandlerOf(KelmoAt(pressPosition_));
    event_.pointerPress = event_.pointerDrag = handler;
    if (handler) handler->OnPointerDown(event_);
    moved_ = position_ != pressPosition_;
  }
  if (down_ && moved_) {
    moved_ = false;
    event_.position = position_;
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    if (!event_.dragging && event_.pointerDrag && (position_ - event_.pressPosition).manhattanLength() >= threshold) {
      event_.dragging = true;
      event_.pointerDrag->OnBeginDrag(event_);
    }
    if (event_.dragging && event_.pointerDrag) event_.pointerDrag->OnDrag(event_);
  }
  if (releaseQueued_) {
    releaseQueued_ = false;
    if (down_) {
      event_.position = position_;
      EndDrag();
    }
  }
}

void KelmoTouchSurface::EndDrag() {
  down_ = false;
  // The click comes first: a drag that ends on the item it began on is also a click on it.
  if (event_.pointerPress) {
    Kelmo* released = KelmoAt(event_.position);
    if (released && HandlerOf(released) == event_.pointerPress && event_.pointerPress == event_.pointerDrag) {
      emit clicked(released);
    }
  }
  if (event_.dragging && event_.pointerDrag) event_.pointerDrag->OnEndDrag(event_);
  event_ = {};
}

}  // namespace board
