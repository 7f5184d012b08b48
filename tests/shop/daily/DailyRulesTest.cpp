// The daily rewards' rules without a screen: the UTC-midnight reset, the record's two stored forms,
// what every reward kind does to the board, the stash clearing and the calendar states.
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "core/codec/CodecTestSupport.h"
#include "core/tables/Data.h"
#include "shop/daily/DailyRewardJson.h"
#include "shop/daily/DailyRewardRules.h"
#include "shop/daily/DailyUtil.h"
#include "shop/products/IShopTabs.h"
#include "shop/products/ShopFixtures.h"

namespace shop {
namespace {

using core::DailyRewardData;
using core::DateTime;
using core::RewardType;
using core::TimeSpan;

// Dereferences the result of FromCivil without a check, so callers must pass a real calendar date
// and time.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::FromCivil(y, mo, d, h, mi, s);
}

// Builds a row in which the day, kind, amount and hidden flag vary and the texts and sprite stay
// fixed. It leaves stashedRedeemed at its default, which the codec test expects to be false; tests
// that need a used reward set the flag themselves.
DailyRewardData Row(int day, RewardType type, int amount, bool hidden = false) {
  DailyRewardData row;
  row.day = day;
  row.rewardType = type;
  row.desc = "\\$매일 선물 Gem 버튼$";
  row.notificationDesc = "\\$매일 선물 Gem 설명$";
  row.amount = amount;
  row.sprite = "Sprites/Icons/shop_item_010";
  row.hidden = hidden;
  return row;
}

TEST(DailyUtil, ANewDayBeginsAtUtcMidnightAndNeverWithoutTheClock) {
  // An empty remainSec means the exact remaining time is not pinned for that row; the one-second
  // minimum further down still applies if the reward is refused.
  struct Case {
    const char* name;
    int64_t lastTicks;
    DateTime now;
    bool available;
    std::optional<int64_t> remainSec;
  };
  const DateTime lateEvening = At(2030, 5, 1, 23, 59, 59);
  const DateTime midnight = At(2030, 5, 1);
  // The remaining time runs from now to the midnight after the last taking, so it turns negative
  // once that midnight has passed. Taken on 28 April at 08:00, the reward came free on 29 April at
  // 00:00; asked on 1 May at 00:00, that is two days ago, hence -2 * 86'400 seconds. At exactly
  // zero the reward is already available. Without a clock even a reward that was never taken is
  // refused, with a full day still to wait.
  const Case cases[] = {
      {"never taken", 0, At(2030, 5, 1, 12), true, std::nullopt},
      {"taken a second before midnight", lateEvening.ticks, At(2030, 5, 2), true, 0},
      {"taken at midnight, asked just before the next", midnight.ticks, lateEvening, false, 1},
      {"taken three days ago", At(2030, 4, 28, 8).ticks, At(2030, 5, 1), true, -2 * 86'400},
      {"no clock, never taken", 0, DateTime::MinValue(), false, 86'400},
      {"no clock, taken today", midnight.ticks, DateTime::MinValue(), false, std::nullopt},
  };
  for (const Case& c : cases) {
    // Starts from a value that no row expects, so a call that leaves the out parameter untouched
    // fails the rows with an exact time.
    TimeSpan remain{12345};
    EXPECT_EQ(DailyUtil::GetDailyRemainTimeSpan(c.lastTicks, c.now, remain), c.available) << c.name;
    if (c.remainSec) {
      EXPECT_EQ(remain.ticks, *c.remainSec * TimeSpan::kTicksPerSecond) << c.name;
    }
    // A refusal must leave at least one whole second to wait. This is the sole check on the
    // remaining time for the row without a clock that was taken today.
    if (!c.available) {
      EXPECT_GE(remain.ticks, TimeSpan::kTicksPerSecond) << c.name;
    }
  }
}

TEST(DailyRewardRecord, BothStoredFormsReadBackExactly) {
  // The hidden flag is set so that the round trip carries a value other than Row's default.
  const DailyRewardData row = Row(7, RewardType::LastLevelKelmo, 1, true);

  // The game data file: an array of the eight fields in order.
  const codectest::Bytes bytes = codectest::Write(row);
  // Pins the array header itself. Adding or dropping a field would change it, even if the writer
  // and the reader still agreed with each other.
  EXPECT_EQ(bytes[0], 0x98);
  const auto read = codectest::Read<DailyRewardData>(bytes);
  EXPECT_EQ(read.day.ToInt(), 7);
  EXPECT_EQ(read.rewardType, RewardType::LastLevelKelmo);
  EXPECT_TRUE(read.hidden);
  EXPECT_FALSE(read.stashedRedeemed);
  // Writing the record again and comparing bytes also covers the fields not checked one by one
  // above, such as the texts, the amount and the sprite.
  EXPECT_EQ(codectest::Write(read), bytes);

  // The stash: one JSON object, the masked forms kept, the keys in the record's order.
  const QString text = DailyRewardJson::ToJsonText(row);
  // The day must come first and be stored as an object with a value key, not as a bare number.
  EXPECT_TRUE(text.startsWith(QStringLiteral("{\"day\":{\"value\":"))) << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("\"hidden\":true")), text.indexOf(QStringLiteral("\"stashedRedeemed\":false")));
  // The kind is stored as its number, so renumbering RewardType would change the meaning of
  // stashes already saved.
  EXPECT_TRUE(text.contains(QStringLiteral("\"rewardType\":7")));
  const auto back = DailyRewardJson::FromJsonText(text);
  ASSERT_TRUE(back);
  // Compares through the binary form, so one check covers the whole record that came back from
  // JSON.
  EXPECT_EQ(codectest::Write(*back), bytes);

  // A key that is absent leaves its field alone; a text that is no object reads as nothing.
  const auto partial = DailyRewardJson::FromJsonText(QStringLiteral("{\"stashedRedeemed\":true}"));
  ASSERT_TRUE(partial);
  EXPECT_TRUE(partial->stashedRedeemed);
  EXPECT_EQ(partial->day.value, 0);
  EXPECT_FALSE(partial->sprite.HasValue());
  // The two refused texts differ: the first does not parse at all, while the second is valid JSON
  // but an array.
  EXPECT_FALSE(DailyRewardJson::FromJsonText(QStringLiteral("not json")));
  EXPECT_FALSE(DailyRewardJson::FromJsonText(QStringLiteral("[1,2]")));
}

// A board that keeps what the rewards do to it.
class RewardHub : public board::KelmoSpawnerBase {
 public:
  // Registers itself as the global board, because ExecuteRedeemReward is given no hub and has to
  // find one. The multipliers start at nonzero values so that doubling shows, and the buff and
  // ticket counts start at zero.
  RewardHub() {
    board::KelmoSpawner::Instance = this;
    SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong(1));
    SetKelmoOrderRewardGemMultiplier(core::QelLong(1));
    SetFreeLuckyDrawGemMultiplier(core::QelLong(4));
    SetSpawnKelmoLevelCondArg1Buff(core::QelLong(0));
    SetSpawnKelmoLevelHalfPriceTicket(core::QelLong(0));
    SetLastDailyRewardRedeemedIndex(core::QelLong(0));
  }
  // Clears the global pointer whichever hub it holds, so hubs must not overlap: one has to be
  // destroyed before the next is built.
  ~RewardHub() override { board::KelmoSpawner::Instance = nullptr; }

