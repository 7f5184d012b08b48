/*
 * Plays an economy in simulated time to measure how fast an active player gets through it. A loop
 * alternates between the world's part of a time step, where stocks refill, income accrues,
 * machines merge and timers run down, and the player's part, where free hands take the first
 * possible action in a fixed priority. Both work on the same counters, which hold items per level
 * instead of single items. A purchase finds its step by the current value of an upgrade and writes
 * the new value back, which changes the steps that follow. New levels and purchases stamp the
 * report, which can then be printed as text.
 */
#include "ActivePlayer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace economy {

namespace {

// The report's per-level arrays have 122 slots and are indexed by level, so a higher top level
// needs them widened too. The same holds for kLines and the ten slots of lineSec.
constexpr int kTopLevel = 121;
constexpr int kLines = 10;
// One production line gives at most this many items per tap, merged or not.
constexpr int64_t kSpawnInstanceLimit = 512;
// A merge machine ticks every 0.1 s, so no period below that charges it faster.
constexpr double kMachineTickSec = 0.1;

// The line thresholds of the shop, which unlock the upgrades of the next production line.
constexpr int64_t kNextLineRefillUsec = 1000;
constexpr int64_t kThirdLineStock = 800;
constexpr int64_t kFullRefillUsec = 30;
constexpr int64_t kFullStock = 32768;
constexpr int64_t kFullAtOnce = 32767;  // more than this
constexpr int64_t kFourthLineSpawnLevel = 18;
constexpr int64_t kFifthLineSpawnLevel = 21;
constexpr int64_t kFourthLineCapacity = 99999;  // more than this

struct Line {
  double stock = 0;
  int64_t maxStock = 0;
  int64_t refillUsec = 0;
  int64_t atOnce = 0;
  int64_t level = 0;
  // A line that has not been bought holds zeros, and its first stock step fills in all four values
  // at once.
  bool Active() const { return maxStock > 0 && refillUsec > 0 && atOnce > 0 && level > 0; }
};

// Which upgrade a shop row changes.
enum class Kind {
  Capacity,
  Refill,
  Stock,
  AtOnce,
  SpawnLevel,
  MachinePeriod,
  MachineCount,
  MachineGather,
  MachineStack,
  FastGather,
  MergeCooldown,
  MoveSpeed,
  BoxPeriod,
  BoxReward,
  StainWipeGem,
  StainFinishGem,
  FreeGiftGem,
};

struct Offer {
  Kind kind;
  int line = 0;
  const UpgradeStep* step = nullptr;
  double rice = 0;
  double gem = 0;
  const char* id = "";
};

// Takes a zero-based line index. Index 0 has the plain table, index 1 the one ending in 2, and all
// later lines share the one ending in 3, so index 7 of "gatherRefillUsec" reads
// "gatherRefillUsec3".
std::string LineId(const char* base, int line) {
  if (line == 0) return base;
  return std::string(base) + (line == 1 ? "2" : "3");
}

// Rounds to whole seconds and lets the hours grow without wrapping into days: 3725.4 gives
// "1:02:05".
std::string Clock(double sec) {
  char text[32];
  const long s = std::lround(sec);
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

class Game {
 public:
  // Reads the opening values from the first row of the ladders and throws if an id is unknown.
  // Machines and the loot box are absent here because a purchase brings them.
  Game(const EconomyTables& tables, const PlayerHabits& habits) : tables_(tables), habits_(habits) {
    capacity_ = Start("maxSpawnCount");
    Line& first = lines_[0];
    first.maxStock = Start("maxGatherStored");
    first.stock = static_cast<double>(first.maxStock);
    first.refillUsec = Start("gatherRefillUsec");
    first.atOnce = Start("spawnAtOnceCount");
    first.level = Start("spawnKelmoLevel");
    machinePeriodMs_ = Start("autoMergerCooltimeTotalMsec");
    machineGather_ = Start("autoMergerGatherCount");
    machineStack_ = Start("autoMergerStackCount");
    fastGather_ = Start("fastAutoMergerGatherCount");
    mergeCooldownMs_ = Start("kelmoMergeCooltimeTotalMsec");
    moveSpeed_ = Start("autoMergerMoveSpeed");
    boxPeriodMs_ = Start("lootBox2CooltimeTotalMsec");
    boxReward_ = Start("lootBox2RewardAmount");
    stainWipeGem_ = Start("stainCleanRewardAmount");
    stainFinishGem_ = Start("stainCleanFinishRewardAmount");
    freeGiftGem_ = Start("freeGemRewardAmount");
    report_.levelSec.fill(-1);
    report_.lineSec.fill(-1);
    report_.lineSec[0] = 0;
  }

  // The world moves before the player acts, so the player decides on stocks and charges that
  // already include this step.
  PacingReport Run() {
    const double limit = habits_.limitHours * 3600;
    while (t_ < limit && !(lastLevel_ >= kTopLevel && lines_[kLines - 1].Active())) {
      // Steps grow with game time to keep long runs affordable. Budgets and stocks scale with dt,
      // and Play fits several actions into one step, so a coarse step does not slow the player to
      // one action.
      const double dt = t_ < 3600 ? 0.1 : (t_ < 20 * 3600 ? 0.5 : (t_ < 60 * 3600 ? 2.0 : 5.0));
      Advance(dt);
      Play(dt);
      t_ += dt;
    }
    report_.endSec = t_;
    // Closes the last stretch without an event. Otherwise a player who is stuck until the time
    // limit would not show up in the longest wait.
    NoteWait();
    report_.finalState = DescribeState();
    return report_;
  }

 private:
  std::string DescribeState() const {
    std::ostringstream st;
    st << "capacity " << capacity_ << " items " << total_ << " machines " << machines_ << " period " << machinePeriodMs_
       << " gather " << machineGather_ << " stack " << machineStack_ << " fast " << fastGather_ << " fastOnly "
       << fastOnly_ << " cooldown " << mergeCooldownMs_ << " speed " << moveSpeed_ << "\n";
    for (const Line& l : lines_)
      st << "line stock " << l.stock << "/" << l.maxStock << " refill " << l.refillUsec << " atOnce " << l.atOnce
         << " level " << l.level << "\n";
    for (int level = 1; level <= lastLevel_; ++level)
      if (count_[level]) st << level << ":" << count_[level] << " ";
    st << "\nrice " << rice_ << " gems " << gems_ << " stain " << stainWipeGem_ << "/" << stainFinishGem_ << " gift "
       << freeGiftGem_ << " box " << boxReward_ << "/" << boxPeriodMs_ << "\n";
    return st.str();
  }

  int64_t Start(const char* id) const { return tables_.Upgrade(id).Start(); }

  // --- the world between the player's actions ---------------------------------------------------

  void Advance(double dt) {
    for (Line& line : lines_) {
      // A loot box can lift the stock above its maximum. Skipping such a line keeps the surplus,
      // which the clamp below would cut off.
      if (!line.Active() || line.stock >= static_cast<double>(line.maxStock)) continue;
      line.stock =
          std::min(static_cast<double>(line.maxStock), line.stock + dt * 1e6 / static_cast<double>(line.refillUsec));
    }
    // Income is the board's worth in level-1 items, one rice each per second.
    double worth = 0;
    // An item of level n is worth 2^(n-1), so merging keeps the income: two of level 3 give 4 + 4,
    // one of level 4 gives 8. Growth comes from spawning more or higher items.
    for (int level = 1; level <= lastLevel_; ++level)
      worth += static_cast<double>(count_[level]) * std::ldexp(1.0, level - 1);
    rice_ += worth * dt;
    income_ = worth;
    // Items spawn with a merge cooldown that keeps them from the machines for a while.
    const double fade = mergeCooldownMs_ > 0 ? std::exp(-dt * 1000 / static_cast<double>(mergeCooldownMs_)) : 0;
    for (int level = 1; level <= lastLevel_; ++level)
      young_[level] *= fade;
    // Machine charges over this step: what is stacked plus what the cooldown brings while spent.
    if (machines_ > 0) {
      const double period = std::max(static_cast<double>(machinePeriodMs_) / 1000, kMachineTickSec);
      // The cap applies to what was left over, before the new charges are added, so a long step
      // keeps its full throughput. Two machines with stack 1 and a 0.1 s period get up to 2 + 100
      // charges in a 5 s step.
      chargeBudget_ = std::min(chargeBudget_, static_cast<double>(machines_ * machineStack_)) +
                      static_cast<double>(machines_) * dt / period;
      walkBudget_ =
          std::min(walkBudget_, static_cast<double>(machines_)) + static_cast<double>(machines_) * dt / WalkSec();
      RunMachines();
    }
    if (boxExists_) boxRemainSec_ -= dt;
    freeGiftRemainSec_ -= dt;
    nextStainSec_ -= dt;
    // At most three stains lie on the board; one that comes due beyond that is dropped. Adding the
    // interval to the timer, instead of resetting it, carries the overshoot into the next wait.
    if (nextStainSec_ <= 0) {
      nextStainSec_ += habits_.stainEverySec;
      if (stains_ < 3) ++stains_;
    }
  }

  // Items walk to a machine's meeting point; a smoothing time of 0.4 s at speed 1000 per mille
  // brings them from across the board in about 2.5 smoothing times.
  double WalkSec() const { return 2.5 * 0.4 / (static_cast<double>(moveSpeed_) / 1000) + kMachineTickSec; }

  // The machines take the level with the most free candidates, as many groups as their charges
  // and walks allow, never above the highest level reached.
  void RunMachines() {
    // Each round empties one level as far as the budget goes, then looks again, since the products
    // may have made another level the most crowded. Whole charges left after the last round stay
    // in the budget for the next step.
    for (int round = 0; round < 16; ++round) {
      const int64_t budget = static_cast<int64_t>(std::min(chargeBudget_, walkBudget_));
      if (budget < 1) return;
      int best = 0;
      int64_t bestCount = 1;
      int64_t working = machineGather_;
      int64_t bestGather = 0;
      // The highest level reached is left out, because merging it would make a new level, which is
      // the player's part.
      for (int level = 1; level < std::min(lastLevel_, kTopLevel); ++level) {
        // Rounding the young items up keeps a partly faded one away from the machines. The result
        // can be negative, as hand merges lower count_ but not young_; the test for two candidates
        // covers that.
        const int64_t candidates = count_[level] - static_cast<int64_t>(std::ceil(young_[level]));
        if (candidates < 2 || candidates <= bestCount) continue;
        // Halves the group until its product fits under the highest level reached. With level 10
        // reached and a gather count of 8, level 8 would yield 11, so the group drops to 4 and
        // yields 10. The reduced value carries on to higher levels, which can never allow more.
        // Gather counts have to be powers of two for the zero count to be their logarithm.
        while (working > 1 && level + std::countr_zero(static_cast<uint64_t>(working)) > lastLevel_)
          working /= 2;
        best = level;
        bestCount = candidates;
        bestGather = working;
      }
      if (best == 0) return;
      // Too few candidates shrink the group to the largest power of two they fill: 5 candidates
      // with a gather count of 8 make one group of 4, and one item stays.
      const int64_t group =
          std::min(bestGather, static_cast<int64_t>(std::bit_floor(static_cast<uint64_t>(bestCount))));
      if (group < 2) return;
      const int64_t groups = std::min(budget, bestCount / group);
      const int up = std::countr_zero(static_cast<uint64_t>(group));
      // Writes the counters directly instead of calling Add, which is enough because no new level
      // can appear here. One group of 8 moves up three levels and lowers the total by 7.
      count_[best] -= groups * group;
      count_[best + up] += groups;
      young_[best + up] += static_cast<double>(groups);
      total_ -= groups * (group - 1);
      chargeBudget_ -= static_cast<double>(groups);
      walkBudget_ -= static_cast<double>(groups);
    }
  }

  // --- the player -------------------------------------------------------------------------------

  void Play(double dt) {
    while (handFreeSec_ <= t_ + dt) {
      const double now = std::max(handFreeSec_, t_);
      double took = 0;
      if (TryBuy(now)) {
        took = habits_.buySec;
      } else if (MergeTopPair(now)) {
        took = habits_.mergeSec;
      } else if (stains_ > 0) {
        --stains_;
        // One stain pays the wipe reward twice and the finish reward once: 1 and 3 would give 5
        // gems.
        const double gems = static_cast<double>(2 * stainWipeGem_ + stainFinishGem_);
        gems_ += gems;
        report_.gemsEarned += gems;
        took = habits_.stainSec;
      } else if (tappedLast_ && MergeByHand(now)) {
        // Between two taps the player merges once, so a crowded board still moves upwards.
        took = habits_.mergeSec;
        tappedLast_ = false;
      } else if (TapDue()) {
        Tap(now);
        took = habits_.tapSec;
        tappedLast_ = true;
      } else if (freeGiftRemainSec_ <= 0) {
        gems_ += static_cast<double>(freeGiftGem_);
        report_.gemsEarned += static_cast<double>(freeGiftGem_);
        freeGiftRemainSec_ = static_cast<double>(tables_.freeGiftCooltimeSec);
        took = habits_.freeGiftSec;
      } else if (boxExists_ && boxRemainSec_ <= 0) {
        OpenBox();
        took = habits_.lootBoxSec;
      } else if (MergeByHand(now)) {
        took = habits_.mergeSec;
      } else if (FreeRoom() > 0 && AnyStock()) {
        Tap(now);
        took = habits_.tapSec;
      } else {
        handFreeSec_ = t_ + dt;
        return;
      }
      handFreeSec_ = now + took;
    }
  }

  int64_t FreeRoom() const { return capacity_ - total_; }

  bool AnyStock() const {
    return std::any_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.Active() && l.stock >= 1; });
  }

