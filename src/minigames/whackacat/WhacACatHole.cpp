/*
 * Joins a figure to its animation. The start operations dress the figure and set a trigger; Update
 * steps the animator, whose hooks open the window and record when the figure leaves or reaches the
 * hidden state. The game picks free holes by that record and sends its touches to Hit.
 */
#include "minigames/whackacat/WhacACatHole.h"

#include <QQuickItem>

#include "engine/Time.h"
#include "minigames/whackacat/WhacACat.h"
#include "minigames/whackacat/WhacACatMinigame.h"
#include "minigames/whackacat/WhacACatRules.h"

namespace minigames {

using Trigger = WhacACatAnimator::Trigger;

WhacACatHole::WhacACatHole(QObject* parent)
    : engine::Component(parent),
      animator_(WhacACatAnimator::Hooks{
          .beginPopPreWeak =
              [this] {
                if (cat) cat->BeginPopPreWeak();
              },
          .beginWeak =
              [this] {
                if (cat) cat->BeginWeak();
              },
          .enterCompletelyHidden =
              [this] {
                // The figure may be unset or already destroyed, so each hook checks it before use.
                if (!cat) return;
                cat->SetAppeared(false);
                // The reuse interval in CatNotAppearedSufficiently is measured from this time. A
                // figure that was never hidden holds minus infinity and is free at once.
                cat->SetCompletelyHiddenTime(engine::Time::time);
              },
          .exitCompletelyHidden =
              [this] {
                if (cat) cat->SetAppeared(true);
              },
      }) {}

// The look is set before the animator can take the trigger, so the figure does not rise with the
// previous one's look.
void WhacACatHole::Start(Trigger trigger, int faceIndex, bool isCat, bool isShielded) {
  if (!cat) return;
  cat->SetIsCat(isCat);
  cat->SetIsShielded(isShielded);
  animator_.SetTrigger(trigger);
  // A wolf leaves the cat's face index as it was.
  if (isCat) cat->SetCatImageSprite(faceIndex);
  // Taken at once, so that no other loop picks the hole before its figure has gone down again.
  cat->SetAppeared(true);
}

void WhacACatHole::StartPeep(int faceIndex, bool isCat, bool isShielded) {
  Start(Trigger::StartPeep, faceIndex, isCat, isShielded);
}

void WhacACatHole::StartImmediatePop(int faceIndex, bool isCat, bool isShielded) {
  Start(Trigger::StartImmediatePop, faceIndex, isCat, isShielded);
}

void WhacACatHole::StartPeepOnly(int faceIndex, bool isCat) {
  Start(Trigger::StartPeepOnly, faceIndex, isCat, false);
}

bool WhacACatHole::Hit() {
  if (!cat) return false;
  // The first touch costs the shield and leaves the window open, so a second touch in the same
  // window can still score.
  if (cat->IsShielded()) {
    cat->RemoveShield();
    return false;
  }
  // Reported here as no escape, while the window is still open; the silent close below counts
  // nothing.
  if (cat->Weak() && cat->IsCat() && cat->whacACatMinigame) cat->whacACatMinigame->OnEndWeak(false, true);
  cat->SetWeakSilently();
  ResetAllTriggersAndSetHit();
  return true;
}

// Leftover starts would otherwise bring the figure up again once it has gone down.
void WhacACatHole::ResetAllTriggersAndSetHit() {
  animator_.ResetTrigger(Trigger::StartPeep);
  animator_.ResetTrigger(Trigger::StartImmediatePop);
  animator_.ResetTrigger(Trigger::StartPeepOnly);
  animator_.ResetTrigger(Trigger::SafeRetreat);
  animator_.SetTrigger(Trigger::Hit);
  if (cat) cat->SetWeakSilently();
}

bool WhacACatHole::CatNotAppearedSufficiently() const {
  return cat && !cat->Appeared() && engine::Time::time - cat->CompletelyHiddenTime() > whacacat::kHiddenBeforeReuseSec;
}

QRectF WhacACatHole::CatRect() const {
  return cat ? cat->Rect() : QRectF();
}

// False for a wolf even during its window, so a touch on one does not count as a hit on a cat.
bool WhacACatHole::CatWeak() const {
  return cat && cat->Weak() && cat->IsCat();
}

bool WhacACatHole::IsCat() const {
  return cat && cat->IsCat();
}

bool WhacACatHole::CatAppeared() const {
  return cat && cat->Appeared();
}

void WhacACatHole::SetCatAppeared(bool appeared) {
  if (cat) cat->SetAppeared(appeared);
}

// The position among all children of the parent item, or 0 when there is no parent.
int WhacACatHole::HoleIndex() const {
  const auto* item = qobject_cast<const QQuickItem*>(Owner());
  if (!item || !item->parentItem()) return 0;
  return static_cast<int>(item->parentItem()->childItems().indexOf(const_cast<QQuickItem*>(item)));
}

void WhacACatHole::SetAnimatorEnabled(bool enabled) {
  if (animatorEnabled_ == enabled) return;
  animatorEnabled_ = enabled;
  emit animationChanged();
}

void WhacACatHole::Update() {
  // While disabled, the animation stands still and set triggers wait for the next enabled frame.
  if (!animatorEnabled_) return;
  const double before = animator_.Rise();
  const bool bonked = animator_.Bonked();
  animator_.Step(engine::Time::deltaTime);
  // Views are told only when the height or the squash really changed.
  if (animator_.Rise() != before || animator_.Bonked() != bonked) emit animationChanged();
}

}  // namespace minigames