  int LastKelmoLevel() const override { return lastLevel; }
  // Each plate is logged as a tag and a number in the order of the calls, so a test can compare
  // the whole list at once. The 128-bit amounts are narrowed to 64 bits, which is enough for the
  // small values used here.
  void SpawnPlatedKelmo(int level) override { plated.push_back({"kelmo", level}); }
  void SpawnPlatedRice(core::UInt128 v) override { plated.push_back({"rice", static_cast<int64_t>(v)}); }
  void SpawnPlatedGem(core::UInt128 v) override { plated.push_back({"gem", static_cast<int64_t>(v)}); }
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 v) override {
    plated.push_back({"ticket", static_cast<int64_t>(v)});
  }
  void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 v) override {
    plated.push_back({"refill", static_cast<int64_t>(v)});
  }
  void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 v) override {
    plated.push_back({"double", static_cast<int64_t>(v)});
  }
  int64_t GetGatherButtonGatherRefillUsec(int line) override { return refillUsec[line]; }
  void SetGatherButtonGatherRefillUsec(int line, int64_t v) override { refillUsec[line] = v; }
  int64_t GetGatherButtonGatherRefillRemainUsec(int line) override { return refillRemainUsec[line]; }
  void SetGatherButtonGatherRefillRemainUsec(int line, int64_t v) override { refillRemainUsec[line] = v; }
  // Looking up a level that is not in the map inserts it with zero, so unlisted levels count as
  // fully upgraded.
  int GetKelmoUpgradeRemainCount(int level) override { return remaining[level]; }
  // Lowers the remaining count as well as logging the level, so rules that read the count again
  // see the progress.
  void UpgradeKelmo(int level) override {
    --remaining[level];
    upgrades.push_back(level);
  }

  int lastLevel = 6;
  std::vector<std::pair<std::string, int64_t>> plated;
  std::map<int, int> remaining;
  std::vector<int> upgrades;
  std::map<int, int64_t> refillUsec;
  std::map<int, int64_t> refillRemainUsec;
};

