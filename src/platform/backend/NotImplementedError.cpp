#include "platform/backend/NotImplementedError.h"

namespace platform {

void ThrowNotImplemented(const char* backend, const char* operation) {
  throw NotImplementedError(std::string(backend) + "." + operation + " is not implemented.");
}

void ThrowNotAvailableYet(const char* backend, const char* operation) {
  throw NotImplementedError(std::string(backend) + "." + operation + " is not available in this build yet.");
}

}  // namespace platform
