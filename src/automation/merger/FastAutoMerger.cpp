/*
 * Slides a picture between two positions worked out once in Start. Reveal and the countdown in
 * Update only switch the target, and the damped motion at the end of Update carries the picture
 * there over several frames; Hide instead jumps straight to the lowered position.
 */
#include "automation/merger/FastAutoMerger.h"

#include "engine/Time.h"
#include "shell/behaviours/Motion.h"

namespace automation {

void FastAutoMerger::Start() {
  if (!image) return;
  revealRectPos = image->position();
  // Half of it stays in view below the bar's edge, a hint that it is there.
  hiddenRectPos = revealRectPos + QPointF(0, image->height() / 2);
  Hide();
}

void FastAutoMerger::Hide() {
  const bool wasRevealed = Revealed();
  revealRemainTime = 0;
  targetRectPos = hiddenRectPos;
  // Speed left over from a slide would otherwise push the picture away from its hidden place on
  // the next frame.
  rectPosVel = {};
  if (image) image->setPosition(hiddenRectPos);
  if (wasRevealed) emit revealedChanged();
}

void FastAutoMerger::Reveal() {
  const bool wasRevealed = Revealed();
  targetRectPos = revealRectPos;
  // A second call while the sign shows restarts the full time rather than adding to it.
  revealRemainTime = revealTime;
  if (!wasRevealed && Revealed()) emit revealedChanged();
}

void FastAutoMerger::Update() {
  const double dt = engine::Time::deltaTime;
  if (revealRemainTime > 0) {
    revealRemainTime -= dt;
    if (revealRemainTime <= 0) {
      targetRectPos = hiddenRectPos;
      emit revealedChanged();
    }
  }
  if (!image) return;
  double velX = rectPosVel.x();
  double velY = rectPosVel.y();
  const QPointF now = image->position();
  const double x = shell::motion::SmoothDamp(now.x(), targetRectPos.x(), velX, smoothTime, dt);
  const double y = shell::motion::SmoothDamp(now.y(), targetRectPos.y(), velY, smoothTime, dt);
  rectPosVel = {velX, velY};
  image->setPosition({x, y});
}

}  // namespace automation