// The shop's tabs, counting how often the item tab is rebuilt.
class CountingTabs : public IShopTabs {
 public:
  void OpenItemShopTab() override { ++itemTabOpened; }
  void OpenRiceShopTab() override {}
  void OpenGemShopTab() override {}
  void OpenSkinShopTab() override {}
  void OnOpenPopup() override {}
  void OnClosePopup() override {}
  int itemTabOpened = 0;
};

TEST(DailyRewardEffects, EveryKindTakesItsEffect) {
  using P = std::vector<std::pair<std::string, int64_t>>;
  struct Case {
    RewardType type;
    int amount;
    P plated;
  };
  const Case plates[] = {
      {RewardType::Rice, 10'000, {{"rice", 10'000}}},
      {RewardType::Gem, 30, {{"gem", 30}}},
      {RewardType::FreeLuckyDrawTicket, 3, {{"ticket", 3}}},
      {RewardType::FreeLuckyDrawRefillTicket, 2, {{"refill", 2}}},
      {RewardType::FreeLuckyDrawDoubleTicket, 5, {{"double", 5}}},
      {RewardType::LastLevelKelmo, 1, {{"kelmo", 6}}},
      {RewardType::LastLevelMinus1Kelmo, 1, {{"kelmo", 5}}},
      // Kinds without an effect are still taken.
      {RewardType::Kelmo, 1, {}},
      {RewardType::ShopRiceAdrenaline, 1, {}},
      {RewardType::GatherAdrenaline, 1, {}},
  };
  // Each case gets a fresh hub, so the plates of one kind cannot leak into the next. The null tabs
  // and context show that these kinds need neither.
  for (const Case& c : plates) {
    RewardHub hub;
    EXPECT_TRUE(DailyRewardRules::ExecuteRedeemReward(Row(1, c.type, c.amount), nullptr, nullptr));
    EXPECT_EQ(hub.plated, c.plated) << static_cast<int>(c.type);
  }

  RewardHub hub;
  hub.lastLevel = 1;
  DailyRewardRules::ExecuteRedeemReward(Row(1, RewardType::LastLevelMinus1Kelmo, 1), nullptr, nullptr);
  // Level 1 minus 1 would give 0, and the rule raises it back to 1.
  EXPECT_EQ(hub.plated, (P{{"kelmo", 1}})) << "never below level 1";

  // Buffs and multipliers: the level buff adds 3 whatever the row says.
  for (RewardType t :
       {RewardType::SpawnKelmoLevelCondArg1Buff, RewardType::SpawnKelmoLevelCondArg1Buff,
        RewardType::SpawnKelmoLevelHalfPriceTicket, RewardType::DoubleKelmoGatherRiceUpgradePortionMultiplier,
        RewardType::DoubleKelmoOrderRewardGemMultiplier, RewardType::DoubleKelmoOrderRewardGemMultiplier,
        RewardType::DoubleFreeLuckyDrawGemMultiplier, RewardType::FreeLuckyDrawFastforward,
        RewardType::FreeLuckyDrawShake}) {
    // The amount 9 shows in none of the results below, so these kinds ignore the row's amount. Two
    // kinds are listed twice to show that repeats build on each other.
    EXPECT_TRUE(DailyRewardRules::ExecuteRedeemReward(Row(1, t, 9), nullptr, nullptr));
  }
  // Two redemptions give 0 + 3 + 3 = 6.
  EXPECT_EQ(hub.SpawnKelmoLevelCondArg1Buff().ToLong(), 6);
  EXPECT_EQ(hub.SpawnKelmoLevelHalfPriceTicket().ToLong(), 1);
  EXPECT_EQ(hub.KelmoGatherRiceUpgradePortionMultiplier().ToLong(), 2);
  // Doubled twice from 1, where the rice multiplier above was doubled once. The lucky-draw
  // multiplier below starts at 4 and ends at 8.
  EXPECT_EQ(hub.KelmoOrderRewardGemMultiplier().ToLong(), 4);
  EXPECT_EQ(hub.FreeLuckyDrawGemMultiplier().ToLong(), 8);
  EXPECT_EQ(hub.FreeLuckyDrawTimeScale(), 2.0f);
  EXPECT_TRUE(hub.FreeLuckyDrawEnableShake());

  // Stash slots are appended empty.
  DailyRewardRules::ExecuteRedeemReward(Row(1, RewardType::FreeDailyRewardStash, 3), nullptr, nullptr);
  // For this kind the amount is the number of slots to add, and the search for an empty slot
  // returns the lowest index.
  EXPECT_EQ(DailyRewardRules::StashSlotCount(hub), 3);
  EXPECT_EQ(DailyRewardRules::FindEmptyStashSlot(hub), 0);

  // A value outside the enum throws, unlike the known kinds without an effect, which return true.
  EXPECT_THROW(DailyRewardRules::ExecuteRedeemReward(Row(1, static_cast<RewardType>(99), 1), nullptr, nullptr),
               std::out_of_range);
}