  // A tap is due once some line holds a full share or can stock no more.
  bool TapDue() const {
    if (FreeRoom() <= 0) return false;
    return std::any_of(lines_.begin(), lines_.end(), [](const Line& l) {
      return l.Active() && l.stock >= 1 &&
             (l.stock >= static_cast<double>(l.atOnce) || l.stock >= static_cast<double>(l.maxStock));
    });
  }

  // Plans the shares of all lines first and places them afterwards. Callers make sure that there
  // is free room.
  void Tap(double now) {
    const int64_t free = FreeRoom();
    std::array<int64_t, kTopLevel + 2> plan{};
    for (Line& line : lines_) {
      if (!line.Active() || line.stock < 1) continue;
      // Each line is measured against the whole free room, not what earlier lines left, so the
      // plan can exceed it and the loop below has to cut it.
      const int64_t n = std::min({free, line.atOnce, static_cast<int64_t>(line.stock)});
      // A fast merge takes its charge from the same budget as the machines, so tapping competes
      // with their merges on the board.
      if (fastGather_ >= 2 && chargeBudget_ >= 1) {
        chargeBudget_ -= 1;
        line.stock -= static_cast<double>(PreMerge(line.level, n, plan));
      } else if (fastGather_ >= 2 && fastOnly_) {
        // The line keeps its stock and waits for a charge, instead of giving up a large share in
        // plain pieces.
        continue;
      } else {
        const int64_t a = std::min(n, kSpawnInstanceLimit);
        // The first plain share cut at the instance limit switches this for good. It takes effect
        // once the fast gather count is at least 2.
        if (a < n) fastOnly_ = true;
        plan[static_cast<size_t>(line.level)] += a;
        line.stock -= static_cast<double>(a);
      }
    }
    // The highest levels spawn first; what finds no room is lost.
    int64_t room = free;
    for (int level = kTopLevel; level >= 1 && room > 0; --level) {
      const int64_t n = std::min(plan[static_cast<size_t>(level)], room);
      if (n <= 0) continue;
      Add(level, n, now);
      young_[level] += static_cast<double>(n);
      room -= n;
    }
  }

