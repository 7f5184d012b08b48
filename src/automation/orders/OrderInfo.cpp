/*
 * Keeps the panel's open flag in step with its subcanvas, passes the end of an order on to the
 * plate area, and works out the blink tint anew each frame from game time.
 */
#include "automation/orders/OrderInfo.h"

#include <cmath>

#include "automation/orders/OrderPlateRect.h"
#include "engine/Time.h"

namespace automation {

namespace {
constexpr double kBlinkPeriodSec = 0.4;
constexpr float kBlinkDepth = 0.2f;
}  // namespace

void OrderInfo::Open() {
  if (open) return;
  open = true;
  if (subcanvas) subcanvas->Open();
  emit openChanged();
}

void OrderInfo::Close() {
  if (!open) return;
  open = false;
  if (subcanvas) subcanvas->Close();
  emit openChanged();
}

void OrderInfo::TerminateOrder() {
  if (auto* rect = qobject_cast<OrderPlateRect*>(orderPlateRect.data())) rect->TerminateOrder();
}

float OrderInfo::BlinkTint(double timeSec, float speed) {
  // The remainder repeats the wave and abs keeps it valid for a negative speed. At 0.1 s and speed
  // 1 the phase is 0.25, the rise 0.5 and the tint 0.9.
  const double phase = std::fmod(std::abs(timeSec * speed), kBlinkPeriodSec) / kBlinkPeriodSec;
  const double rise = phase < 0.5 ? phase * 2 : (1 - phase) * 2;
  return 1 - kBlinkDepth + static_cast<float>(rise) * kBlinkDepth;
}

void OrderInfo::Update() {
  const float next = blink ? BlinkTint(engine::Time::time, blinkSpeed) : 1;
  if (next == tint) return;
  tint = next;
  emit tintChanged();
}

}  // namespace automation