TEST(DailyRewardEffects, TheCollectionBonusCompletesTheLowestLevelWithUpgradesLeft) {
  core::Data::AssignSharedDataSetConditional();  // the toast names the level's item
  RewardHub hub;
  hub.lastLevel = 0;
  EXPECT_FALSE(DailyRewardRules::ExecuteKelmoBonusFullUpgrade(false)) << "before any item";

  // The remaining map is still empty here, so levels 1 to 4 all report zero upgrades left.
  hub.lastLevel = 4;
  EXPECT_FALSE(DailyRewardRules::ExecuteKelmoBonusFullUpgrade(false)) << "every level done";

  // Level 1 is unlisted and therefore done, which makes level 2 the lowest with work left. Its
  // three upgrades are carried out and the single one of level 3 stays.
  hub.remaining = {{2, 3}, {3, 1}};
  // Passing true only asks whether there is something to upgrade, so the answer is the same as for
  // a real run.
  EXPECT_TRUE(DailyRewardRules::ExecuteKelmoBonusFullUpgrade(true));
  EXPECT_TRUE(hub.upgrades.empty()) << "a dry run changes nothing";
  EXPECT_TRUE(DailyRewardRules::ExecuteRedeemReward(Row(1, RewardType::KelmoBonusFullUpgrade, 1), nullptr, nullptr));
  EXPECT_EQ(hub.upgrades, (std::vector<int>{2, 2, 2})) << "only the one level";
}

