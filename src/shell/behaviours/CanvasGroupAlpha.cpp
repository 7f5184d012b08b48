/*
 * Fades a CanvasGroup towards a target alpha. Setting a target switches touch handling at once and
 * restarts the blend; Update then moves the alpha frame by frame and, once it arrives, runs the
 * pending action.
 */
#include "shell/behaviours/CanvasGroupAlpha.h"

#include <algorithm>

#include "engine/Time.h"
#include "shell/behaviours/Motion.h"

namespace shell {

void CanvasGroupAlpha::SetTargetAlpha(double value) {
  if (canvasGroup) {
    if (value > 0) {
      canvasGroup->SetInteractable(true);
      canvasGroup->SetBlocksRaycasts(!disableRaycasts);
    } else {
      canvasGroup->SetInteractable(alwaysInteractable);
      canvasGroup->SetBlocksRaycasts(false);
    }
  }
  const bool changed = value != targetAlpha_;
  targetAlpha_ = value;
  // Restarts the blend even when the value is unchanged.
  blendRatio = 0;
  if (changed) emit targetAlphaChanged();
}

void CanvasGroupAlpha::SetTargetAlphaOne() {
  SetTargetAlpha(1);
  // With speed 0 the blend would never advance, so the alpha is set directly.
  if (alphaSpeed == 0 && canvasGroup) canvasGroup->SetAlpha(1);
}

void CanvasGroupAlpha::SetTargetAlphaZero() {
  SetTargetAlpha(0);
  if (alphaSpeed == 0 && canvasGroup) canvasGroup->SetAlpha(0);
}

void CanvasGroupAlpha::SetAlphaImmediately(double value) {
  SetTargetAlpha(value);
  if (canvasGroup) canvasGroup->SetAlpha(value);
}

bool CanvasGroupAlpha::TargetReached() const {
  return canvasGroup &&
         motion::Approximately(static_cast<float>(canvasGroup->Alpha()), static_cast<float>(targetAlpha_));
}

void CanvasGroupAlpha::Update() {
  if (!canvasGroup) return;
  if (TargetReached()) {
    if (onTargetReached_) {
      // Cleared before the call, so that the action may set the next one.
      auto action = std::exchange(onTargetReached_, nullptr);
      action();
    }
    return;
  }
  const double s = motion::SmoothStep01(blendRatio);
  // The fade starts from 1 for target 0 and from 0 otherwise: with s at 0.25, target 0 gives 0.75
  // and target 1 gives 0.25.
  const double from = targetAlpha_ == 0 ? 1 : 0;
  canvasGroup->SetAlpha(targetAlpha_ * s + from * (1 - s));
  const double dt = useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
  // At alphaSpeed 2, a 0.1 second frame adds 0.2, so the blend fills in half a second.
  blendRatio = std::clamp(blendRatio + dt * alphaSpeed, 0.0, 1.0);
}

}  // namespace shell