  // The fast merge of one line's share: n items of `level` arrive as n / G items G-fold merged,
  // plus one item for each lower bit of n, at most 512 in all, lowest first.
  int64_t PreMerge(int64_t level, int64_t n, std::array<int64_t, kTopLevel + 2>& plan) const {
    // The logarithm of the gather count, which has to be a power of two. For n = 13 and a count of
    // 4, k is 2: one item stays at `level`, none goes one level up, and three go two levels up,
    // using 1 + 12 = 13.
    const int k = std::countr_zero(static_cast<uint64_t>(fastGather_));
    int64_t sum = 0;
    int64_t consumed = 0;
    for (int p = 0; p <= k; ++p) {
      int64_t items = p < k ? (n >> p) & 1 : n >> k;
      if (items == 0) continue;
      items = std::min(items, kSpawnInstanceLimit - sum);
      const int64_t to = std::min<int64_t>(level + p, kTopLevel);
      plan[static_cast<size_t>(to)] += items;
      // Counts the level-`level` items used, so that whatever the limit cuts off stays in stock.
      // For n = 4096 and a count of 4, 512 of the 1024 merged items arrive and 2048 are consumed.
      consumed += items << p;
      sum += items;
    }
    return consumed;
  }

  // Two items of the highest level make a new level: nothing is more urgent.
  bool MergeTopPair(double now) {
    // On an empty board lastLevel_ is 0 and slot 0 holds nothing, so this returns false.
    if (lastLevel_ >= kTopLevel || count_[lastLevel_] < 2) return false;
    Merge(lastLevel_, now);
    return true;
  }

