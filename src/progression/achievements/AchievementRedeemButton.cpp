/*
 * Turns a held press into repeated redeems of one row. The press starts a clock and notes the
 * row's condition; each frame Update advances the clock and asks RepeatRedeemDue whether to call
 * RedeemInternal again. Press and release also switch the enclosing list's scrolling off and on,
 * so they must come in pairs.
 */
#include "progression/achievements/AchievementRedeemButton.h"

#include <QQuickItem>

#include "engine/Time.h"
#include "progression/achievements/AchievementEntry.h"
#include "progression/achievements/AchievementRules.h"
#include "shell/behaviours/KelmoScrollRect.h"

namespace progression {

namespace {

// Climbs from the owner through its parent items and takes the nearest scroll rect that is a
// direct child of one; null when there is none.
shell::KelmoScrollRect* EnclosingScrollRect(QObject* owner) {
  for (auto* item = qobject_cast<QQuickItem*>(owner); item; item = item->parentItem())
    if (auto* rect = item->findChild<shell::KelmoScrollRect*>(QString(), Qt::FindDirectChildrenOnly)) return rect;
  return nullptr;
}

}  // namespace

QObject* AchievementRedeemButton::EntryObject() const {
  return achievementEntry.data();
}

void AchievementRedeemButton::SetEntryObject(QObject* entry) {
  achievementEntry = qobject_cast<AchievementEntry*>(entry);
}

void AchievementRedeemButton::OnPointerDown() {
  down_ = true;
  downDuration_ = 0;
  repeatAchievementCondition_ = achievementEntry ? achievementEntry->Condition() : QString();
  SetScrollEnabled(false);
  emit downChanged();
}

void AchievementRedeemButton::OnPointerUp() {
  const bool wasDown = down_;
  down_ = false;
  // With the last repeat back at 0, the next hold's first repeat waits on the threshold alone.
  // downDuration_ stays, as RepeatedThresholdSatisfied still reads it after the release.
  lastRepeatRedeemTime_ = 0;
  SetScrollEnabled(true);
  if (wasDown) emit downChanged();
}

// A button disabled while held would otherwise leave its list unable to scroll.
void AchievementRedeemButton::OnDisable() {
  OnPointerUp();
}

void AchievementRedeemButton::Update() {
  if (!down_ || !achievementEntry) return;
  downDuration_ += engine::Time::deltaTime;
  // The row went over to another group while held: no repeats until the next press.
  if (achievementEntry->Condition() != repeatAchievementCondition_) return;
  if (!RepeatRedeemDue(downDuration_, engine::Time::time - lastRepeatRedeemTime_, repeatRedeemThreshold,
                       repeatRedeemInterval))
    return;
  achievementEntry->RedeemInternal();
  lastRepeatRedeemTime_ = engine::Time::time;
}

void AchievementRedeemButton::SetScrollEnabled(bool enabled) {
  shell::KelmoScrollRect* rect = EnclosingScrollRect(Owner());
  if (!rect || !rect->scrollView) return;
  // Back on, the list scrolls again only where its groups let it.
  rect->scrollView->setProperty("interactive", enabled && rect->IsScrolling());
}

}  // namespace progression
