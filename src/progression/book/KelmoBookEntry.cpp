/*
 * Holds what one item-book cell displays and signals the view only when a value differs. BookPopup
 * pushes the state in: Show first, then the mutant count and frame, and last either possession
 * marks or a possession number, each of which clears the other. A press goes the other way, from
 * Open to the hub's details popup.
 */
#include "progression/book/KelmoBookEntry.h"

#include "board/hub/KelmoSpawner.h"
#include "core/tables/DataSet.h"
#include "shell/sound/Sound.h"

namespace progression {

void KelmoBookEntry::Show(int level, bool unlocked, const QString& name, const QUrl& sprite, const QColor& color) {
  if (this->level == level && this->unlocked == unlocked && kelmoNameText == name && kelmoImageSprite == sprite &&
      kelmoImageColor == color)
    return;
  this->level = level;
  this->unlocked = unlocked;
  kelmoNameText = name;
  kelmoImageSprite = sprite;
  kelmoImageColor = color;
  emit changed();
}

void KelmoBookEntry::SetPossessionMarks(int count) {
  const bool one = count > 0;
  const bool two = count > 1;
  // The text's visibility is part of the test, so a switch from number to marks is signalled even
  // when both marks are unchanged.
  if (possessImage == one && possess2Image == two && !possessTextVisible) return;
  possessImage = one;
  possess2Image = two;
  possessTextVisible = false;
  emit possessionChanged();
}

void KelmoBookEntry::SetPossessionCount(int count) {
  const QString text = QString::number(count);
  if (!possessImage && !possess2Image && possessTextVisible == (count > 0) && possessText == text) return;
  possessImage = false;
  possess2Image = false;
  possessTextVisible = count > 0;
  possessText = text;
  emit possessionChanged();
}

void KelmoBookEntry::SetMutantRevealCount(int count) {
  QString text;
  // Zero leaves the text empty and hides the icon; from MutantCount upward the number gains a
  // star.
  if (count > 0) {
    text = QString::number(count);
    if (count >= core::DataSet::MutantCount) text += QStringLiteral("★");
  }
  if (mutantIconVisible == (count > 0) && mutantRevealCountText == text) return;
  mutantIconVisible = count > 0;
  mutantRevealCountText = text;
  emit mutantChanged();
}

void KelmoBookEntry::Open() {
  shell::Sound::PlayButtonClick();
  // The click sounds on a locked cell too, but opens nothing.
  if (!unlocked) return;
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get())
    hub->OpenNewKelmoPopup(level, false, 0, nullptr, nullptr, this);
}

void KelmoBookEntry::UpdateFrame() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  // Without a hub, or before Show has set a level, the item counts as not finished.
  const bool finished = hub && level > 0 && !hub->CanKelmoUpgrade(level);
  if (finished == upgradeFinished) return;
  upgradeFinished = finished;
  emit frameChanged();
}

}  // namespace progression