  // Otherwise the player works towards the next level from the highest pair on the board; the
  // machines take the crowded lower levels, and leave the few top items to the player.
  bool MergeByHand(double now) {
    // Starting one below the top level keeps the product within the table, as items of the top
    // level cannot merge further.
    for (int level = std::min(lastLevel_, kTopLevel - 1); level >= 1; --level) {
      if (count_[level] >= 2) {
        Merge(level, now);
        return true;
      }
    }
    return false;
  }

  // The caller has checked that two items are there. Going through Add is what records a new
  // level.
  void Merge(int level, double now) {
    count_[level] -= 2;
    total_ -= 2;
    Add(level + 1, 1, now);
  }

  void Add(int level, int64_t n, double now) {
    count_[level] += n;
    total_ += n;
    // A pre-merged item can skip levels. A level 5 item on an empty board stamps levels 1 to 5
    // with the same time, so no reached level is left without one. Spawn level offers depend on
    // lastLevel_, hence the dirty flag.
    while (lastLevel_ < level) {
      ++lastLevel_;
      report_.levelSec[static_cast<size_t>(lastLevel_)] = now;
      report_.gemsAtLevel[static_cast<size_t>(lastLevel_)] = report_.gemsEarned;
      report_.incomeAtLevel[static_cast<size_t>(lastLevel_)] = income_;
      NoteEvent(now);
      offersDirty_ = true;
    }
  }

