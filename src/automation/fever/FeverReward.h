#pragma once

#include <optional>

#include "core/numbers/UInt128.h"

namespace automation {

// What a fever earned and what the end dialog pays for it, worked out from the fever's own counts and
// the best fever on record. Every sum stops at the 128-bit maximum.
struct FeverOutcome {
  // Rice credited by this fever's taps; a fast-forward takes the recorded best instead.
  core::UInt128 feverRiceIncome;
  int touchCount = 0;
  int automaticTouchCount = 0;
};

struct FeverRecord {
  core::UInt128 feverRiceIncome;
  core::UInt128 feverTouchCount;
  core::UInt128 feverAutomaticTouchCount;
};

struct FeverRewardInput {
  FeverOutcome outcome;
  // The live event's multiplier, 1 outside an event.
  int ratio = 1;
  // The best fever so far; none on a board without an achievement record.
  std::optional<FeverRecord> record;
  // Set by a fever video: the dialog pays at least the best income on record.
  bool guaranteeMaxFeverRiceIncome = false;
  bool fastforward = false;
  // Owning the first-anniversary costume high enough adds a fifth to a played fever's income and pay.
  bool firstAnniversaryBonus = false;
};

struct FeverReward {
  // What the dialog's claim button pays.
  core::UInt128 eventFeverRiceIncome;
  // The record as it stands after this fever; unchanged by a fast-forward.
  std::optional<FeverRecord> record;
  // The dialog says that this fever set a new best income.
  bool newRecordLine = false;
  // The dialog says that the best income on record was paid instead.
  bool guaranteeLine = false;
  // The first-anniversary bonus added to the pay, for its own line; none when it does not apply.
  std::optional<core::UInt128> firstAnniversaryBonus;
};

FeverReward ComputeFeverReward(const FeverRewardInput& input);

}  // namespace automation
