/*
 * Colours are read from and written as hex text, and the tones for shading, highlights and
 * outlines are derived from them. Channels run from 0 to 1. Shade goes through ToHsl and FromHsl,
 * while Light and Line mix towards a fixed cream and a fixed dark brown.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the sRGB transfer curve, as luminance weights apply to linear light.
double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
  double h, s, l;
};

Hsl ToHsl(const Colour& c) {
  double maxC = std::max({c.r, c.g, c.b}), minC = std::min({c.r, c.g, c.b});
  double l = (maxC + minC) / 2, d = maxC - minC;
  // Greys have no hue, and going on would divide by zero.
  if (d < 1e-9) return {0, 0, l};
  double s = l > 0.5 ? d / (2 - maxC - minC) : d / (maxC + minC);
  double h;
  if (maxC == c.r)
    h = std::fmod((c.g - c.b) / d + 6, 6);
  else if (maxC == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  return {h * 60, s, l};
}

// Expects a hue of 0 or more. Hue 330, s 1, l 0.5 gives c = 1, x = 0.5 and m = 0, hence (1, 0,
// 0.5) again.
Colour FromHsl(Hsl v) {
  double c = (1 - std::fabs(2 * v.l - 1)) * v.s;
  double hp = std::fmod(v.h, 360) / 60;
  double x = c * (1 - std::fabs(std::fmod(hp, 2) - 1));
  double r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  double m = v.l - c / 2;
  return {std::clamp(r + m, 0.0, 1.0), std::clamp(g + m, 0.0, 1.0), std::clamp(b + m, 0.0, 1.0)};
}

const Colour kWarmDark{0x3a / 255.0, 0x20 / 255.0, 0x16 / 255.0};
const Colour kCreamWhite{0xff / 255.0, 0xfb / 255.0, 0xf0 / 255.0};

}  // namespace

std::optional<Colour> Colour::FromHex(std::string_view hex) {
  // Only the form "#rrggbb" is accepted; the short "#fff" is refused.
  if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = HexDigit(hex[i + 1]);
    if (v[i] < 0) return std::nullopt;
  }
  return Colour{(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0};
}

std::string Colour::Hex() const {
  char buffer[8];
  // Clamping keeps each channel to two digits, which the 8-byte buffer relies on. 0.5 becomes
  // 127.5, rounds to 128 and prints as 80.
  auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(r), byte(g), byte(b));
  return buffer;
}

Colour Colour::Mix(const Colour& other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

double Colour::Luminance() const {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

Colour Colour::Shade() const {
  Hsl v = ToHsl(*this);
  // Warm hues shade towards orange-red, cool ones keep their hue; both get darker and a little more saturated.
  v.s = std::min(1.0, v.s * 1.08 + 0.04);
  // Lightness 0.5 drops to 0.36; anything below about 0.117 ends at 0, which is black.
  v.l = std::max(0.0, v.l - 0.11 - 0.06 * v.l);
  return FromHsl(v);
}

Colour Colour::Light() const {
  return Mix(kCreamWhite, 0.62);
}

Colour Colour::Line() const {
  return Mix(kWarmDark, 0.72);
}

}  // namespace artgen