  void OpenBox() {
    gems_ += static_cast<double>(boxReward_);
    report_.gemsEarned += static_cast<double>(boxReward_);
    // The bonus is not clamped: a maximum of 100 and a factor of 2.75 add 275 items. The line
    // stops refilling until taps bring it below its maximum again.
    for (Line& line : lines_)
      if (line.Active()) line.stock += habits_.lootBoxStockFactor * static_cast<double>(line.maxStock);
    boxRemainSec_ = static_cast<double>(boxPeriodMs_) / 1000;
  }

  // --- the shop ---------------------------------------------------------------------------------

  bool LineUnlocked(int n) const { return lines_[static_cast<size_t>(n)].Active(); }

  bool LineFull(int k) const {
    const Line& l = lines_[static_cast<size_t>(k)];
    return l.refillUsec <= kFullRefillUsec && l.maxStock >= kFullStock && l.atOnce > kFullAtOnce;
  }

  // Whether the shop offers the upgrades of line index n.
  bool LineAvailable(int n) const {
    const Line& a = lines_[0];
    const Line& b = lines_[1];
    const bool second = a.refillUsec <= kNextLineRefillUsec && a.level > 1;
    if (n == 0) return true;
    if (n == 1) return second;
    const bool third = second && b.refillUsec <= kNextLineRefillUsec && b.level > 1 && a.maxStock >= kThirdLineStock &&
                       b.maxStock >= kThirdLineStock && capacity_ >= kThirdLineStock;
    if (n == 2) return third;
    if (!third) return false;
    // From index 3 on, all earlier lines must be full and at the required spawn level: 18 for
    // index 3, 21 for the later ones. Lines therefore open strictly in order.
    for (int k = 0; k < n; ++k) {
      if (!LineFull(k)) return false;
      if (lines_[static_cast<size_t>(k)].level < (n == 3 ? kFourthLineSpawnLevel : kFifthLineSpawnLevel)) return false;
    }
    return capacity_ > kFourthLineCapacity;
  }

  void AddOffer(std::vector<Offer>& offers, Kind kind, const char* id, int64_t current, int line = 0) {
    const std::string table =
        kind == Kind::Refill || kind == Kind::Stock || kind == Kind::AtOnce || kind == Kind::SpawnLevel
            ? LineId(id, line)
            : std::string(id);
    // Steps are found by the current value, so a value without a row means the upgrade is finished
    // and nothing is offered. The pointer leads into the tables, which do not change during a run.
    const UpgradeStep* step = tables_.Upgrade(table).From(current);
    if (!step) return;
    if (kind == Kind::SpawnLevel && step->condArg1 > lastLevel_) return;
    // Lines 4 to 10 buy copies of the line-3 steps at doubling rice and rising gem prices.
    const double riceFactor = line >= 3 ? std::ldexp(1.0, line - 2) : 1;
    const double gemFactor = line >= 3 ? line - 1 : 1;
    offers.push_back({kind, line, step, step->ricePrice * riceFactor, step->gemPrice * gemFactor, id});
  }

