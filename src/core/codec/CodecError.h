#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A document that cannot be read or written: wrong type at a position, truncated or garbled bytes,
// nesting too deep, a value out of range. The message says what and where.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core