TEST(DailyRewardEffects, RefillTimeStepsAreFreeAndStopAtTheLastStep) {
  test::ShopTables tables;
  // Each step holds the old period, the new period and the price. Core index 1 below goes with the
  // table whose name ends in 2.
  tables.Steps("gatherRefillUsec2", {{20'000'000, 16'000'000, 100}, {16'000'000, 12'000'000, 200}}).Publish();
  RewardHub hub;
  hub.refillUsec = {{1, 20'000'000}};
  hub.refillRemainUsec = {{1, 19'000'000}};
  struct Case {
    int amount;
    int64_t startUsec;
    GatherRefillUsecUpgradeState state;
    int possible;
    uint64_t price;
  };
  // Two steps from 20'000'000 reach 12'000'000 for 100 + 200 = 300 and still count as BeforeEnd,
  // because the whole grant fits. Three steps find just those two, so the state is InEnd at the
  // same price. Starting from 12'000'000 nothing is left, which gives AfterEnd with no step and no
  // price.
  for (const Case c : {Case{2, 20'000'000, GatherRefillUsecUpgradeState::BeforeEnd, 2, 300},
                       Case{3, 20'000'000, GatherRefillUsecUpgradeState::InEnd, 2, 300},
                       Case{3, 12'000'000, GatherRefillUsecUpgradeState::AfterEnd, 0, 0}}) {
    hub.refillUsec[1] = c.startUsec;
    // The caller sets just the core index; GetPopupDesc fills in the state, the possible steps and
    // the price.
    GatherRefillUsecContext context;
    context.coreIndex = 1;
    QString appended;
    const QString desc =
        DailyRewardRules::GetPopupDesc(Row(5, RewardType::GatherRefillUsec, c.amount), appended, context);
    EXPECT_EQ(context.upgradeState, c.state) << c.amount << " from " << c.startUsec;
    EXPECT_EQ(context.possibleUpgrade, c.state == GatherRefillUsecUpgradeState::BeforeEnd ? c.amount : c.possible);
    EXPECT_EQ(context.estimateRicePrice, core::UInt128(c.price));
    // The masked figure stands in the text whenever the grant holds more steps than the table has
    // left.
    EXPECT_EQ(desc.contains(QStringLiteral("???,???,???")), c.state != GatherRefillUsecUpgradeState::BeforeEnd);
  }

  // Three steps granted, two left: both applied, no rice taken, the shop's item tab rebuilt each time.
  hub.refillUsec[1] = 20'000'000;
  // Five rice is less than the first step's price of 100, so a step that charged could not pass
  // unnoticed.
  hub.SetRice(core::UInt128(5));
  CountingTabs tabs;
  GatherRefillUsecContext context;
  context.coreIndex = 1;
  EXPECT_TRUE(DailyRewardRules::ExecuteRedeemReward(Row(5, RewardType::GatherRefillUsec, 3), &tabs, &context));
  EXPECT_EQ(hub.refillUsec[1], 12'000'000);
  // The wait of 19'000'000 is longer than the final period, so it is cut to 12'000'000.
  EXPECT_EQ(hub.refillRemainUsec[1], 12'000'000) << "the wait shrinks to the new period";
  // Counts the granted steps, including the third one, which found nothing left to apply.
  EXPECT_EQ(tabs.itemTabOpened, 3);
  EXPECT_EQ(hub.Rice(), core::UInt128(5));
}