  // The order matters for equal prices, as TryBuy settles on the last match.
  std::vector<Offer> Offers() {
    std::vector<Offer> offers;
    AddOffer(offers, Kind::SpawnLevel, "spawnKelmoLevel", lines_[0].level);
    AddOffer(offers, Kind::Refill, "gatherRefillUsec", lines_[0].refillUsec);
    AddOffer(offers, Kind::Capacity, "maxSpawnCount", capacity_);
    AddOffer(offers, Kind::Stock, "maxGatherStored", lines_[0].maxStock);
    for (int n = 1; n < kLines; ++n) {
      if (!LineAvailable(n)) continue;
      // A line that is available but not bought yet still holds zeros, so its steps are looked up
      // from 0.
      const Line& l = lines_[static_cast<size_t>(n)];
      AddOffer(offers, Kind::SpawnLevel, "spawnKelmoLevel", l.level, n);
      AddOffer(offers, Kind::Refill, "gatherRefillUsec", l.refillUsec, n);
      AddOffer(offers, Kind::Stock, "maxGatherStored", l.maxStock, n);
    }
    AddOffer(offers, Kind::MachinePeriod, "autoMergerCooltimeTotalMsec", machinePeriodMs_);
    AddOffer(offers, Kind::MachineCount, "autoMergerCount", machines_);
    if (machines_ > 0) AddOffer(offers, Kind::MachineGather, "autoMergerGatherCount", machineGather_);
    AddOffer(offers, Kind::BoxPeriod, "lootBox2CooltimeTotalMsec", boxPeriodMs_);
    if (boxExists_) AddOffer(offers, Kind::BoxReward, "lootBox2RewardAmount", boxReward_);
    AddOffer(offers, Kind::StainWipeGem, "stainCleanRewardAmount", stainWipeGem_);
    AddOffer(offers, Kind::StainFinishGem, "stainCleanFinishRewardAmount", stainFinishGem_);
    AddOffer(offers, Kind::FreeGiftGem, "freeGemRewardAmount", freeGiftGem_);
    for (int n = 0; n < kLines; ++n) {
      const Line& l = lines_[static_cast<size_t>(n)];
      if (!LineAvailable(n) || l.maxStock <= 15 || l.atOnce >= l.maxStock) continue;
      // AddOffer may add nothing, and then the last offer belongs to another upgrade and must not
      // be removed.
      const size_t before = offers.size();
      AddOffer(offers, Kind::AtOnce, "spawnAtOnceCount", l.atOnce, n);
      // A share above this could not arrive in one tap. With a stock of 4096 and a fast gather
      // count of 4 the bound is 2048, so a step to 4096 is held back until the fast gather grows.
      const int64_t bound = std::min(l.maxStock, kSpawnInstanceLimit * std::max<int64_t>(1, fastGather_));
      if (offers.size() > before && offers.back().step->newValue > bound) offers.pop_back();
    }
    const bool fast = capacity_ > 127 && lines_[0].atOnce > 127 && machines_ >= 1 && machinePeriodMs_ <= 100;
    if (fast) AddOffer(offers, Kind::FastGather, "fastAutoMergerGatherCount", fastGather_);
    if (machines_ > 2) AddOffer(offers, Kind::MachineStack, "autoMergerStackCount", machineStack_);
    if (machines_ > 5 && fast) {
      AddOffer(offers, Kind::MergeCooldown, "kelmoMergeCooltimeTotalMsec", mergeCooldownMs_);
      AddOffer(offers, Kind::MoveSpeed, "autoMergerMoveSpeed", moveSpeed_);
    }
    return offers;
  }

