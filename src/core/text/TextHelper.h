#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/FormatArg.h"

namespace core {

// The platform layer's texts: fixed ids beginning "platform_", each standing for a text reference.
class TextHelper {
 public:
  // The localised text of the id; an unknown id comes back as it is. Not formatted, so a "{0}" in
  // the text survives for a caller that formats it.
  std::string GetText(std::string_view id) const;
  // The localised text formatted with the values (plain composite formatting); with no values, as above.
  std::string GetText(std::string_view id, FormatArgs values) const;
  std::string GetText(std::string_view id, std::initializer_list<FormatArg> values) const;
  std::string GetTextLocalized(std::string_view id) const;

  // The reference of a known id.
  static std::optional<std::string_view> ReferenceOf(std::string_view id);
};

}  // namespace core