TEST(DailyRewardStash, ClearingKeepsTheUnusedInOrderAndTheSlotCount) {
  RewardHub hub;
  DailyRewardData usedA = Row(1, RewardType::Rice, 1);
  usedA.stashedRedeemed = true;
  DailyRewardData b = Row(2, RewardType::Gem, 30);
  DailyRewardData usedC = Row(3, RewardType::Gem, 50);
  usedC.stashedRedeemed = true;
  // The slots have to exist before they are written by index. Slot 1 stays empty, so the stash
  // holds a used reward, a gap, an unused reward and another used one.
  DailyRewardRules::AppendEmptyStashSlots(hub, 4);
  DailyRewardRules::WriteStashSlot(hub, 0, usedA);
  DailyRewardRules::WriteStashSlot(hub, 2, b);
  DailyRewardRules::WriteStashSlot(hub, 3, usedC);

  // Returns the number of used rewards removed; the empty slot does not count. The unused reward
  // moves from slot 2 to slot 0 and the freed places become empty slots at the end.
  EXPECT_EQ(DailyRewardRules::ClearRedeemedStashedRewards(hub), 2);
  ASSERT_EQ(DailyRewardRules::StashSlotCount(hub), 4);
  EXPECT_EQ(DailyRewardRules::ReadStashSlot(hub, 0)->day.ToInt(), 2);
  for (int slot : {1, 2, 3})
    EXPECT_FALSE(DailyRewardRules::ReadStashSlot(hub, slot)) << slot;

  // A copy of the stored list, taken so that the second clearing can be shown to change nothing.
  const auto before = *hub.StashedRewardJsonList();
  EXPECT_EQ(DailyRewardRules::ClearRedeemedStashedRewards(hub), 0);
  EXPECT_EQ(*hub.StashedRewardJsonList(), before);
}

TEST(DailyRewardCalendar, PositionsAndPagesFollowTheRowsTaken) {
  RewardHub hub;
  const DateTime taken = At(2030, 5, 1, 9);
  // With three rows taken, row 3 is behind the player, row 4 is next and row 5 lies in the future.
  // Only the next row depends on the clock.
  hub.SetLastDailyRewardRedeemedIndex(core::QelLong(3));
  hub.SetLastDailyRewardRedeemedTicks(core::QelLong(taken.ticks));
  TimeSpan remain;
  EXPECT_EQ(DailyRewardRules::GetEntryState(3, hub, At(2030, 5, 1, 23), remain), EntryState::AlreadyRedeemed);
  EXPECT_EQ(DailyRewardRules::GetEntryState(5, hub, At(2030, 5, 1, 23), remain), EntryState::FutureRedeem);
  EXPECT_EQ(DailyRewardRules::GetEntryState(4, hub, At(2030, 5, 1, 23), remain), EntryState::WaitRedeem);
  // Must be read before the next call overwrites it. From 23:00 to midnight is one hour; counting
  // 24 hours from the taking at 09:00 would give ten.
  EXPECT_EQ(remain.ticks, TimeSpan::kTicksPerHour);
  EXPECT_EQ(DailyRewardRules::GetEntryState(4, hub, At(2030, 5, 2), remain), EntryState::CanRedeem);

  // A hidden row shows itself once the calendar reaches its day.
  EXPECT_TRUE(DailyRewardRules::IsRevealed(Row(3, RewardType::Gem, 1, true), hub));
  // Row 4 is the next to take but its day has not been reached, so it stays hidden.
  EXPECT_FALSE(DailyRewardRules::IsRevealed(Row(4, RewardType::Gem, 1, true), hub));

  struct Page {
    int64_t n;
    int offset;
  };
  // The offset is the zero-based first row of the page holding the next row, with 7 rows to a page
  // and 84 in all. With 6 taken the next is the seventh row, still on the first page; with 7 taken
  // the page turns. Once all 84 are taken there is no next row, and the last page, which starts at
  // 77, stays.
  for (const Page p : {Page{0, 0}, Page{6, 0}, Page{7, 7}, Page{10, 7}, Page{83, 77}, Page{84, 77}, Page{500, 77}})
    EXPECT_EQ(DailyRewardRules::PageOffsetOfNextRow(p.n, 7, 84), p.offset) << p.n;
}

}  // namespace
}  // namespace shop