  // Buys the cheapest step it can pay for: rice first, then gems.
  bool TryBuy(double now) {
    // The cached prices hold until a purchase or a new level sets offersDirty_, which spares
    // rebuilding the list for each action. Anything new that changes the offers must set the flag
    // as well.
    if (!offersDirty_ && rice_ < cheapestRice_ && gems_ < cheapestGem_) return false;
    const std::vector<Offer> offers = Offers();
    offersDirty_ = false;
    cheapestRice_ = cheapestGem_ = std::numeric_limits<double>::infinity();
    const Offer* pick = nullptr;
    for (const auto& o : offers) {
      // Zero prices are left out here; otherwise a free step would make the cheapest price 0 and
      // hide the paid ones.
      if (o.rice > 0) cheapestRice_ = std::min(cheapestRice_, o.rice);
      if (o.gem > 0) cheapestGem_ = std::min(cheapestGem_, o.gem);
    }
    for (const auto& o : offers)
      if (o.rice > 0 && o.rice == cheapestRice_ && rice_ >= o.rice) pick = &o;
    if (!pick)
      for (const auto& o : offers)
        if (o.gem > 0 && o.gem == cheapestGem_ && gems_ >= o.gem) pick = &o;
    if (!pick)
      for (const auto& o : offers)
        if (o.rice == 0 && o.gem == 0) pick = &o;  // a free step is taken at once
    if (!pick) return false;
    rice_ -= pick->rice;
    gems_ -= pick->gem;
    Apply(*pick);
    ++report_.purchases;
    pick->rice > 0 ? ++report_.ricePurchases : ++report_.gemPurchases;
    if (report_.firstPurchaseSec < 0) report_.firstPurchaseSec = now;
    if (habits_.logPurchases) {
      char text[160];
      // The temporary strings behind c_str() live until the end of this call, so they must not be
      // moved out of it. Lines after the first are shown one-based, as in "@2" for index 1.
      std::snprintf(text, sizeof text, "%s %s%s %lld -> %lld (rice %.3g, gems %.0f) level %d", Clock(now).c_str(),
                    pick->id, pick->line ? ("@" + std::to_string(pick->line + 1)).c_str() : "",
                    static_cast<long long>(pick->step->oldValue), static_cast<long long>(pick->step->newValue),
                    pick->rice, pick->gem, lastLevel_);
      report_.log.emplace_back(text);
    }
    NoteEvent(now);
    offersDirty_ = true;
    return true;
  }

  void Apply(const Offer& o) {
    const int64_t v = o.step->newValue;
    Line& line = lines_[static_cast<size_t>(o.line)];
    switch (o.kind) {
      case Kind::Capacity:
        capacity_ = v;
        break;
      case Kind::Refill:
        line.refillUsec = v;
        break;
      case Kind::AtOnce:
        line.atOnce = v;
        break;
      case Kind::SpawnLevel:
        line.level = v;
        break;
      case Kind::Stock:
        // An active line just gets a new maximum. For an inactive one, the other values must be
        // set as well, or Active() would stay false and the line would never produce.
        if (line.Active() || v <= 0) {
          line.maxStock = v;
        } else {
          // The first stock step of a line switches it on with the line-2 or line-3 start values.
          const int suffixLine = o.line == 1 ? 1 : 2;
          line.maxStock = v;
          line.stock = static_cast<double>(v);
          line.refillUsec = Start(LineId("gatherRefillUsec", suffixLine).c_str());
          line.atOnce = Start(LineId("spawnAtOnceCount", suffixLine).c_str());
          line.level = Start(LineId("spawnKelmoLevel", suffixLine).c_str());
          report_.lineSec[static_cast<size_t>(o.line)] = t_;
        }
        break;
      case Kind::MachinePeriod:
        machinePeriodMs_ = v;
        // The first period step also brings the first machine; without it the period would have
        // nothing to act on.
        if (machines_ == 0) machines_ = 1;
        break;
      case Kind::MachineCount:
        ++machines_;
        break;
      case Kind::MachineGather:
        machineGather_ = v;
        break;
      case Kind::MachineStack:
        machineStack_ = v;
        break;
      case Kind::FastGather:
        fastGather_ = v;
        break;
      case Kind::MergeCooldown:
        mergeCooldownMs_ = v;
        break;
      case Kind::MoveSpeed:
        moveSpeed_ = v;
        break;
      case Kind::BoxPeriod:
        boxPeriodMs_ = v;
        // The first step creates the box with a full wait. Later ones shorten a running wait where
        // needed: 500 s left and a new period of 300 s leaves 300 s.
        if (!boxExists_) boxRemainSec_ = static_cast<double>(v) / 1000;
        boxRemainSec_ = std::min(boxRemainSec_, static_cast<double>(v) / 1000);
        boxExists_ = true;
        break;
      case Kind::BoxReward:
        boxReward_ = v;
        break;
      case Kind::StainWipeGem:
        stainWipeGem_ = v;
        break;
      case Kind::StainFinishGem:
        stainFinishGem_ = v;
        break;
      case Kind::FreeGiftGem:
        freeGiftGem_ = v;
        break;
    }
  }

