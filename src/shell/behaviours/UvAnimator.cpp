/*
 * Adds up frame time and turns it into a texture rectangle, signalled only when it changes.
 */
#include "shell/behaviours/UvAnimator.h"

#include "engine/Time.h"

namespace shell {

QRectF UvAnimator::UvRectAt(double t, double repeatCount, double canvasAspect) {
  const double w = repeatCount;
  const double h = w / canvasAspect;
  // Four repeats at aspect 2 give (-1.5, -0.5, 4, 2) at t = 0, centred on (0.5, 0.5).
  return QRectF(t - (w / 2 - 0.5), -(h / 2 - 0.5) - t, w, h);
}

void UvAnimator::Update() {
  uptimeSec += engine::Time::deltaTime;
  AnimateBackground(uptimeSec * speed);
}

void UvAnimator::AnimateBackground(double t) {
  if (!canvas || canvas->width() <= 0 || canvas->height() <= 0) return;
  const QRectF rect = UvRectAt(t, widthRepeatCount, canvas->width() / canvas->height());
  if (rect == uvRect_) return;
  uvRect_ = rect;
  emit uvRectChanged();
}

}  // namespace shell
