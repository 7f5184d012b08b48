/*
 * Turns the roller: starting, stopping, changing speed and restoring all end in
 * UpdateAngularVelocity, which writes the body's velocity and keeps the reel sound in step.
 * Whether the roller turns is not stored but read back from the body, so without a body it counts
 * as still.
 */
#include "shop/drawmachine/DrawRoller.h"

#include <cmath>

#include "core/util/KelmoRandom.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/sound/Sound.h"
#include "shop/drawmachine/DrawRollerBallDetector.h"

namespace shop {

DrawRoller::DrawRoller(QObject* parent) : engine::Component(parent) {}

void DrawRoller::StartRotation(RotationDirectionType direction) {
  rotationDirection = direction;
  UpdateAngularVelocity(false);
}

void DrawRoller::StopRotation() {
  UpdateAngularVelocity(true);
}

void DrawRoller::SetNormalRotationSpeed() {
  rotationSpeedScale = 1;
  UpdateAngularVelocity(!Rotating());
}

void DrawRoller::SetSlowRotationSpeed() {
  rotationSpeedScale = 0.5f;
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawSlow, 0, 0);
  UpdateAngularVelocity(!Rotating());
}

void DrawRoller::SetVerySlowRotationSpeed() {
  rotationSpeedScale = 0.25f;
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawVerySlow, 0, 0);
  UpdateAngularVelocity(!Rotating());
}

void DrawRoller::UpdateAngularVelocity(bool stop) {
  const float old = GetRigidbodyAngularVelocity();
  // The enum's value is the sign: with angVel 70, scale 0.5 and Clockwise this is 0.5 * 70 * -1 =
  // -35 degrees per second.
  const float velocity = stop ? 0.0f : rotationSpeedScale * angVel * float(static_cast<int32_t>(rotationDirection));
  if (rb) rb->SetAngularVelocity(velocity);
  shell::Sound::SetLoopedEffectPitch(rotationSpeedScale);
  // The loop starts or stops only on a change between still and turning; a new speed while turning
  // changes just the pitch.
  if (old != 0 && velocity == 0) {
    shell::Sound::StopLoopedEffect();
  } else if (old == 0 && velocity != 0) {
    shell::Sound::PlayLoopedEffectFile(reelSound, rotationSpeedScale);
  }
  emit rotationChanged();
}

engine::Routine DrawRoller::MoveToRestPositionAndWaitCoro() {
  rotationSpeedScale = 1;
  restErrorRange = core::KelmoRandom::Range(5.0f, 10.0f);
  if (IsRestRotation()) co_return;
  StartRotation(core::KelmoRandom::Range(0, 2) != 0 ? RotationDirectionType::Counterclockwise
                                                    : RotationDirectionType::Clockwise);
  // Looked at after every physics step, so that even a fast game cannot turn past the rest window.
  co_await engine::WaitCondition{[this] { return IsRestRotation(); }, engine::RoutinePhase::FixedStep};
  StopRotation();
}

void DrawRoller::SetRigidbodyState(float rotation, float speedScale, bool rotating, RotationDirectionType direction) {
  if (rb) rb->SetRotation(rotation);
  rotationSpeedScale = speedScale;
  rotationDirection = direction;
  UpdateAngularVelocity(!rotating);
}

float DrawRoller::GetRigidbodyRotation() const {
  return rb ? rb->Rotation() : 0;
}

float DrawRoller::GetRigidbodyAngularVelocity() const {
  return rb ? rb->AngularVelocity() : 0;
}

bool DrawRoller::Detected() const {
  return detector && detector->Detected();
}

bool DrawRoller::IsRestRotation() const {
  // Brings the difference into -180 to 180, so full turns do not matter: with rest at 90 and a
  // rotation of 455, fmod gives -5, then 355, then -5 again, which is inside an error range of 10.
  float d = std::fmod(restRotation - GetRigidbodyRotation(), 360.0f);
  if (d < 0) d += 360;
  if (d > 180) d -= 360;
  return std::abs(d) < restErrorRange;
}

}  // namespace shop
