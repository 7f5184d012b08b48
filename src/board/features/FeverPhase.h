#pragma once

#include <cstdint>

namespace board {

// Where the fever mode stands. Stored as its integer, so the numbers are fixed.
enum class FeverPhase : int32_t {
  NoFever = 0,
  Pending = 1,   // a fever waits for a free moment
  Prologue = 2,  // the countdown banners
  InFever = 3,   // the tapping itself
  Epilogue = 4,  // the end banner
};

}  // namespace board
