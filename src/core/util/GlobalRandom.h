#pragma once

#include <cstdint>
#include <random>

namespace core {

// The one process-wide random generator behind every random range, point, colour and pick of the game.
// The configuration may seed it once at start (its "random seed", so that tests and the drive tool
// replay a run); otherwise it seeds itself from the operating system's random source on first use.
class GlobalRandom {
 public:
  using Generator = std::mt19937_64;

  static void Seed(uint64_t seed);
  static bool IsSeededFromConfiguration();
  static Generator& Get();

  // Uniform in [min, max); min itself when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();
};

// A uniform integer in [0, count) from any generator, the same on every platform (the standard
// distributions are not). Count must be above 0.
template <std::uniform_random_bit_generator G>
uint64_t UniformIndex(G& generator, uint64_t count) {
  static_assert(G::min() == 0, "needs a generator whose range starts at 0");
  using Word = typename G::result_type;
  constexpr uint64_t kRange = static_cast<uint64_t>(G::max());
  static_assert(kRange == 0xFFFFFFFFull || kRange == ~0ull, "needs a 32-bit or 64-bit generator");
  const uint64_t limit = kRange - (kRange % count + 1) % count;  // largest draw that keeps the result unbiased
  for (;;) {
    const uint64_t draw = static_cast<uint64_t>(static_cast<Word>(generator()));
    if (draw <= limit) return draw % count;
  }
}

}  // namespace core
