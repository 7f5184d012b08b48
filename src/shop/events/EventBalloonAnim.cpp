#include "shop/events/EventBalloonAnim.h"

#include "engine/Time.h"
#include "shop/events/CurrentEvents.h"

namespace shop {

void EventBalloonAnim::Start() {
  if (rectTransform) initialAnchoredPosition = rectTransform->position();
}

void EventBalloonAnim::Update() {
  if (!rectTransform) return;
  const BalloonPose pose = BalloonPoseAt(engine::Time::time);
  // The screen's y grows downwards and its rotation turns clockwise.
  rectTransform->setPosition(initialAnchoredPosition - QPointF(0, pose.rise));
  rectTransform->setRotation(-pose.tiltDegrees);
}

}  // namespace shop
