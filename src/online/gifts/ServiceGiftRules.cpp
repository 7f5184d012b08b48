/*
 * Turns a player's service document into game changes in two separate passes. The reading pass
 * looks each key up in one table, which gives the command and the width its value is parsed at,
 * and builds plain entries without touching the game. The applying pass sends every command
 * through one switch that checks the range, calls the target and collects the lines for the player
 * and the events for the play log. The caller must finish the first pass before starting the
 * second, because reading can raise and applying cannot be undone here.
 */
#include "online/gifts/ServiceGiftRules.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string_view>

#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"

namespace online {

namespace {

// None means the field's value is not looked at, so any content is accepted and the command keeps
// the value 0. The other two choose the parser, and with it the numbers that are refused while
// reading.
enum class ValueWidth { None, Bits32, Bits64 };

struct CommandKey {
  std::string_view key;
  ServiceCommandKind kind;
  ValueWidth width;
};

// The reader leaves out a key that has no row here, so a new command needs a row as well as a case
// in Apply. The search takes the first row whose key matches exactly, including upper and lower
// case.
constexpr CommandKey kCommandKeys[] = {
    {"rice", ServiceCommandKind::Rice, ValueWidth::Bits64},
    {"gem", ServiceCommandKind::Gem, ValueWidth::Bits64},
    {"mahjongCoin", ServiceCommandKind::MahjongCoin, ValueWidth::Bits32},
    {"platedFreeLuckyDrawTicket", ServiceCommandKind::FreeLuckyDrawTicket, ValueWidth::Bits32},
    {"platedFreeLuckyDrawDoubleTicket", ServiceCommandKind::FreeLuckyDrawDoubleTicket, ValueWidth::Bits32},
    {"platedFreeLuckyDrawRefillTicket", ServiceCommandKind::FreeLuckyDrawRefillTicket, ValueWidth::Bits32},
    {"freeLuckyDrawClear", ServiceCommandKind::FreeLuckyDrawClear, ValueWidth::Bits32},
    {"platedKelmoLevel", ServiceCommandKind::KelmoLevel, ValueWidth::Bits32},
    {"platedLegendKelmoLevel", ServiceCommandKind::LegendKelmoLevel, ValueWidth::Bits32},
    {"setLastDailyRewardRedeemedIndex", ServiceCommandKind::SetLastDailyRewardRedeemedIndex, ValueWidth::Bits64},
    {"setLastDailyRewardRedeemedTicks", ServiceCommandKind::SetLastDailyRewardRedeemedTicks, ValueWidth::Bits64},
    {"setWhacACatMinigameHighscore", ServiceCommandKind::SetWhacACatMinigameHighscore, ValueWidth::Bits64},
    {"setCheatModeFlag", ServiceCommandKind::SetCheatModeFlag, ValueWidth::None},
    {"clearCheatModeFlag", ServiceCommandKind::ClearCheatModeFlag, ValueWidth::None},
    {kAdOutageGiftKey, ServiceCommandKind::SetAdOutageGiftPending, ValueWidth::Bits32},
};

// Counts of tickets and coins that one gift may carry.
constexpr int64_t kMaxCountGift = 999;

QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

// For "LastDailyRewardRedeemedIndex", "4" and "7" this gives "LastDailyRewardRedeemedIndex: 4 to
// 7". The three texts go in with one arg call, so a "%2" inside one of them would not be replaced.
QString Change(const char* what, const QString& from, const QString& to) {
  return QStringLiteral("%1: %2 to %3").arg(QString::fromLatin1(what), from, to);
}

QString Flag(bool on) {
  return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString Amount(core::UInt128 value) {
  return QString::fromStdString(value.ToString());
}

// Both ends count: 1 and 999 pass, 0 and 1000 do not.
bool InCountRange(int64_t value) {
  return value >= 1 && value <= kMaxCountGift;
}

// The record of a legendary level that support may hand out: a row of that id that is not hidden.
const core::LegendKelmoData* GiftableLegend(int64_t level) {
  const auto& tables = core::Data::DataSet;
  // Legendary levels are the ones below zero, so 0 and above is refused before the search. Tables
  // that are not loaded give no record, and the gift is then skipped.
  if (level >= 0 || !tables || !tables->LegendKelmoData) return nullptr;
  for (const core::LegendKelmoData& row : *tables->LegendKelmoData) {
    // The first row with the id decides; a hidden one ends the search with nothing.
    if (row.id.ToInt() == level) return row.hidden ? nullptr : &row;
  }
  return nullptr;
}

// The id of the last record is the upper bound for a normal level gift. Without tables, or with an
// empty one, the bound is 0, which refuses every level from 1 up.
int32_t LastNormalLevel() {
  const auto& tables = core::Data::DataSet;
  return tables && tables->KelmoData && !tables->KelmoData->empty() ? tables->KelmoDataLast().id.ToInt() : 0;
}

// Falls back to the bare number when the lookup raises or finds no row. Apply asks for the name
// after the level has been spawned, so a missing name must not break off the pass at that point.
QString LevelName(int level) {
  const auto& tables = core::Data::DataSet;
  const core::KelmoData* row = nullptr;
  try {
    if (tables) row = tables->GetKelmoData(level);
  } catch (const std::out_of_range&) {
  }
  return row ? QString::fromStdString(core::LocalizedTextUtil::Localized(row->name)) : QString::number(level);
}

// Each case tests its value before it calls a setter or spawner, so a refused command leaves no
// partial effect. Gifts report through `granted`, with a line and an event; corrections and mode
// switches add a line and no event.
void Apply(const ServiceCommand& command, IServiceGiftTarget& target, ServiceGiftOutcome& outcome) {
  using Kind = ServiceCommandKind;
  using Type = KelmoLogEntry::Type;
  const int64_t v = command.value;
  // Called after the target has been changed, so that line and event stand for something that was
  // done. The event carries the raw number from the document, not the localized text.
  const auto granted = [&](Type type, const QString& line) {
    outcome.lines << line;
    outcome.events.push_back({type, v});
  };
  switch (command.kind) {
    case Kind::Rice:
      // The test must come before the cast: -1 as an unsigned 64-bit number would be
      // 18446744073709551615.
      if (v < 1) return;
      target.SpawnPlatedRice(core::UInt128(static_cast<uint64_t>(v)));
      granted(Type::ServiceRice, Localized("\\에너지 {0:n0}개", {v}));
      return;
    case Kind::Gem:
      if (v < 1) return;
      target.SpawnPlatedGem(core::UInt128(static_cast<uint64_t>(v)));
      granted(Type::ServiceGem, Localized("\\와사비 보석 {0:n0}개", {v}));
      return;
    case Kind::MahjongCoin:
      if (!InCountRange(v)) return;
      // The sum is made in 64 bits and then held to the 32-bit range: 2147483600 coins plus 999
      // would be 2147484599 and is stored as 2147483647.
      target.SetMahjongCoinAmount(
          static_cast<int32_t>(std::clamp<int64_t>(int64_t{target.MahjongCoinAmount()} + v, INT32_MIN, INT32_MAX)));
      granted(Type::ServiceMahjongCoin, Localized("\\켈모사천성 코인 {0}개", {v}));
      return;
    case Kind::FreeLuckyDrawTicket:
      if (!InCountRange(v)) return;
      target.SpawnPlatedFreeLuckyDrawTicket(core::UInt128(static_cast<uint64_t>(v)));
      granted(Type::ServiceFreeLuckyDrawTicket, Localized("\\코인 {0:n0}개", {v}));
      return;
    case Kind::FreeLuckyDrawDoubleTicket:
      if (!InCountRange(v)) return;
      target.SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128(static_cast<uint64_t>(v)));
      granted(Type::ServiceFreeLuckyDrawDoubleTicket, Localized("\\또받기 쿠폰 {0}장", {v}));
      return;
    case Kind::FreeLuckyDrawRefillTicket:
      if (!InCountRange(v)) return;
      target.SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128(static_cast<uint64_t>(v)));
      granted(Type::ServiceFreeLuckyDrawRefillTicket, Localized("\\리셋 코인 {0:n0}개", {v}));
      return;
    case Kind::FreeLuckyDrawClear:
      // The number acts as a switch here: 1 and 999 both clear the machine once, 0 does nothing.
      if (!InCountRange(v)) return;
      target.ClearLuckyDrawMachine();
      granted(Type::ServiceFreeLuckyDrawClear, Localized("\\야옹뽑기 기계 즉시 리셋"));
      return;
    case Kind::KelmoLevel:
      // If the last record's id is 40, then 40 is granted and 41 is skipped.
      if (v < 1 || v > LastNormalLevel()) return;
      target.SpawnPlatedKelmo(static_cast<int>(v));
      granted(Type::ServiceKelmo, LevelName(static_cast<int>(v)));
      return;
    case Kind::LegendKelmoLevel:
      if (const core::LegendKelmoData* legend = GiftableLegend(v)) {
        target.SpawnPlatedKelmo(static_cast<int>(v));
        granted(Type::ServiceKelmo, QString::fromStdString(core::LocalizedTextUtil::Localized(legend->name)));
      }
      return;
    case Kind::SetLastDailyRewardRedeemedIndex: {
      // The old value has to be read before the set, since the line shows both. The new one has no
      // range check, so a negative index is stored too.
      const int64_t old = target.LastDailyRewardRedeemedIndex();
      target.SetLastDailyRewardRedeemedIndex(v);
      outcome.lines << Change("LastDailyRewardRedeemedIndex", QString::number(old), QString::number(v));
      return;
    }
    case Kind::SetLastDailyRewardRedeemedTicks: {
      const std::optional<int64_t> old = target.LastDailyRewardRedeemedTicks();
      if (!old) return;
      target.SetLastDailyRewardRedeemedTicks(v);
      outcome.lines << Change("LastDailyRewardRedeemedTicks", QString::number(*old), QString::number(v));
      return;
    }
    case Kind::SetWhacACatMinigameHighscore: {
      // A score is never negative; read as an amount it would become a huge one.
      if (v < 0) return;
      const core::UInt128 score(static_cast<uint64_t>(v));
      // The two records are handled independently: a missing one is passed over and the other is
      // still set, so this command can add two lines, one or none.
      for (const bool redeemed : {false, true}) {
        const std::optional<core::UInt128> old = target.WhacACatHighscore(redeemed);
        if (!old) continue;
        target.SetWhacACatHighscore(redeemed, score);
        outcome.lines << Change(redeemed ? "Redeemed WhacACatMinigameHighscore" : "Gathered WhacACatMinigameHighscore",
                                Amount(*old), Amount(score));
      }
      return;
    }
    case Kind::SetCheatModeFlag:
      // When the flag already stands as asked, the setter is not called, but the player still gets
      // a line.
      if (target.CheatMode()) {
        outcome.lines << QStringLiteral("Admin Mode Already Set");
      } else {
        target.SetCheatMode(true);
        outcome.lines << QStringLiteral("Admin Mode Set");
      }
      return;
    case Kind::ClearCheatModeFlag:
      if (!target.CheatMode()) {
        outcome.lines << QStringLiteral("Admin Mode Already Cleared");
      } else {
        target.SetCheatMode(false);
        outcome.lines << QStringLiteral("Admin Mode Cleared");
      }
      return;
    case Kind::SetAdOutageGiftPending: {
      const bool old = target.AdOutageGiftPending();
      // Any number but 0 switches it on, so 5 over an unset flag reads "False to True".
      target.SetAdOutageGiftPending(v != 0);
      outcome.lines << Change(kAdOutageGiftKey, Flag(old), Flag(v != 0));
      return;
    }
  }
}

}  // namespace

