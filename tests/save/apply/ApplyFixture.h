#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTemporaryDir>

#include "board/features/IPlatedReward.h"
#include "board/hub/KelmoSpawner.h"
#include "engine/Game.h"
#include "save/record/KelmoSaveData2.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/MusicSelector.h"
#include "shell/sound/Sound.h"

namespace save::test {

// The main board's hub with the plated rewards it was asked to make remembered, as their screen would
// hold them once it exists.
class PlatedRewardsHub : public board::KelmoSpawner {
  Q_OBJECT

 public:
  struct Plated {
    std::string kind;
    core::UInt128 amount;  // the level, for an item
    friend bool operator==(const Plated&, const Plated&) = default;
    friend void PrintTo(const Plated& p, std::ostream* os) { *os << p.kind << ' ' << p.amount.ToString(); }
  };

  void SpawnPlatedKelmo(int level) override { plated.push_back({"item", core::UInt128(static_cast<uint64_t>(level))}); }
  void SpawnPlatedRice(core::UInt128 amount) override { plated.push_back({"rice", amount}); }
  void SpawnPlatedGem(core::UInt128 amount) override { plated.push_back({"gem", amount}); }
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) override { plated.push_back({"ticket", amount}); }
  void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 amount) override { plated.push_back({"refill", amount}); }
  void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 amount) override { plated.push_back({"double", amount}); }
  // The save gathers the remembered rewards as plates.
  std::vector<board::IPlatedReward*> GetPlatedRewardList() override {
    plates.clear();
    std::vector<board::IPlatedReward*> list;
    for (const Plated& p : plated)
      list.push_back(plates.emplace_back(std::make_unique<Plate>(p)).get());
    return list;
  }

  std::vector<Plated> plated;

 private:
  class Plate : public board::IPlatedReward {
   public:
    explicit Plate(Plated p) : p_(std::move(p)) {}
    RewardType Type() const override {
      if (p_.kind == "rice") return RewardType::Rice;
      if (p_.kind == "gem") return RewardType::Gem;
      if (p_.kind == "ticket") return RewardType::FreeLuckyDrawTicket;
      if (p_.kind == "refill") return RewardType::FreeLuckyDrawRefillTicket;
      if (p_.kind == "double") return RewardType::FreeLuckyDrawDoubleTicket;
      return RewardType::Kelmo;
    }
    int Level() const override { return static_cast<int>(static_cast<int64_t>(p_.amount.s0)); }
    core::UInt128 Amount() const override { return p_.amount; }
    void SetLevel(int) override {}
    void SetRice(core::UInt128) override {}
    void SetGem(core::UInt128) override {}
    void SetFreeLuckyDrawTicket(core::UInt128) override {}
    void SetFreeLuckyDrawRefillTicket(core::UInt128) override {}
    void SetFreeLuckyDrawDoubleTicket(core::UInt128) override {}

   private:
    Plated p_;
  };
  std::vector<std::unique_ptr<Plate>> plates;
};

// Test tables: items 1..121 with pictures, the eleven legendary items, three costumes (for levels 2, 5
// and 7) and every upgrade, starting at 3 for the capacities and the first line's stock, 20 s for the
// first line's refill, 1 for its level and count, and 10 for every other.
std::shared_ptr<core::DataSet> SaveTestTables();

// A main board scene on the stepped clock with the test tables and a fixed device clock. The hub, the
// sound, the skins and the settings are published as the scene registry would publish them.
class BoardScene : public ::testing::Test {
 protected:
  static constexpr int64_t kNowTicks = 638'000'000'000'000'000;  // early 2022, device time

  void SetUp() override;
  void TearDown() override;

  // Replaces the scene with a fresh one: a board that has loaded nothing.
  void LoadFreshScene();
  // What the game does on a first start: the new player's board.
  void StartNewPlayer();
  void Frames(int count);

  // (level, age) of every item on the board, in level order.
  std::vector<std::pair<int, int>> Items() const;

  std::unique_ptr<engine::Game> game;
  QTemporaryDir storage;
  QQuickItem* root = nullptr;
  PlatedRewardsHub* hub = nullptr;
  shell::Sound* sound = nullptr;
  shell::SkinManager* skins = nullptr;
  shell::ConfigPopup* config = nullptr;
  shell::MusicSelector* musicSelector = nullptr;
};

// The names of the stored members in which two records differ. Nested records compare member by
// member; the item lists compare as (level, age) pairs in any order, since the board lists its items
// in the order they came back.
std::vector<std::string> DifferingMembers(const KelmoSaveData2& a, const KelmoSaveData2& b);

}  // namespace save::test
