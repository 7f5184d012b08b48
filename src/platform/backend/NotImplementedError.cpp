/*
 * Builds the message from its two names and throws it, never returning.
 */
#include "platform/backend/NotImplementedError.h"

namespace platform {

void ThrowNotImplemented(const char* backend, const char* operation) {
  throw NotImplementedError(std::string(backend) + "." + operation + " is not implemented.");
}

}  // namespace platform
