/*
 * Plays one video at a time as a small state machine: Play starts it, Update moves it forward each
 * frame, and Close ends it. The back key is held from Play until Close or destruction. Each
 * callback is moved out of its field before it is called, so it runs at most once.
 */
#include "platform/local/LocalAdScreen.h"

#include <cmath>

#include "core/text/LocalizedTextUtil.h"
#include "engine/Time.h"
#include "platform/input/KelmoInputSystem.h"

namespace platform {

LocalAdScreen::~LocalAdScreen() {
  if (current_ == this) current_ = nullptr;
  if (playing_) KelmoInputSystem::SetBackKeyTaken(false);
}

LocalAdScreen* LocalAdScreen::Current() {
  return current_;
}

void LocalAdScreen::Awake() {
  current_ = this;
}

void LocalAdScreen::OnDestroy() {
  if (current_ == this) current_ = nullptr;
}

void LocalAdScreen::Play(double seconds, bool pays, std::function<void()> onEarned, std::function<void()> onClosed) {
  if (playing_) Close();
  playing_ = true;
  pays_ = pays;
  earned_ = false;
  lengthSec_ = std::max(0.0, seconds);
  playedSec_ = 0;
  onEarned_ = std::move(onEarned);
  onClosed_ = std::move(onClosed);
  KelmoInputSystem::SetBackKeyTaken(true);
  emit playingChanged();
  emit progressChanged();
}

void LocalAdScreen::Close() {
  if (!playing_) return;
  playing_ = false;
  onEarned_ = {};
  KelmoInputSystem::SetBackKeyTaken(false);
  emit playingChanged();
  if (auto closed = std::exchange(onClosed_, {})) closed();
}

void LocalAdScreen::Update() {
  if (!playing_) return;
  // Checked before time is added, so a back press in the very frame that would finish the video
  // closes it without the reward.
  if (KelmoInputSystem::WasBackKeyPressedThisFrame()) {
    Close();
    return;
  }
  playedSec_ += engine::Time::unscaledDeltaTime;
  // A video that never pays stalls half-way, as a stuck one does.
  if (!pays_) playedSec_ = std::min(playedSec_, lengthSec_ / 2);
  // `earned_` stays set until the next Play, and the video remains open after the reward until it
  // is closed.
  if (!earned_ && pays_ && playedSec_ >= lengthSec_) {
    earned_ = true;
    if (auto earned = std::exchange(onEarned_, {})) earned();
  }
  emit progressChanged();
}

int LocalAdScreen::SecondsLeft() const {
  // Rounds up, so 4.2 seconds left reads 5, and 0 appears only when the full length has played.
  return static_cast<int>(std::ceil(std::max(0.0, lengthSec_ - playedSec_)));
}

QString LocalAdScreen::StatusText() const {
  if (earned_)
    return QString::fromStdString(core::LocalizedTextUtil::Localized("\\보상을 받았어요! 광고를 닫아 주세요."));
  if (playedSec_ >= lengthSec_) return {};
  return QString::fromStdString(core::LocalizedTextUtil::Localized("\\{0}초 후에 보상을 받아요", {SecondsLeft()}));
}

}  // namespace platform
