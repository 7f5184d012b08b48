#pragma once

#include <cstdint>

namespace shop {

// The state of a reward cell: a calendar row or a stash slot. Stored as its integer.
enum class EntryState : int32_t {
  AlreadyRedeemed = 0,  // a row already taken, or a stash slot whose copy was used
  CanRedeem = 1,        // the next row, available now
  WaitRedeem = 2,       // the next row, available after the next UTC midnight
  FutureRedeem = 3,     // a later row
  Stashed = 4,          // a stash slot holding a reward not yet used
  StashEmptySlot = 5,   // an empty stash slot
};

}  // namespace shop
