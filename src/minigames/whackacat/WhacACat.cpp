/*
 * Holds one figure's look and counts down its hittable window. BeginWeak opens the window, Update
 * runs it out, and SetWeak reports a cat's ending to the game. A hit reports through the hole
 * instead and then closes the window silently, so that one window is not counted twice.
 */
#include "minigames/whackacat/WhacACat.h"

#include "engine/Time.h"
#include "minigames/whackacat/WhacACatHole.h"
#include "minigames/whackacat/WhacACatMinigame.h"
#include "shell/sound/Sound.h"

namespace minigames {

void WhacACat::SetIsCat(bool isCat) {
  isCat_ = isCat;
  emit lookChanged();
}

void WhacACat::SetIsShielded(bool shielded) {
  isShielded_ = shielded;
  catFaceVisible_ = true;
  emit lookChanged();
}

void WhacACat::SetCatImageSprite(int faceIndex) {
  catSpriteIndex_ = faceIndex;
  emit lookChanged();
}

void WhacACat::SetCatWolfActive(bool isCat, bool isShielded) {
  SetIsCat(isCat);
  SetIsShielded(isShielded);
}

void WhacACat::BeginWeak() {
  float length = 0;
  if (whacACatMinigame) {
    if (const auto& stage = whacACatMinigame->StageData())
      length = isShielded_ ? stage->shieldWeakTotalTime.ToFloat() : stage->weakTotalTime.ToFloat();
  }
  // Set before the flag, so that listeners to weakChanged already read the new window's times.
  weakRemainTime_ = length;
  weakTotalTime_ = length;
  SetWeakFlag(true);
  shell::Sound::PlayWhooshAir();
}

void WhacACat::SetWeak(bool newWeak, bool runaway) {
  // Needs an open window, so ending one that is already closed reports nothing.
  if (weak_ && !newWeak && isCat_ && whacACatMinigame) whacACatMinigame->OnEndWeak(runaway, true);
  SetWeakFlag(newWeak);
}

void WhacACat::RemoveShield() {
  isShielded_ = false;
  catFaceVisible_ = false;
  emit lookChanged();
}

QObject* WhacACat::HoleObject() const {
  return whacACatHole.data();
}

void WhacACat::SetHoleObject(QObject* hole) {
  whacACatHole = qobject_cast<WhacACatHole*>(hole);
}

QRectF WhacACat::Rect() const {
  return rt ? rt->mapRectToScene(QRectF(0, 0, rt->width(), rt->height())) : QRectF();
}

void WhacACat::Update() {
  if (!weak_) return;
  const auto dt = static_cast<float>(engine::Time::deltaTime);
  // The escape counts in the frame in which the window runs out.
  if (weakRemainTime_ > 0 && weakRemainTime_ - dt <= 0) {
    // Runs once per window: with 0.01 s left and a frame of 0.016 s the test passes, and the
    // remainder is negative afterwards.
    if (whacACatHole) whacACatHole->TriggerSafeRetreat();
    SetWeak(false, true);
  }
  weakRemainTime_ -= dt;
}

void WhacACat::SetWeakFlag(bool weak) {
  if (weak_ == weak) return;
  weak_ = weak;
  emit weakChanged();
}

}  // namespace minigames
