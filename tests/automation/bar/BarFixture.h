#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QVector3D>

#include "automation/bar/SpecialFeaturesGroup.h"
#include "automation/merger/AutoMerger.h"
#include "board/features/IFeverManager.h"
#include "board/features/ILootBox.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "engine/Component.h"
#include "engine/Game.h"

namespace automation::test {

// A loot box that only holds its numbers, for the bar to build, list, save and remove.
class TestLootBox : public engine::Component, public board::ILootBox {
  Q_OBJECT

 public:
  using engine::Component::Component;
  core::QelLong CooltimeRemainMsec() const override { return remainMsec; }
  void SetCooltimeRemainMsec(core::QelLong msec) override { remainMsec = msec; }
  core::QelLong CooltimeTotalMsec() const override { return totalMsec; }
  void SetCooltimeTotalMsec(core::QelLong msec) override { totalMsec = msec; }
  core::QelLong RewardGem() const override { return rewardGem; }
  void SetRewardGem(core::QelLong gem) override { rewardGem = gem; }
  bool ReadyToOpen() const override { return remainMsec.ToLong() <= 0; }
  void Open() override {}
  QPointF SceneCentre() const override { return {}; }
  core::QelLong remainMsec = 0;
  core::QelLong totalMsec = 0;
  core::QelLong rewardGem = 0;
};

// A fever that stands in whatever phase the test puts it.
class TestFever : public QObject, public board::IFeverManager {
  Q_OBJECT

 public:
  board::FeverPhase Phase() const override { return phase; }
  int FeverDurationMsec() const override { return 30'000; }
  void DisabledUIStateForFever() override {}
  void AbortFever() override { phase = board::FeverPhase::NoFever; }
  void GatherRiceWithAnimAllOnFever(bool) override {}
  board::FeverPhase phase = board::FeverPhase::NoFever;
};

// A board and its bar on the stepped clock, with the shipped tables: the hub is published as the scene
// registry would, and the capacity is 1,000.
class BarFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;

  void Frames(int count, double frameSec = kFrame);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  board::KelmoSpawner& Hub() const { return *hub; }
  SpecialFeaturesGroup& Bar() const { return *bar; }
  board::Kelmo* Spawn(int level, QVector3D at);
  std::vector<board::Kelmo*> ActiveOfLevel(int level) const;
  // Frames until the machine has set a group walking, for at most `seconds`.
  bool UntilMerging(const AutoMerger* machine, double seconds);
  // Puts machines on the bar as the save would: one per entry, all switched on, with these charges.
  std::vector<AutoMerger*> Machines(std::vector<int64_t> remainMsec, int64_t totalMsec, int capacity,
                                    std::vector<int> charges);

  std::unique_ptr<engine::Game> game;
  QTemporaryDir storage;
  QQuickItem* root = nullptr;
  board::KelmoSpawner* hub = nullptr;
  SpecialFeaturesGroup* bar = nullptr;
  QQuickItem* barItem = nullptr;
};

}  // namespace automation::test
