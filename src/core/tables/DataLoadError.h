#pragma once

#include <stdexcept>

namespace core {

// The game data could not be loaded: a file is missing, unreadable or damaged, or its tables break a
// rule the game relies on. The message names the file and the reason.
class DataLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core
