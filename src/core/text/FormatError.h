#pragma once

#include <stdexcept>

namespace core {

// Raised by the composite formatter for an invalid format text, or a format code that cannot read its
// argument. Texts catch it and show their reference instead.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core
