#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised by a back-end operation that this platform does not offer.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// "<backend>.<operation> is not implemented."
[[noreturn]] void ThrowNotImplemented(const char* backend, const char* operation);

}  // namespace platform
