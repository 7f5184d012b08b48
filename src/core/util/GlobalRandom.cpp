/*
 * Draws integers and floats from one shared 64-bit generator by way of UniformIndex, so a given
 * seed and order of calls replay the same results.
 */
#include "core/util/GlobalRandom.h"

#include <cmath>

namespace core {

namespace {

struct State {
  GlobalRandom::Generator generator{std::random_device{}() ^ (uint64_t{std::random_device{}()} << 32)};
  bool seededFromConfiguration = false;
};

State& TheState() {
  static State state;
  return state;
}

constexpr uint32_t kFloatSteps = 1u << 24;  // a float holds every step exactly

}  // namespace

void GlobalRandom::Seed(uint64_t seed) {
  TheState().generator.seed(seed);
  TheState().seededFromConfiguration = true;
}

bool GlobalRandom::IsSeededFromConfiguration() {
  return TheState().seededFromConfiguration;
}

GlobalRandom::Generator& GlobalRandom::Get() {
  return TheState().generator;
}

int32_t GlobalRandom::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  // Widened to 64 bits because the full int32 range spans 4,294,967,295, which overflows int32.
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min});
  return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(UniformIndex(Get(), span)));
}

float GlobalRandom::Value() {
  // Draws 0 to 2^24 inclusive, so both 0 and 1 can come out.
  return static_cast<float>(UniformIndex(Get(), kFloatSteps + 1)) / kFloatSteps;
}

float GlobalRandom::Range(float min, float max) {
  const float t = Value();
  // Rounding in the formula below could miss max.
  if (t >= 1.0f) return max;
  return min + (max - min) * t;
}

}  // namespace core
