#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace artgen {

// An sRGB colour with channels in 0..1, and the shades the creature art derives from one base colour.
struct Colour {
  double r = 0, g = 0, b = 0;

  static std::optional<Colour> FromHex(std::string_view hex);
  std::string Hex() const;

  Colour Mix(const Colour& other, double amountOfOther) const;
  // Relative luminance as used for contrast, 0 black .. 1 white.
  double Luminance() const;

  // The darker side of a rounded body: same hue, a little richer and darker.
  Colour Shade() const;
  // The glossy spot where light falls.
  Colour Light() const;
  // The thick outline: the base pulled towards a warm dark brown so every creature sits in one world.
  Colour Line() const;
};

}  // namespace artgen
