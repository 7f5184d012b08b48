#pragma once

#include <memory>

#include <QPointF>
#include <QQuickItem>

#include "board/drag/KelmoPointerEvent.h"

namespace board {

class Kelmo;
class KelmoDrag;

// The item that holds the board's items and takes the finger for them. A press finds the topmost item
// under the finger that catches touches; the drag then goes to that item's drag handler. Press, drag
// and release reach the handlers from the frame step, once a frame and in that order: a drag event only
// on frames the finger moved, a click before the end of a drag. A handler may hand the live drag on.
class KelmoTouchSurface : public QQuickItem {
  Q_OBJECT

 public:
  explicit KelmoTouchSurface(QQuickItem* parent = nullptr);
  ~KelmoTouchSurface() override;

  // The topmost touchable item under a window point; none when the finger lands on bare board.
  Kelmo* KelmoAt(QPointF scenePoint) const;
  // The drag in progress, if any.
  const KelmoPointerEvent* CurrentDrag() const;

  // The surface takes presses on its own area and on items that stand over its edges.
  bool contains(const QPointF& point) const override;

  // Runs the pointer events that arrived since the last frame; called by the surface's own component.
  void Pump();

 signals:
  // A press and release on the same item without a drag in between.
  void clicked(board::Kelmo* kelmo);

 protected:
  void componentComplete() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  class Stepper;
  void EndDrag();

  std::unique_ptr<Stepper> stepper_;
  // What the window reported since the last frame.
  bool pressQueued_ = false;
  bool releaseQueued_ = false;
  bool moved_ = false;
  QPointF pressPosition_;
  QPointF position_;
  // The finger's press and drag as the handlers see it.
  bool down_ = false;
  KelmoPointerEvent event_;
};

}  // namespace board
