// A player with a merge machine on the bar: it charges, walks two items together, is switched off,
// gets three siblings, and comes back as it was after a restart.
#include <memory>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTemporaryDir>

#include "automation/bar/SpecialFeaturesGroup.h"
#include "automation/merger/AutoMerger.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "driver/Driver.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"
#include "support/PreparedSave.h"
#include "support/RestartJourney.h"

namespace {

using automation::AutoMerger;
using automation::SpecialFeaturesGroup;

// The real game on one data folder, started and quit as often as the journey needs.
class MachineJourney : public kelmo::test::RestartJourney {
 protected:
  MachineJourney() {
    kelmo::test::PreparedSave save;
    // Highest level 7; three level-4 and two level-6 items.
    save.Items(7, 1).Items(4, 3).Items(6, 2);
    save.record.kelmoMergeCooltimeTotalMsec = 500;
    save.record.autoMergerMoveSpeed = 4000;
    // A machine just bought: a full cooldown of 30 s, no charge, switched on.
    save.record.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>{30'000};
    save.record.autoMergerActivatedList = std::vector<bool>{true};
    save.record.autoMergerStackCountList = std::vector<core::QelInt>{0};
    save.record.autoMergerCooltimeTotalMsec = 30'000;
    save.record.autoMergerGatherCount = 2;
    save.record.autoMergerStackCount = 1;
    save.WriteInto(folder.filePath("data"));
  }

  void Start() { RestartJourney::Start(20261229); }

  static board::IKelmoSpawner& Hub() {
    board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  static SpecialFeaturesGroup& Bar() {
    auto* bar = dynamic_cast<SpecialFeaturesGroup*>(Hub().SpecialFeatureGroup());
    if (!bar) throw std::runtime_error("no special-features bar on the board");
    return *bar;
  }
  static size_t CountOf(int level) { return Hub().GetKelmoListByLevel(level).Count(); }
  bool Shows(const QString& text) const {
    for (const driver::ShownText& shown : driver->VisibleTexts()) {
      if (shown.text == text) return true;
    }
    return false;
  }
  int CountShown(const QString& name) const {
    return static_cast<int>(driver->FindAll([&](QQuickItem* i) { return i->objectName() == name; }).size());
  }
};

TEST_F(MachineJourney, TheMachineMergesTwoOfThreeStopsWhenSwitchedOffNarrowsAtFourAndKeepsAllAfterARestart) {
  Start();
  ASSERT_EQ(Bar().GetAutoMergerCount(), 1);
  AutoMerger* machine = Bar().AutoMergers().front();
  EXPECT_TRUE(driver->IsShown(QStringLiteral("Auto Merger")));
  EXPECT_TRUE(Shows("x 0"));
  EXPECT_TRUE(Shows("00:30") || Shows("00:29")) << "a full timer";
  EXPECT_GT(machine->CooltimeFraction(), 0.97);
  EXPECT_TRUE(driver->IsShown(QStringLiteral("Auto Merger Name"))) << "a lone machine is wide";
  ASSERT_EQ(Hub().LastKelmoLevel(), 7);

  // At zero two of the level-4 items walk together and become one of level 5.
  driver->WaitUntil([&] { return machine->Merging(); }, "the machine to set a group walking", 40 * 60);
  std::vector<board::Kelmo*> walkers;
  for (board::Kelmo* kelmo : Hub().GetKelmoListByLevel(4)) {
    if (kelmo->toBeAutoMerged) walkers.push_back(kelmo);
  }
  ASSERT_EQ(walkers.size(), 2u);
  const float apart = walkers[0]->GetLocalPosition().distanceToPoint(walkers[1]->GetLocalPosition());
  driver->Frame();
  driver->Frame();
  EXPECT_LT(walkers[0]->GetLocalPosition().distanceToPoint(walkers[1]->GetLocalPosition()), apart)
      << "they walk towards each other";
  driver->WaitUntil([&] { return CountOf(5) == 1; }, "the merge", 5 * 60);
  EXPECT_EQ(CountOf(4), 1u) << "the third stays";
  EXPECT_EQ(CountOf(6), 2u);
  EXPECT_TRUE(Shows("x 0"));

  // Switched off, it charges once and stops there.
  driver->Tap(QStringLiteral("Auto Merger Toggle"));
  driver->Advance(0.2);
  EXPECT_TRUE(driver->IsShown(QStringLiteral("Auto Merger Disabled")));
  EXPECT_FALSE(machine->IsActivated());
  driver->Advance(40);
  EXPECT_TRUE(Shows("x 1"));
  EXPECT_EQ(CountOf(6), 2u) << "the pair of 6s stays apart";
  EXPECT_EQ(CountOf(5), 1u);

  // Three more machines, bought one at a time as the shop does: the fourth narrows all four.
  const auto buyMachine = [&] {
    Bar().CreateAutoMergerList({core::QelLong(Bar().GetAutoMergerCooltimeTotalMsec())}, {true},
                               Bar().GetAutoMergerCooltimeTotalMsec(), Bar().GetAutoMergerGatherCount(),
                               {core::QelInt(0)});
    driver->Advance(0.5);
  };
  buyMachine();
  buyMachine();
  EXPECT_EQ(CountShown(QStringLiteral("Auto Merger")), 3);
  EXPECT_EQ(CountShown(QStringLiteral("Auto Merger Name")), 3);
  buyMachine();
  EXPECT_EQ(CountShown(QStringLiteral("Auto Merger")), 4);
  EXPECT_EQ(CountShown(QStringLiteral("Auto Merger Name")), 0) << "narrow machines hide their names";
  EXPECT_EQ(Bar().Spacing(), SpecialFeaturesGroup::kNarrowSpacing);

  // A restart keeps every machine's charges and switch.
  Quit();
  Start();
  driver->Advance(0.5);
  ASSERT_EQ(Bar().GetAutoMergerCount(), 4);
  const std::vector<AutoMerger*> machines = Bar().AutoMergers();
  EXPECT_EQ(machines[0]->Stack().ToInt(), 1);
  EXPECT_FALSE(machines[0]->IsActivated());
  EXPECT_TRUE(driver->IsShown(QStringLiteral("Auto Merger Disabled")));
  for (size_t i = 1; i < machines.size(); ++i) {
    EXPECT_EQ(machines[i]->Stack().ToInt(), 0) << i;
    EXPECT_TRUE(machines[i]->IsActivated()) << i;
    EXPECT_GT(machines[i]->CooltimeRemainUsec().ToLong(), 25'000'000) << i;
  }
  EXPECT_EQ(CountShown(QStringLiteral("Auto Merger Name")), 0) << "still narrow";
  EXPECT_EQ(CountOf(5), 1u);
  EXPECT_EQ(CountOf(4), 1u);
}

}  // namespace

namespace {

// Not a check: writes two games, with three and with four machines in their different states, for
// pictures of the bar taken with kelmo-drive --data (the folders KELMO_BAR_SAVE and KELMO_BAR_SAVE-four;
// without it /tmp/kelmo-bar-save).
TEST(MachinePictures, DISABLED_WriteSavesWithThreeAndFourMachines) {
  kelmo::test::PreparedSave save;
  save.Items(1, 4).Items(2, 3).Items(3, 3).Items(4, 2).Items(5, 2).Items(6, 1).Items(7, 1);
  save.record.kelmoMergeCooltimeTotalMsec = 500;
  save.record.autoMergerMoveSpeed = 1000;
  save.record.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>{12'000, 25'000, 0};
  save.record.autoMergerActivatedList = std::vector<bool>{true, false, true};
  save.record.autoMergerStackCountList = std::vector<core::QelInt>{2, 1, 3};
  save.record.autoMergerCooltimeTotalMsec = 30'000;
  save.record.autoMergerGatherCount = 4;
  save.record.autoMergerStackCount = 3;
  save.record.fastAutoMergerGatherCount = 2;
  save.record.maxSpawnCount = 40;
  const QByteArray variable = qgetenv("KELMO_BAR_SAVE");
  const QString folder = variable.isEmpty() ? QStringLiteral("/tmp/kelmo-bar-save") : QString::fromLocal8Bit(variable);
  save.WriteInto(folder);

  save.record.autoMergerCooltimeRemainMsecList->push_back(core::QelLong(30'000));
  save.record.autoMergerActivatedList->push_back(true);
  save.record.autoMergerStackCountList->push_back(core::QelInt(0));
  save.WriteInto(folder + QStringLiteral("-four"));
}

}  // namespace
