#pragma once

#include <functional>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace devtools {

// The automatic tester's visible finger: it glides to each target before the touch, and a touch shows
// as a flash of its mark and a press of the finger picture, so that a recording shows what is pressed.
// Positions are window points; the finger's item is placed over them wherever it sits.
class KelmoTesterFinger : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* touchEffect MEMBER touchEffect)
  Q_PROPERTY(QQuickItem* fingerImage MEMBER fingerImage)

 public:
  using engine::Component::Component;

  // About the time to reach a target, and for a flash to fade.
  static constexpr double kMoveSmoothSec = 0.2;
  static constexpr double kScaleSmoothSec = 0.25;
  // Close enough to touch, in window pixels.
  static constexpr double kArrivedPx = 1.5;
  // A target that keeps running away is touched where the finger is after this long.
  static constexpr double kMaxTravelSec = 3;
  static constexpr double kPressedFingerScale = 0.7;

  QPointer<QQuickItem> touchEffect;
  QPointer<QQuickItem> fingerImage;

  using FrameCallback = std::function<void(QPointF target, QPointF finger)>;

  QPointF Position() const { return position; }
  void Show(bool shown);
  engine::Routine MoveTo(QPointF target, FrameCallback frameCallback = {});
  // Follows a moving target, read anew each frame.
  engine::Routine TrackTo(std::function<QPointF()> target, FrameCallback frameCallback = {});
  void IndicateTouchAt(QPointF point);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Place(QPointF point);

  QPointer<QQuickItem> rt;
  QPointF position;
  QPointF moveVel;
  double touchEffectScaleVel = 0;
  double fingerImageScaleVel = 0;
};

}  // namespace devtools
