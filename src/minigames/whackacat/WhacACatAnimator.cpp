/*
 * Steps the figure through rising, standing out and sinking, with the time spent in the current
 * state deciding its height. Triggers are looked at inside Step, so a trigger set between frames
 * acts on the next one. Enter restarts the clock at each change of state and runs the hooks of the
 * hidden state.
 */
#include "minigames/whackacat/WhacACatAnimator.h"

#include <algorithm>

namespace minigames {

namespace {

// Fast at first, slow at the end: half the time gives 0.75 of the way.
double Eased(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - (1 - t) * (1 - t);
}

}  // namespace

bool WhacACatAnimator::Take(Trigger trigger) {
  if (!IsSet(trigger)) return false;
  ResetTrigger(trigger);
  return true;
}

void WhacACatAnimator::Enter(State state) {
  // The exit hook still sees the old state; the enter hook further down sees the new one, with the
  // rise at 0.
  if (state_ == State::CompletelyHidden && state != State::CompletelyHidden && hooks_.exitCompletelyHidden)
    hooks_.exitCompletelyHidden();
  state_ = state;
  elapsed_ = 0;
  if (state == State::CompletelyHidden) {
    rise_ = 0;
    if (hooks_.enterCompletelyHidden) hooks_.enterCompletelyHidden();
  }
}

void WhacACatAnimator::Step(double dt) {
  elapsed_ += dt;
  // Out of the hole, a hit or a retreat sends the figure back down from wherever it is.
  if (state_ != State::CompletelyHidden && state_ != State::Retreating) {
    const bool hit = Take(Trigger::Hit);
    // A hit takes precedence. A retreat set in the same frame stays set until the hidden state
    // clears it.
    const bool retreat = !hit && Take(Trigger::SafeRetreat);
    if (hit || retreat) {
      bonked_ = hit;
      // Sinking starts from the current height, so a figure caught halfway does not jump.
      retreatFrom_ = rise_;
      retreatLength_ = hit ? kHitRetreat : kSafeRetreat;
      Enter(State::Retreating);
      return;
    }
  }
  switch (state_) {
    case State::CompletelyHidden:
      // A hit fired at a hidden figure (every hole gets one when a game ends) has nothing to send back.
      ResetTrigger(Trigger::Hit);
      ResetTrigger(Trigger::SafeRetreat);
      // One start is taken per step, in this order of precedence.
      if (Take(Trigger::StartPeep)) {
        Enter(State::Peeping);
      } else if (Take(Trigger::StartImmediatePop)) {
        Enter(State::Popping);
      } else if (Take(Trigger::StartPeepOnly)) {
        Enter(State::PeepingOnly);
      }
      break;
    case State::Peeping:
      if (elapsed_ < kPeekRise) {
        rise_ = kPeekHeight * Eased(elapsed_ / kPeekRise);
      } else if (elapsed_ < kPeekRise + kPeekHold) {
        rise_ = kPeekHeight;
      } else if (elapsed_ < kPeekRise + kPeekHold + kPopRise) {
        // The rise is still at or below the peek height when the pop begins and above it once the
        // pop moves, which keeps the hook from repeating.
        if (rise_ <= kPeekHeight && hooks_.beginPopPreWeak) hooks_.beginPopPreWeak();
        rise_ = kPeekHeight + (1 - kPeekHeight) * Eased((elapsed_ - kPeekRise - kPeekHold) / kPopRise);
      } else {
        rise_ = 1;
        Enter(State::Out);
        // Called after Enter, so the hook finds the figure in the Out state.
        if (hooks_.beginWeak) hooks_.beginWeak();
      }
      break;
    case State::Popping:
      if (elapsed_ < kPopRise) {
        rise_ = Eased(elapsed_ / kPopRise);
      } else {
        rise_ = 1;
        Enter(State::Out);
        if (hooks_.beginWeak) hooks_.beginWeak();
      }
      break;
    case State::Out:
      rise_ = 1;
      break;
    case State::PeepingOnly:
      if (elapsed_ < kPeekRise) {
        rise_ = kPeekHeight * Eased(elapsed_ / kPeekRise);
      } else if (elapsed_ < kPeekRise + kPeepOnlyHold) {
        rise_ = kPeekHeight;
      } else {
        retreatFrom_ = rise_;
        retreatLength_ = kSafeRetreat;
        bonked_ = false;
        Enter(State::Retreating);
      }
      break;
    case State::Retreating:
      if (elapsed_ < retreatLength_) {
        rise_ = retreatFrom_ * (1 - Eased(elapsed_ / retreatLength_));
      } else {
        Enter(State::CompletelyHidden);
      }
      break;
  }
}

}  // namespace minigames
