#pragma once

#include <array>
#include <functional>

namespace minigames {

// The figure's animation as a small state machine with the five triggers of the game. A trigger
// stays set until a state takes it. Peep and pop bring the figure out and open its hittable window
// (`beginWeak`) when it is all the way out; peep-only looks out for a moment and sinks back by itself
// without a window. "Hit" and "SafeRetreat" send an appeared figure back down into the completely
// hidden state, which also takes a "Hit" left over from the end of a game, so that the next
// appearance is never sent back before its window opens.
class WhacACatAnimator {
 public:
  enum class Trigger { StartPeep, StartImmediatePop, StartPeepOnly, Hit, SafeRetreat };
  enum class State { CompletelyHidden, Peeping, Popping, Out, PeepingOnly, Retreating };

  // Hooks into the figure: the window opens; the completely hidden state is entered and left.
  struct Hooks {
    std::function<void()> beginPopPreWeak;
    std::function<void()> beginWeak;
    std::function<void()> enterCompletelyHidden;
    std::function<void()> exitCompletelyHidden;
  };

  // --- timing, in seconds ---
  static constexpr double kPeekRise = 0.22;     // up to the peek height
  static constexpr double kPeekHold = 0.45;     // a peep's look before it pops
  static constexpr double kPopRise = 0.12;      // from the peek, or from below, all the way out
  static constexpr double kPeepOnlyHold = 0.9;  // a peep-only's look before it sinks back
  static constexpr double kHitRetreat = 0.16;   // knocked back down
  static constexpr double kSafeRetreat = 0.3;   // slipping away
  static constexpr double kPeekHeight = 0.38;   // share of the figure shown while peeking

  explicit WhacACatAnimator(Hooks hooks) : hooks_(std::move(hooks)) {}

  void SetTrigger(Trigger trigger) { triggers_[Index(trigger)] = true; }
  void ResetTrigger(Trigger trigger) { triggers_[Index(trigger)] = false; }
  bool IsSet(Trigger trigger) const { return triggers_[Index(trigger)]; }

  // Advances the animation by `dt` seconds.
  void Step(double dt);

  State CurrentState() const { return state_; }
  // How far the figure stands out of its hole: 0 hidden, 1 all the way out.
  double Rise() const { return rise_; }
  // Whether the figure is sinking after a hit (a squash for the look).
  bool Bonked() const { return state_ == State::Retreating && bonked_; }

 private:
  static constexpr size_t Index(Trigger t) { return static_cast<size_t>(t); }
  bool Take(Trigger trigger);
  void Enter(State state);

  Hooks hooks_;
  std::array<bool, 5> triggers_{};
  State state_ = State::CompletelyHidden;
  double elapsed_ = 0;
  double rise_ = 0;
  double retreatFrom_ = 0;
  double retreatLength_ = kSafeRetreat;
  bool bonked_ = false;
};

}  // namespace minigames
