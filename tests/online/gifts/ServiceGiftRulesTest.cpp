#include <gtest/gtest.h>

#include "core/tables/Data.h"
#include "online/gifts/ServiceGiftRules.h"

namespace {

using online::DocumentJson;
using online::ServiceCommandKind;
using Type = online::KelmoLogEntry::Type;

// A game that only records what the gifts did to it.
struct RecordingGame : online::IServiceGiftTarget {
  // Spawns and the machine's clearing are noted here in order with their amounts. The setters
  // change the fields below and note nothing, so tests read those fields instead.
  std::vector<std::string> calls;
  int32_t coins = 5;
  int64_t dailyIndex = 3;
  std::optional<int64_t> dailyTicks = 100;
  std::optional<core::UInt128> gathered = core::UInt128(7), redeemed = core::UInt128(6);
  bool cheat = false, outage = false;

  void Call(const std::string& what) { calls.push_back(what); }
  void SpawnPlatedRice(core::UInt128 a) override { Call("rice " + a.ToString()); }
  void SpawnPlatedGem(core::UInt128 a) override { Call("gem " + a.ToString()); }
  void SpawnPlatedKelmo(int level) override { Call("kelmo " + std::to_string(level)); }
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 a) override { Call("ticket " + a.ToString()); }
  void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 a) override { Call("double " + a.ToString()); }
  void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 a) override { Call("refill " + a.ToString()); }
  int32_t MahjongCoinAmount() const override { return coins; }
  void SetMahjongCoinAmount(int32_t v) override { coins = v; }
  void ClearLuckyDrawMachine() override { Call("clear machine"); }
  int64_t LastDailyRewardRedeemedIndex() const override { return dailyIndex; }
  void SetLastDailyRewardRedeemedIndex(int64_t v) override { dailyIndex = v; }
  std::optional<int64_t> LastDailyRewardRedeemedTicks() const override { return dailyTicks; }
  void SetLastDailyRewardRedeemedTicks(int64_t v) override { dailyTicks = v; }
  std::optional<core::UInt128> WhacACatHighscore(bool r) const override { return r ? redeemed : gathered; }
  // The conditional picks the field itself, not a copy, so the assignment lands in redeemed for
  // true and in gathered for false.
  void SetWhacACatHighscore(bool r, core::UInt128 v) override { (r ? redeemed : gathered) = v; }
  bool CheatMode() const override { return cheat; }
  void SetCheatMode(bool on) override { cheat = on; }
  bool AdOutageGiftPending() const override { return outage; }
  void SetAdOutageGiftPending(bool on) override { outage = on; }
};

DocumentJson Doc(const std::string& fields) {
  return *online::ParseDocumentObject(
      QByteArray::fromStdString(R"({"name": "service/1", "fields": {)" + fields + "}}"));
}

// Entry `number` holding `commands` (members of its map's "fields").
std::string Entry(const std::string& number, const std::string& commands) {
  return "\"" + number + R"(": {"mapValue": {"fields": {)" + commands + "}}}";
}

// Writes the value as text, the way the rules expect it: Int("gem", "5") gives an integerValue of
// "5". Text also allows values that are no number or too large.
std::string Int(const std::string& key, const std::string& value) {
  return "\"" + key + R"(": {"integerValue": ")" + value + "\"}";
}

std::vector<int32_t> Numbers(const std::vector<online::ServiceEntry>& entries) {
  std::vector<int32_t> numbers;
  for (const auto& e : entries)
    numbers.push_back(e.number);
  return numbers;
}

class ServiceGiftRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { core::Data::AssignSharedDataSetConditional(); }

  // Wraps the commands as entry 1 over a saved index of 0, so each call counts as new. The game is
  // shared by the calls of one test, so their effects add up.
  online::ServiceGiftOutcome Apply(const std::string& commands) {
    return online::ApplyServiceEntries(online::ReadNewServiceEntries(Doc(Entry("1", commands)), 0), game);
  }

  RecordingGame game;
};

