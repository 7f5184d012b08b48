#pragma once

#include <cstdint>
#include <vector>

#include "core/util/DateTime.h"

namespace shop {

// One live event as the events dialog lists it: its line's text reference, the multiplier in force
// (1 when it does not run) and its UTC window.
struct LiveEvent {
  const char* textReference;
  int32_t ratio = 1;
  core::DateTime begin;
  core::DateTime end;
};

// The line references of the four live events, in the dialog's order.
inline constexpr const char* kRiceEventText = "\\$켈모 생성 에너지 이벤트 문구$";
inline constexpr const char* kFeverEventText = "\\$피버타임 에너지 보상 이벤트 문구$";
inline constexpr const char* kDrawEventText = "\\$야옹뽑기 에너지 보상 이벤트 문구$";
inline constexpr const char* kStainEventText = "\\$물방울 청소 와사비 보석 보상 이벤트 문구$";

// The events that run, in the order given.
std::vector<LiveEvent> RunningEvents(const std::vector<LiveEvent>& events);

// The badge of the events button: rice income, fever reward or lucky-draw rice raised. Stain gems do
// not light it.
inline bool EventBadgeOn(int32_t riceRatio, int32_t feverRatio, int32_t drawRatio) {
  return riceRatio > 1 || feverRatio > 1 || drawRatio > 1;
}

// A UTC date-time as the device's wall clock shows it. The earliest and latest date-times stay as they
// are.
core::DateTime ToLocalTime(core::DateTime utc);

// Where the events button's balloon floats at game time t: it rises 20 units and sinks back every 8 s,
// and rocks from -4 to +4 degrees (positive: counter-clockwise) and back every 16 s.
struct BalloonPose {
  double rise = 0;
  double tiltDegrees = 0;
};
BalloonPose BalloonPoseAt(double t);

}  // namespace shop
