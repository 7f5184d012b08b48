/*
 * Builds wide integers, points and colours from float draws of the global generator, so a
 * configured seed replays them, while shuffles use the separate generator held here. The two point
 * functions draw until a candidate fits, so the number of draws they use up varies.
 */
#include "core/util/KelmoRandom.h"

#include <cmath>
#include <limits>

namespace core {

KelmoRandom::Generator& KelmoRandom::Rng() {
  static Generator rng{std::random_device{}() ^ (uint64_t{std::random_device{}()} << 32)};
  return rng;
}

int64_t KelmoRandom::Range(int64_t min, int64_t max) {
  const float v = GlobalRandom::Range(static_cast<float>(min), static_cast<float>(max));
  // 2^63 is the first float past the range; a float conversion beyond it would be undefined.
  constexpr float kLimit = 9.2233720368547758e18f;
  // The int64 maximum becomes 2^63 as a float, so a draw at the top end has to be clamped.
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

Vector2 KelmoRandom::InsideUnitCircle() {
  for (;;) {
    const Vector2 p{GlobalRandom::Range(-1.0f, 1.0f), GlobalRandom::Range(-1.0f, 1.0f)};
    // Rejecting the square's corners keeps the spread even over the disc; about 79% of the tries
    // pass.
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Vector3 KelmoRandom::OnUnitSphere() {
  for (;;) {
    const Vector3 p{GlobalRandom::Range(-1.0f, 1.0f), GlobalRandom::Range(-1.0f, 1.0f),
                    GlobalRandom::Range(-1.0f, 1.0f)};
    const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
    // Points near the centre lose precision when scaled up; points outside the ball would skew the spread.
    if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) {
      const float length = std::sqrt(lengthSquared);
      return {p.x / length, p.y / length, p.z / length};
    }
  }
}

Rgba KelmoRandom::HsvToRgb(float hue, float saturation, float value) {
  // A hue of -0.25 wraps to 0.75, so h is 4.5: sector 4, f 0.5. At full saturation and value that
  // gives (0.5, 0, 1).
  const float h = (hue - std::floor(hue)) * 6.0f;  // hue wraps round the circle
  // A tiny negative hue can round up to h = 6; the remainder brings it back to sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = value * (1 - saturation);
  const float q = value * (1 - saturation * f);
  const float t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, 1};
    case 1:
      return {q, value, p, 1};
    case 2:
      return {p, value, t, 1};
    case 3:
      return {p, q, value, 1};
    case 4:
      return {t, p, value, 1};
    default:
      return {value, p, q, 1};
  }
}

Rgba KelmoRandom::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                           float valueMax) {
  // Separate statements fix the order of the draws, which function arguments would not.
  const float h = GlobalRandom::Range(hueMin, hueMax);
  const float s = GlobalRandom::Range(saturationMin, saturationMax);
  const float v = GlobalRandom::Range(valueMin, valueMax);
  return HsvToRgb(h, s, v);
}

}  // namespace core