TEST_F(ServiceGiftRules, OnlyEntriesAboveTheSavedIndexAreReadInDocumentOrder) {
  // The key note is no number and -4 is not above 0, so both are passed over; the spaces around 2
  // are ignored.
  const DocumentJson doc = Doc(Entry("1", Int("gem", "1")) + "," + Entry("5", "") + "," + Entry("3", "") + "," +
                               Entry("note", "") + "," + Entry("-4", "") + "," + Entry(" 2 ", ""));
  EXPECT_EQ(Numbers(online::ReadNewServiceEntries(doc, 0)), (std::vector<int32_t>{1, 5, 3, 2}));
  EXPECT_EQ(Numbers(online::ReadNewServiceEntries(doc, 2)), (std::vector<int32_t>{5, 3}));
  EXPECT_TRUE(online::ReadNewServiceEntries(doc, 5).empty());
  // Entry 5 is applied before entry 3, yet the result is 5: the highest number counts, not the
  // last one applied.
  EXPECT_EQ(online::ApplyServiceEntries(online::ReadNewServiceEntries(doc, 2), game).lastIndex, 5);
}

TEST_F(ServiceGiftRules, AnUnreadableNewEntryFailsTheWholePassBeforeAnythingIsApplied) {
  const std::string good = Entry("1", Int("gem", "500"));
  for (const std::string& bad : {
           Entry("2", R"("gem": {"integerValue": 500})"),     // a number where the text belongs
           Entry("2", Int("gem", "5x")),                      // not decimal
           Entry("2", Int("mahjongCoin", "3000000000")),      // past 32 bits
           Entry("2", Int("rice", "99999999999999999999")),   // past 64 bits
           Entry("2", R"("gem": {"stringValue": "500"})"),    // no integerValue
           std::string(R"("2": {"stringValue": "no map"})"),  // not an entry map
       }) {
    // The throw comes from reading, before there is a list to apply, so the good entry's 500 gems
    // are not granted either.
    EXPECT_THROW(online::ReadNewServiceEntries(Doc(good + "," + bad), 0), online::DocumentError) << bad;
  }
  EXPECT_THROW(online::ReadNewServiceEntries(Doc(Entry("1", "")).at("fields").at("1"), 0), online::DocumentError)
      << "a document without fields (the database's not-found answer)";
  // Both entries are number 1, equal to the saved index, so the bare 5, which would fail in a new
  // entry, does no harm here.
  EXPECT_NO_THROW(online::ReadNewServiceEntries(Doc(Entry("1", R"("gem": {"integerValue": 5})") + "," + good), 1))
      << "entries already taken are not read";
  EXPECT_NO_THROW(online::ReadNewServiceEntries(Doc(Entry("2", R"("whatever": {"integerValue": 5})")), 0))
      << "unknown keys are not read";
}

TEST_F(ServiceGiftRules, EachCommandGrantsWithItsLineAndEventOrIsSkippedOutOfRange) {
  struct Case {
    std::string commands;
    std::vector<std::string> calls;
    std::vector<Type> events;
    int lines;
  };
  // Several rows sit on the limits: 999 tickets pass and 1000 do not, level 121 passes while 122
  // and 0 do not. The legend key takes -1 but refuses 0, 5 and -12, and it ends in the same spawn
  // call and event as the ordinary level key.
  const Case cases[] = {
      {Int("rice", "1000"), {"rice 1000"}, {Type::ServiceRice}, 1},
      {Int("rice", "0"), {}, {}, 0},
      {Int("gem", "500"), {"gem 500"}, {Type::ServiceGem}, 1},
      {Int("gem", "-5"), {}, {}, 0},
      {Int("platedFreeLuckyDrawTicket", "999"), {"ticket 999"}, {Type::ServiceFreeLuckyDrawTicket}, 1},
      {Int("platedFreeLuckyDrawDoubleTicket", "1000"), {}, {}, 0},
      {Int("platedFreeLuckyDrawRefillTicket", "2"), {"refill 2"}, {Type::ServiceFreeLuckyDrawRefillTicket}, 1},
      {Int("freeLuckyDrawClear", "1"), {"clear machine"}, {Type::ServiceFreeLuckyDrawClear}, 1},
      {Int("freeLuckyDrawClear", "0"), {}, {}, 0},
      {Int("platedKelmoLevel", "121"), {"kelmo 121"}, {Type::ServiceKelmo}, 1},
      {Int("platedKelmoLevel", "122"), {}, {}, 0},
      {Int("platedKelmoLevel", "0"), {}, {}, 0},
      {Int("platedLegendKelmoLevel", "-1"), {"kelmo -1"}, {Type::ServiceKelmo}, 1},
      {Int("platedLegendKelmoLevel", "0"), {}, {}, 0},
      {Int("platedLegendKelmoLevel", "-12"), {}, {}, 0},
      {Int("platedLegendKelmoLevel", "5"), {}, {}, 0},
      {Int("whatever", "5"), {}, {}, 0},
  };
  for (const Case& c : cases) {
    RecordingGame fresh;
    const auto outcome =
        online::ApplyServiceEntries(online::ReadNewServiceEntries(Doc(Entry("1", c.commands)), 0), fresh);
    EXPECT_EQ(fresh.calls, c.calls) << c.commands;
    std::vector<Type> events;
    for (const auto& e : outcome.events)
      events.push_back(e.type);
    EXPECT_EQ(events, c.events) << c.commands;
    EXPECT_EQ(outcome.lines.size(), c.lines) << c.commands;
    EXPECT_EQ(outcome.lastIndex, 1) << "an entry counts as applied even when it granted nothing: " << c.commands;
  }
  const auto gem = Apply(Int("gem", "1234567"));
  EXPECT_EQ(gem.events.at(0).value, 1234567) << "the value is the event's 64-bit argument";
}

