#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/FormatArg.h"
#include "core/text/FormatError.h"

namespace core {

// A hook that may write an argument itself for some format codes; nullopt leaves it to the default.
class CustomFormatter {
 public:
  virtual ~CustomFormatter() = default;
  virtual std::optional<std::string> Format(std::string_view code, const FormatArg& arg) const = 0;
};

// Composite formatting: the text with every format item "{index[,width][:code]}" replaced by its
// argument, "{{" and "}}" standing for single braces. A positive width pads on the left, a negative one
// on the right, counting characters. Throws FormatError for a broken item, an index past the arguments
// or a code that does not apply to its argument. Codes on texts are ignored.
std::string CompositeFormat(std::string_view format, FormatArgs args, const CustomFormatter* custom = nullptr);
inline std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArg> args,
                                   const CustomFormatter* custom = nullptr) {
  return CompositeFormat(format, FormatArgs(args.begin(), args.size()), custom);
}

// One argument with a code, as a format item writes it without a custom formatter.
std::string FormatValue(const FormatArg& arg, std::string_view code = {});

// The default text of an argument: what it writes with no code.
inline std::string DefaultText(const FormatArg& arg) {
  return FormatValue(arg);
}

}  // namespace core
