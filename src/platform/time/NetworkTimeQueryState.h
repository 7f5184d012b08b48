#pragma once

namespace platform {

// Where the trusted clock's queries stand. Only NoError makes the clock valid.
enum class NetworkTimeQueryState : int {
  InitialState = 0,
  Querying = 1,
  Error = 2,
  ErrorButWillRetry = 3,
  NoError = 4,
};

}  // namespace platform
