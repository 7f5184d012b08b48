#pragma once

#include <QPointF>
#include <QPointer>

namespace board {

class KelmoDrag;

// One finger's press, drag and release as the board's touch surface hands it to the drag handlers.
// A handler may hand the live drag to another handler by changing `pointerDrag` (a split does).
struct KelmoPointerEvent {
  // Window points: where the finger is now, and where it went down.
  QPointF position;
  QPointF pressPosition;
  // The handler that gets the drag events; none once the drag has nobody to go to.
  QPointer<KelmoDrag> pointerDrag;
  // The handler the press landed on.
  QPointer<KelmoDrag> pointerPress;
  bool dragging = false;
};

}  // namespace board
