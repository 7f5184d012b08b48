#pragma once

#include "core/text/CompositeFormat.h"

namespace core {

// The format codes that localised texts add to the standard ones: durations and English plurals.
//   msec3        milliseconds as seconds with three decimals (1500 -> "1.500")
//   usec3        microseconds as seconds with three decimals, or below 1000 as a rate per second
//                (250 -> "4,000")
//   plural_s     "" for one ("1" or "1.000"), else "s"
//   plural_yies  "y" for one, else "ies"
//   plural_isare "is" for one, else "are"
// msec3 and usec3 raise FormatError when the argument's text is not a whole number.
class KelmoCustomFormatter : public CustomFormatter {
 public:
  std::optional<std::string> Format(std::string_view code, const FormatArg& arg) const override;

  // The one instance all texts share.
  static const KelmoCustomFormatter& Shared();
};

}  // namespace core
