#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The format-preserving cipher FF1 over AES: a string of symbols of a given radix encrypts to a string
// of the same length and radix. Used only by a developer harness.
class Ff1 {
 public:
  // A 16-, 24- or 32-byte AES key; radix 2 to 65,536. Raises std::invalid_argument otherwise.
  Ff1(std::vector<uint8_t> key, uint32_t radix, size_t maxTweakLength);

  // Symbols below the radix; at least two of them. Raises std::invalid_argument for a symbol out of
  // range, a string with fewer than a million values at this radix or a tweak longer than the maximum.
  std::vector<uint32_t> Encrypt(std::span<const uint32_t> symbols, std::span<const uint8_t> tweak) const;
  std::vector<uint32_t> Decrypt(std::span<const uint32_t> symbols, std::span<const uint8_t> tweak) const;

  uint32_t Radix() const { return radix_; }

 private:
  std::vector<uint32_t> Run(std::span<const uint32_t> symbols, std::span<const uint8_t> tweak, bool encrypt) const;

  std::vector<uint8_t> key_;
  uint32_t radix_;
  size_t maxTweakLength_;
};

}  // namespace platform