  // Something new happened: a purchase or a new level. The longest stretch without one counts
  // from the tenth minute, once the player has found their feet.
  void NoteEvent(double now) {
    // A stretch counts if it begins at 600 s or later, so one that starts at 590 s is ignored
    // however long it lasts.
    if (lastEventSec_ >= 600) {
      const double wait = now - lastEventSec_;
      if (wait > report_.longestWaitSec) {
        report_.longestWaitSec = wait;
        report_.longestWaitEndSec = now;
      }
    }
    lastEventSec_ = std::max(lastEventSec_, now);
  }
  void NoteWait() { NoteEvent(t_); }

  // Both references must outlive the game, which holds no copies.
  const EconomyTables& tables_;
  const PlayerHabits& habits_;
  PacingReport report_;
  double t_ = 0;
  double handFreeSec_ = 0;
  double rice_ = 0;
  double gems_ = 0;
  double income_ = 0;

  // Indexed by level, with slot 0 unused. total_ must stay equal to the sum of these counts, as
  // the free room is worked out from it.
  std::array<int64_t, kTopLevel + 2> count_{};
  // How many items of a level are still in their merge cooldown, as a fraction that fades with
  // time.
  std::array<double, kTopLevel + 2> young_{};
  int64_t total_ = 0;
  int lastLevel_ = 0;
  int64_t capacity_ = 0;
  std::array<Line, kLines> lines_{};

  int64_t machines_ = 0;
  int64_t machinePeriodMs_ = 0;
  int64_t machineGather_ = 0;
  int64_t machineStack_ = 0;
  int64_t fastGather_ = 0;
  int64_t mergeCooldownMs_ = 0;
  int64_t moveSpeed_ = 0;
  // Both budgets are fractional and a merge needs a whole unit of each, so slow machines save up
  // over several steps.
  double chargeBudget_ = 0;
  double walkBudget_ = 0;
  bool fastOnly_ = false;
  bool tappedLast_ = false;

  bool boxExists_ = false;
  double boxRemainSec_ = 0;
  int64_t boxPeriodMs_ = 0;
  int64_t boxReward_ = 0;
  int64_t stainWipeGem_ = 0;
  int64_t stainFinishGem_ = 0;
  int64_t freeGiftGem_ = 0;
  int stains_ = 0;
  double nextStainSec_ = 0;
  double freeGiftRemainSec_ = 0;

  bool offersDirty_ = true;
  double cheapestRice_ = 0;
  double cheapestGem_ = 0;
  double lastEventSec_ = 0;
};

}  // namespace

PacingReport SimulateActivePlayer(const EconomyTables& tables, const PlayerHabits& habits) {
  return Game(tables, habits).Run();
}

std::string DescribePacing(const PacingReport& r) {
  std::ostringstream out;
  auto at = [](double sec) { return sec < 0 ? std::string("never") : Clock(sec); };
  out << "first purchase   " << at(r.firstPurchaseSec) << "\n";
  for (int level : {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 121})
    out << "level " << level
        << (level < 10    ? "          "
            : level < 100 ? "         "
                          : "        ")
        << at(r.LevelSec(level)) << "\n";
  for (int line = 2; line <= kLines; ++line)
    out << "line " << line << (line < 10 ? "           " : "          ") << at(r.LineSec(line)) << "\n";
  // Compares each block of ten levels with the one before, the first running from 1 to 10. Levels
  // are reached in order, so the first missing one ends the list. 300 gems in 1.5 hours print as
  // 200 an hour.
  for (int level = 10; level <= kTopLevel; level += 10) {
    const int from = level == 10 ? 1 : level - 10;
    const int to = std::min(level, kTopLevel);
    if (r.LevelSec(to) < 0) break;
    const double hours = (r.LevelSec(to) - r.LevelSec(from)) / 3600;
    const double gems = r.gemsAtLevel[static_cast<size_t>(to)] - r.gemsAtLevel[static_cast<size_t>(from)];
    char text[120];
    std::snprintf(text, sizeof text, "levels %3d-%-3d   %6.1f h, %8.0f gems an hour\n", from, to, hours,
                  hours > 0 ? gems / hours : 0);
    out << text;
  }
  out << "longest wait     " << at(r.longestWaitSec) << " (ending at " << at(r.longestWaitEndSec) << ")\n";
  out << "purchases        " << r.purchases << " (" << r.ricePurchases << " for rice, " << r.gemPurchases
      << " for gems)\n";
  out << "gems earned      " << r.gemsEarned << "\n";
  out << "simulated        " << at(r.endSec) << "\n";
  return out.str();
}

}  // namespace economy