// The entries are gathered in a local list, so an exception from a parsing helper leaves the
// caller with none of them.
std::vector<ServiceEntry> ReadNewServiceEntries(const DocumentJson& root, int32_t savedIndex) {
  std::vector<ServiceEntry> entries;
  for (const auto& [name, value] : DocumentFields(root).items()) {
    const std::optional<int32_t> number = EntryNumber(name);
    // With 7 saved, "7" is passed over and "8" is read. This comes before the entry's map is
    // opened, so a malformed entry that is already consumed cannot fail the pass.
    if (!number || *number <= savedIndex) continue;
    ServiceEntry entry{*number, {}};
    for (const auto& [key, field] : MapFields(value).items()) {
      const auto known = std::find_if(std::begin(kCommandKeys), std::end(kCommandKeys),
                                      [&key](const CommandKey& command) { return command.key == key; });
      // An unknown key is dropped before its value is parsed, so a value of an unfamiliar shape
      // there raises nothing.
      if (known == std::end(kCommandKeys)) continue;
      ServiceCommand command{known->kind, 0};
      if (known->width == ValueWidth::Bits32) command.value = Integer32Value(field);
      if (known->width == ValueWidth::Bits64) command.value = Integer64Value(field);
      entry.commands.push_back(command);
    }
    // An entry with no known command is kept as well, because its number must still count towards
    // the last index.
    entries.push_back(std::move(entry));
  }
  return entries;
}

ServiceGiftOutcome ApplyServiceEntries(const std::vector<ServiceEntry>& entries, IServiceGiftTarget& target) {
  ServiceGiftOutcome outcome;
  for (const ServiceEntry& entry : entries) {
    for (const ServiceCommand& command : entry.commands)
      Apply(command, target, outcome);
    // Entries come in document order, which need not be numeric: 9, 12, 10 must leave 12. The
    // first entry's own number seeds the maximum, so no made-up start value can win.
    outcome.lastIndex = std::max(outcome.lastIndex.value_or(entry.number), entry.number);
  }
  return outcome;
}

}  // namespace online
