#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <utility>

#include "core/util/GlobalRandom.h"

namespace core {

struct Vector2 {
  float x = 0;
  float y = 0;
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

// A colour with channels from 0 to 1.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

// Random ranges, points and colours over the global generator, and in-place shuffles.
class KelmoRandom {
 public:
  // The shuffle generator: one per process, seeded from the operating system on every start and never
  // from the configuration, so a fixed "random seed" leaves shuffles as varied as ever.
  using Generator = std::mt19937_64;
  static Generator& Rng();

  // Min inclusive, max exclusive; min when max <= min.
  static int32_t Range(int32_t min, int32_t max) { return GlobalRandom::Range(min, max); }
  // Both ends inclusive.
  static float Range(float min, float max) { return GlobalRandom::Range(min, max); }
  // The float range over both ends taken as floats, truncated toward zero: only 24 significant bits.
  static int64_t Range(int64_t min, int64_t max);

  static Vector2 InsideUnitCircle();
  static Vector3 OnUnitSphere();
  // Hue, saturation and value each drawn from its range (0 to 1); opaque.
  static Rgba ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax);

  // Fisher-Yates from the end: the last position is filled first; every order is equally likely.
  template <std::ranges::random_access_range List, std::uniform_random_bit_generator G>
  static void Shuffle(List&& list, G& random) {
    auto first = std::ranges::begin(list);
    auto n = static_cast<uint64_t>(std::ranges::size(list));
    while (n > 1) {
      const uint64_t k = UniformIndex(random, n);
      --n;
      using std::swap;
      swap(first[static_cast<std::ptrdiff_t>(k)], first[static_cast<std::ptrdiff_t>(n)]);
    }
  }
  template <std::ranges::random_access_range List>
  static void Shuffle(List&& list) {
    Shuffle(std::forward<List>(list), Rng());
  }

  // HSV (each 0 to 1) to RGB, exposed for the colour tests.
  static Rgba HsvToRgb(float hue, float saturation, float value);
};

}  // namespace core