TEST_F(ServiceGiftRules, TileCoinsAddUpAndCorrectionsReportOldAndNew) {
  EXPECT_EQ(Apply(Int("mahjongCoin", "10")).events.at(0).type, Type::ServiceMahjongCoin);
  EXPECT_EQ(game.coins, 15);
  // An amount that can be read but is out of range is skipped without an error, so the coins stay
  // at 5 + 10 = 15.
  Apply(Int("mahjongCoin", "1000"));
  EXPECT_EQ(game.coins, 15) << "out of range";

  // One entry may hold several commands, here two corrections. They set a value outright and
  // report a line with old and new, but no event.
  const auto daily = Apply(Int("setLastDailyRewardRedeemedIndex", "-2") + "," +
                           Int("setLastDailyRewardRedeemedTicks", "638000000000000000"));
  EXPECT_EQ(daily.lines, QStringList({"LastDailyRewardRedeemedIndex: 3 to -2",
                                      "LastDailyRewardRedeemedTicks: 100 to 638000000000000000"}));
  EXPECT_TRUE(daily.events.empty());

  const auto score = Apply(Int("setWhacACatMinigameHighscore", "42"));
  EXPECT_EQ(score.lines, QStringList({"Gathered WhacACatMinigameHighscore: 7 to 42",
                                      "Redeemed WhacACatMinigameHighscore: 6 to 42"}));
  EXPECT_TRUE(Apply(Int("setWhacACatMinigameHighscore", "-1")).lines.isEmpty()) << "a negative score is skipped";
  EXPECT_EQ(game.gathered, core::UInt128(42));
  EXPECT_EQ(game.redeemed, core::UInt128(42));
}

TEST_F(ServiceGiftRules, ModeSwitchesSayWhetherTheyChangedAnything) {
  // The cheat mode keys act by being present, so an empty object is enough, while the outage key
  // is switched by its 1 or 0.
  const auto doc =
      Doc(Entry("1", R"("setCheatModeFlag": {})") + "," + Entry("2", R"("setCheatModeFlag": {})") + "," +
          Entry("3", R"("clearCheatModeFlag": {})") + "," + Entry("4", Int(online::kAdOutageGiftKey, "1")) + "," +
          Entry("5", Int(online::kAdOutageGiftKey, "0")));
  // The five entries run in order on one game, so the second finds the mode already set by the
  // first, and both switches end up off again.
  const auto outcome = online::ApplyServiceEntries(online::ReadNewServiceEntries(doc, 0), game);
  EXPECT_EQ(outcome.lines,
            QStringList({"Admin Mode Set", "Admin Mode Already Set", "Admin Mode Cleared",
                         "setAdOutageGiftPending: False to True", "setAdOutageGiftPending: True to False"}));
  EXPECT_FALSE(game.cheat);
  EXPECT_FALSE(game.outage);
  EXPECT_EQ(outcome.lastIndex, 5);
}

}  // namespace
