#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/numbers/UInt128.h"
#include "online/database/DocumentDatabase.h"
#include "online/playlog/KelmoLogEntry.h"

namespace online {

// What support staff can give one player through the numbered entries of the player's service
// document: plated rewards, tile-game coins, a fresh lucky-draw machine, corrections of saved values
// and mode switches.
enum class ServiceCommandKind {
  Rice,
  Gem,
  MahjongCoin,
  FreeLuckyDrawTicket,
  FreeLuckyDrawDoubleTicket,
  FreeLuckyDrawRefillTicket,
  FreeLuckyDrawClear,
  KelmoLevel,
  LegendKelmoLevel,
  SetLastDailyRewardRedeemedIndex,
  SetLastDailyRewardRedeemedTicks,
  SetWhacACatMinigameHighscore,
  SetCheatModeFlag,
  ClearCheatModeFlag,
  SetAdOutageGiftPending,
};

// The key of the entry that owes (1) or forgives (0) the advertising-outage gift.
inline constexpr const char* kAdOutageGiftKey = "setAdOutageGiftPending";

struct ServiceCommand {
  ServiceCommandKind kind;
  int64_t value = 0;
};

struct ServiceEntry {
  int32_t number = 0;
  std::vector<ServiceCommand> commands;
};

// The entries numbered above `savedIndex`, in document order, with their known commands in the
// entry's order (unknown keys are left out). A field whose name is not a 32-bit number is no entry.
// Raises DocumentError when any new entry cannot be read whole (no "fields", an entry without a map,
// a value that is not a decimal integer of its width), so that a pass applies all or nothing.
std::vector<ServiceEntry> ReadNewServiceEntries(const DocumentJson& root, int32_t savedIndex);

// What the gifts change in the game.
class IServiceGiftTarget {
 public:
  virtual ~IServiceGiftTarget() = default;

  virtual void SpawnPlatedRice(core::UInt128 amount) = 0;
  virtual void SpawnPlatedGem(core::UInt128 amount) = 0;
  virtual void SpawnPlatedKelmo(int level) = 0;
  virtual void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) = 0;
  virtual void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 amount) = 0;
  virtual void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 amount) = 0;
  virtual int32_t MahjongCoinAmount() const = 0;
  virtual void SetMahjongCoinAmount(int32_t value) = 0;
  // The lucky-draw machine forgets its balls and starts afresh next time.
  virtual void ClearLuckyDrawMachine() = 0;
  virtual int64_t LastDailyRewardRedeemedIndex() const = 0;
  virtual void SetLastDailyRewardRedeemedIndex(int64_t value) = 0;
  // Absent while the game keeps no redeem times.
  virtual std::optional<int64_t> LastDailyRewardRedeemedTicks() const = 0;
  virtual void SetLastDailyRewardRedeemedTicks(int64_t value) = 0;
  // Of the gathered and the redeemed achievement record; absent without the record.
  virtual std::optional<core::UInt128> WhacACatHighscore(bool redeemed) const = 0;
  virtual void SetWhacACatHighscore(bool redeemed, core::UInt128 value) = 0;
  virtual bool CheatMode() const = 0;
  virtual void SetCheatMode(bool on) = 0;
  virtual bool AdOutageGiftPending() const = 0;
  virtual void SetAdOutageGiftPending(bool on) = 0;
};

// One play-log event of a grant: the event, with 0 and the value as its arguments.
struct ServiceGiftEvent {
  KelmoLogEntry::Type type;
  int64_t value = 0;
};

struct ServiceGiftOutcome {
  // What the player is told was received, one line a command.
  QStringList lines;
  std::vector<ServiceGiftEvent> events;
  // The highest entry number applied; absent when no entry was.
  std::optional<int32_t> lastIndex;
};

// Applies the entries in order. A value outside its command's range is skipped silently: no effect,
// no line, no event. An entry counts as applied even when all its commands were skipped.
ServiceGiftOutcome ApplyServiceEntries(const std::vector<ServiceEntry>& entries, IServiceGiftTarget& target);

}  // namespace online
