/*
 * Implements the board's feature interfaces with public fields that a test sets and reads
 * directly. A test writes an input such as a phase, a ready box or a set of plates, runs frames,
 * then reads counters such as aborted, terminated or opened. Nothing here moves with time: a fever
 * phase or a box changes only through a call or an assignment. The order and the bar own their
 * plates and boxes and hand out raw pointers, which die when those lists are cleared.
 */
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointF>

#include "board/features/IFeverManager.h"
#include "board/features/ILootBox.h"
#include "board/features/IOrderPlateRect.h"
#include "board/features/ISpecialFeaturesGroup.h"

namespace automation::test {

// Stand-ins for the features that other parts of the board build (the order plates, the fever, the
// special-features bar and its loot boxes), so that the legends can be watched at work on the real
// board. Each keeps just enough state to tell what a legend did to it.

class FakePlate : public board::IOrderPlate {
 public:
  FakePlate(int level, QPointF sceneCentre) : level(level), centre(sceneCentre) {}
  int KelmoLevel() const override { return level; }
  bool Loaded() const override { return loaded; }
  void SetLoaded(bool value) override { loaded = value; }
  // A square of 60 by 60 around the centre, its edges excluded: a point exactly 30 away is
  // outside. Plates 140 apart, as PlatePoint places them, do not overlap.
  bool ContainsScenePoint(QPointF p) const override {
    return std::abs(p.x() - centre.x()) < 30 && std::abs(p.y() - centre.y()) < 30;
  }
  QPointF SceneCentre() const override { return centre; }

  int level;
  QPointF centre;
  bool loaded = false;
};

// Being a QObject lets the journey put it into a hub property as a QObject pointer.
class FakeOrder : public QObject, public board::IOrderPlateRect {
 public:
  bool Running() const override { return running; }
  std::vector<board::IOrderPlate*> OrderPlateList() const override {
    std::vector<board::IOrderPlate*> list;
    for (const auto& plate : plates)
      list.push_back(plate.get());
    return list;
  }
  // Only counts the call: an order whose plates are all loaded still runs until TerminateOrder.
  void CheckAllLoaded() override { ++checks; }
  // The plates stay in place, so a test can still look at them after the order has ended.
  void TerminateOrder() override {
    running = false;
    ++terminated;
  }
  // What a save asks of the area; these fakes are never saved.
  bool Showing() const override { return running; }
  bool Fulfilled() const override { return false; }
  std::optional<core::OrderData2> OrderData() const override { return std::nullopt; }
  int OrderRemainSec() const override { return 0; }
  std::vector<bool> LoadedList() const override { return {}; }
  void LoadOrder(const core::OrderData2&, const std::vector<bool>*, int) override {}

  // A new running order of plates at these window points.
  void Start(std::vector<std::pair<int, QPointF>> wants) {
    // Destroys the previous plates, so pointers from an earlier OrderPlateList must not be kept
    // across a Start. The counters are not reset and add up over several orders.
    plates.clear();
    for (const auto& [level, at] : wants)
      plates.push_back(std::make_unique<FakePlate>(level, at));
    running = true;
  }

  std::vector<std::unique_ptr<FakePlate>> plates;
  bool running = false;
  int checks = 0;
  int terminated = 0;
};

class FakeFever : public QObject, public board::IFeverManager {
 public:
  board::FeverPhase Phase() const override { return phase; }
  int FeverDurationMsec() const override { return 10'000; }
  void AbortFever() override {
    // Leaving the pending or running phase here means that a caller which looks at the phase every
    // frame aborts a fever once, not once a frame.
    phase = board::FeverPhase::NoFever;
    ++aborted;
  }
  void GatherRiceWithAnimAllOnFever(bool automaticTouch) override {
    // Gathers that are not automatic leave no trace, so the count holds the legends' taps alone.
    if (automaticTouch) ++automaticTouches;
  }
  void DisabledUIStateForFever() override {}

  board::FeverPhase phase = board::FeverPhase::NoFever;
  int aborted = 0;
  int automaticTouches = 0;
};

class FakeLootBox2 : public board::ILootBox {
 public:
  explicit FakeLootBox2(QPointF sceneCentre) : centre(sceneCentre) {}
  // Derived from the ready flag, so the remaining time and ReadyToOpen cannot disagree; the
  // setters are ignored for the same reason.
  core::QelLong CooltimeRemainMsec() const override { return core::QelLong(ready ? 0 : 1000); }
  void SetCooltimeRemainMsec(core::QelLong) override {}
  core::QelLong CooltimeTotalMsec() const override { return core::QelLong(1000); }
  void SetCooltimeTotalMsec(core::QelLong) override {}
  core::QelLong RewardGem() const override { return core::QelLong(5); }
  void SetRewardGem(core::QelLong) override {}
  bool ReadyToOpen() const override { return ready; }
  void Open() override {
    // The box closes again at once, so it counts a second opening only if a test makes it ready
    // again or the opener ignores the flag.
    ready = false;
    ++opened;
  }
  QPointF SceneCentre() const override { return centre; }

  QPointF centre;
  bool ready = false;
  int opened = 0;
};

class FakeBar : public QObject, public board::ISpecialFeaturesGroup {
 public:
  int FastAutoMergerGatherCount() const override { return 0; }
  int GetAutoMergerCount() const override { return 0; }
  std::vector<board::IAutoMerger*> AutoMergerList() const override { return {}; }
  std::vector<board::ILootBox*> LootBoxList() const override { return {}; }
  // Boxes come in the order they were pushed, ready or not; choosing among them is left to the
  // caller.
  std::vector<board::ILootBox*> LootBox2List() const override {
    std::vector<board::ILootBox*> list;
    for (const auto& box : boxes)
      list.push_back(box.get());
    return list;
  }
  void DestroyAllFeatures() override { boxes.clear(); }

  std::vector<std::unique_ptr<FakeLootBox2>> boxes;
};

}  // namespace automation::test
