// The two loot boxes as components on a small scene with a hub that records what they ask of it: the
// live box's cooldown, readiness, opening and time away; the recalled box's three-step recall.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include "../../platform/PlatformFakes.h"
#include "UpgradeTables.h"
#include "automation/QmlTypes.h"
#include "automation/lootbox/LootBox.h"
#include "automation/lootbox/LootBox2.h"
#include "board/achievements/AchievementRecord5.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "shell/QmlTypes.h"
#include "shell/dialog/ConfirmPopup.h"

namespace automation {
namespace {

using Type = online::KelmoLogEntry::Type;

// One recorded call of the hub's animated increases. Gems arrive signed and rice unsigned, so both
// are kept as UInt128, and the icon is kept only as present or not because the item itself may be
// gone by the time a test looks.
struct Flight {
  core::UInt128 amount;
  Type logType;
  int logArg1;
  bool withIcon;
};

// The bar, as far as the recall takes its boxes away.
class RecallBar : public QObject, public board::ISpecialFeaturesGroup {
 public:
  int FastAutoMergerGatherCount() const override { return 0; }
  int GetAutoMergerCount() const override { return 0; }
  std::vector<board::IAutoMerger*> AutoMergerList() const override { return {}; }
  std::vector<board::ILootBox*> LootBoxList() const override { return boxes; }
  std::vector<board::ILootBox*> LootBox2List() const override { return {}; }
  void DestroyAllFeatures() override { boxes.clear(); }
  // Only the list is emptied: the pointers are not owned, so the chest item lives on in the scene
  // and the recall can finish its claim. The counter rises here and not in DestroyAllFeatures, so
  // it proves which of the two calls was made.
  void DestroyAllLootBox1s() override {
    boxes.clear();
    ++recalls;
  }
  std::vector<board::ILootBox*> boxes;
  int recalls = 0;
};

// A hub that keeps the pending amounts, the flights to the counters and the plated items.
class BoxHub : public board::KelmoSpawnerBase {
 public:
  // A real achievement record, because opening a box both reads the number of openings for the log
  // and raises it.
  BoxHub() { SetAchievementGathered(std::make_shared<board::AchievementRecord5>(false)); }
  QQuickItem* AnimatedIncrementParent() const override { return flying; }
  // Pending amounts only add up. No flight lands in this hub, so nothing takes them off again and
  // a test reads the sum of all that was promised.
  void AddPendingFreeGem(core::UInt128 v) override { pendingGem = pendingGem + v; }
  void IncreaseGemAnimated(int64_t gem, QQuickItem* icon, Type type, int arg1) override {
    gemFlights.push_back({core::UInt128(static_cast<uint64_t>(gem)), type, arg1, icon != nullptr});
  }
  void AddPendingRice(core::UInt128 v) override { pendingRice = pendingRice + v; }
  void IncreaseRiceAnimated(core::UInt128 rice, QQuickItem* icon, Type type, int arg1) override {
    riceFlights.push_back({rice, type, arg1, icon != nullptr});
  }
  void SpawnPlatedKelmo(int level) override { plated.push_back(level); }
  int LastKelmoLevel() const override { return lastLevel; }
  // Null in the plain scene; RecallScene sets the bar before a recall asks for it.
  board::ISpecialFeaturesGroup* SpecialFeatureGroup() const override { return bar; }

  QQuickItem* flying = nullptr;
  board::ISpecialFeaturesGroup* bar = nullptr;
  int lastLevel = 0;
  core::UInt128 pendingGem, pendingRice;
  std::vector<Flight> gemFlights, riceFlights;
  std::vector<int> plated;
};

// The recall's dialogs: the image dialog of the first two steps and the claim of the third.
class RecallDialog : public QObject, public FakeConfirmPopup {
 public:
  // The callbacks are kept and run when a test calls yes() or no(). Accepting the first step opens
  // the second dialog from inside the first one's callback, which is why the count goes from 1 to
  // 2 within a single yes().
  void OpenYesNoImagePopup(const QString& titleText, const QString& sprite, const QString& msg, const QString&,
                           const QString&, platform::Action onBtn1, platform::Action onBtn2) override {
    Show(Kind::YesNo, msg, std::move(onBtn1), std::move(onBtn2));
    title = titleText;
    picture = sprite;
    ++imageDialogs;
  }
  void OpenRiceClaimPopup(const QString& msg, const QString& claimBtnText, platform::Action onClaim,
                          const QString& titleText, platform::Header, int autoCloseSec) override {
    Show(Kind::OneButton, msg, std::move(onClaim));
    title = titleText;
    confirmText = claimBtnText;
    autoClose = autoCloseSec;
    ++claimDialogs;
  }
  QString picture;
  int imageDialogs = 0;
  int claimDialogs = 0;
  // Starts at 0 so that the -1 a test expects can only have come from the claim call.
  int autoClose = 0;
};

// Builds both boxes from inline QML, each inside a widget item of its own, and drives them frame
// by frame through the loop. The boxes are raw pointers into the tree that root owns.
class LootBoxScene : public ::testing::Test {
 protected:
  LootBoxScene() {
    engine::Time::Reset();
    RegisterQmlTypes();
    // The hub is installed and the types registered before the component is created, since the
    // boxes may look for the hub as soon as they exist.
    board::KelmoSpawner::Instance = &hub;
    QQmlComponent component(&qml);
    component.setData(R"(
      import QtQuick
      import Kelmo
      Item {
        width: 540; height: 960
        Item { objectName: "flying"; anchors.fill: parent }
        Item {
          objectName: "liveWidget"; x: 40; y: 120; width: 96; height: 116
          LootBox2 {
            objectName: "live"
            rewardGemPrefab: Component { Item { objectName: "flyingGem"; width: 40; height: 40 } }
          }
        }
        Item { objectName: "chestWidget"; x: 160; y: 120; width: 96; height: 116; LootBox { objectName: "chest" } }
      })",
                      QUrl("qrc:/loot-box-scene.qml"));
    root.reset(component.create());
    if (!root) ADD_FAILURE() << component.errorString().toStdString();
    hub.flying = root->findChild<QQuickItem*>("flying");
    live = root->findChild<LootBox2*>("live");
    chest = root->findChild<LootBox*>("chest");
  }
  ~LootBoxScene() override {
    // The scene goes first, while the hub is still installed, so that the boxes' teardown and
    // whatever the loop still has queued can reach it.
    root.reset();
    loop.FlushPending();
    board::KelmoSpawner::Instance = nullptr;
    shell::ConfirmPopup::Instance = nullptr;
  }
  void Run(double seconds) {
    // Whole frames of 1/60 s; the small margin keeps rounding in the sum from adding a frame.
    // Run(0.05) is 3 frames and Run(0.6) is 36.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
      loop.Step(1.0 / 60);
  }
  QQuickItem* Widget(const char* name) const { return root->findChild<QQuickItem*>(name); }

  engine::Loop loop;
  QQmlEngine qml;
  BoxHub hub;
  std::unique_ptr<QObject> root;
  LootBox2* live = nullptr;
  LootBox* chest = nullptr;
};

TEST_F(LootBoxScene, ALiveBoxCountsDownInGameTimeAndWaitsReady) {
  // Ticks take 500 ms each: the first frame gives 1,000, then about 0.5 s later 500, at 1.0 s 0,
  // and the tick at 1.5 s makes the box ready.
  live->SetCooltimeRemainMsec(1'500);
  Run(0.05);
  EXPECT_EQ(live->CooltimeRemainMsec().ToLong(), 1'000) << "the first tick comes with the first frame";
  EXPECT_EQ(live->property("cooltimeText").toString(), "00:01");
  EXPECT_DOUBLE_EQ(live->property("cooltimeSliderMaximum").toDouble(), 30'000);
  EXPECT_DOUBLE_EQ(live->property("cooltimeSliderValue").toDouble(), 1'000);

  // Game time stands still in the background state.
  engine::Time::timeScale = 0;
  // Five seconds would hold ten ticks, far more than the two that are left, so an unchanged value
  // shows that no tick ran.
  Run(5);
  EXPECT_EQ(live->CooltimeRemainMsec().ToLong(), 1'000);
  engine::Time::timeScale = 1;

  // Ends at about 1.45 s of game time, between the tick that reaches zero and the one that sets
  // readiness; the next 0.2 s crosses the latter.
  Run(1.4);
  EXPECT_EQ(live->CooltimeRemainMsec().ToLong(), 0);
  EXPECT_FALSE(live->ReadyToOpen()) << "the tick that reaches zero only shows it";
  EXPECT_FALSE(live->property("readyToOpen").toBool());
  Run(0.2);
  EXPECT_TRUE(live->ReadyToOpen());
  EXPECT_EQ(live->property("cooltimeText").toString(), "00:00");
}

TEST_F(LootBoxScene, TimeAwayPastZeroShowsDashesAndOpeningPaysAndStartsOver) {
  live->SetCooltimeRemainMsec(1'000);
  live->SetRewardGem(7);
  Run(0.05);
  // Ten seconds away, taken off as the board does.
  live->SetCooltimeRemainMsec(live->CooltimeRemainMsec() - core::QelLong(10'000));
  Run(0.6);
  EXPECT_TRUE(live->ReadyToOpen());
  EXPECT_EQ(live->property("cooltimeText").toString(), "--:--");

  live->OpenLootBox2();
  EXPECT_EQ(hub.pendingGem, core::UInt128(7)) << "pending until the icon lands";
  ASSERT_EQ(hub.gemFlights.size(), 1u);
  EXPECT_EQ(hub.gemFlights[0].amount, core::UInt128(7));
  EXPECT_EQ(hub.gemFlights[0].logType, Type::GemAddLootBox2);
  EXPECT_EQ(hub.gemFlights[0].logArg1, 0) << "the openings before this one";
  EXPECT_TRUE(hub.gemFlights[0].withIcon);
  EXPECT_TRUE(root->findChild<QQuickItem*>("flyingGem"));
  EXPECT_EQ(hub.AchievementGathered()->LootBox2OpenCount(), core::UInt128(1));
  EXPECT_FALSE(live->ReadyToOpen());
  EXPECT_EQ(live->CooltimeRemainMsec().ToLong(), 30'000) << "the full cooldown again";
  // Holds at least one tick: 29,500 after one and 29,000 after two both read 00:29, so the check
  // does not depend on where the tick falls.
  Run(0.6);
  EXPECT_EQ(live->property("cooltimeText").toString(), "00:29");

  live->SetCooltimeRemainMsec(core::QelLong(0));
  Run(1.1);
  // Open, the call on the common box interface, must pay like OpenLootBox2: a second flight, now
  // logged with one earlier opening.
  live->Open();
  ASSERT_EQ(hub.gemFlights.size(), 2u);
  EXPECT_EQ(hub.gemFlights[1].logArg1, 1);
  EXPECT_EQ(hub.AchievementGathered()->LootBox2OpenCount(), core::UInt128(2));
}

TEST_F(LootBoxScene, ADisabledBoxHidesItselfAndStops) {
  live->SetCooltimeTotalMsec(core::QelLong(LootBoxRules::kCooltimeDisabledMsec));
  live->SetCooltimeRemainMsec(core::QelLong(5'000));
  // Time for at least four ticks, yet the remaining 5,000 must not move. Only the box's own widget
  // is hidden; the chest's stays.
  Run(2);
  EXPECT_FALSE(Widget("liveWidget")->isVisible());
  EXPECT_EQ(live->CooltimeRemainMsec().ToLong(), 5'000);
  EXPECT_TRUE(Widget("chestWidget")->isVisible());
}

// Adds what a recall needs to the scene: fixed upgrade prices, texts, a dialog and a bar that
// holds the chest.
class RecallScene : public LootBoxScene {
 protected:
  RecallScene() {
    shell::RegisterQmlTypes();
    // The scene's data component shares the texts of the tables, so that the dialogs read as shown.
    core::FontManager::Instance = &fontManager;
    data = std::make_unique<core::Data>();
    core::Data::Instance = data.get();
    data->Register();
    loop.Step(0);
    shell::ConfirmPopup::Instance = &dialog;
    hub.bar = &bar;
    bar.boxes = {chest};
    // Two cooldown steps (100 and 200 x 3) and one reward step (50) lie behind these values, so
    // the refund is 750.
    chest->SetCooltimeTotalMsec(core::QelLong(20'000));
    chest->SetRewardGem(core::QelLong(2));
    hub.lastLevel = 14;
  }
  ~RecallScene() override {
    // Cleared here because the body runs before the members are destroyed; the global pointers
    // never outlast the data and font manager they point to.
    core::Data::Instance = nullptr;
    core::FontManager::Instance = nullptr;
  }
  // Declared first, so the test's prices are in place before the data component is made and are
  // reset only after it is gone.
  test::UpgradeTables tables{test::UpgradeTables::RecalledBox()};
  core::FontManager fontManager;
  std::unique_ptr<core::Data> data;
  RecallDialog dialog;
  RecallBar bar;
};

TEST_F(RecallScene, TheRecalledBoxIsAlwaysReadyAndItsRecallPaysPlatesAndRemovesTheKind) {
  // A value that would keep a live box waiting: this kind drops it to 0 and is ready at its first
  // tick.
  chest->SetCooltimeRemainMsec(core::QelLong(25'000));
  Run(0.6);
  EXPECT_TRUE(chest->ReadyToOpen());
  EXPECT_EQ(chest->CooltimeRemainMsec().ToLong(), 0);
  EXPECT_EQ(chest->CalculateRefundRice(), core::UInt128(750));

  chest->OpenLootBox();
  EXPECT_EQ(dialog.imageDialogs, 1);
  EXPECT_EQ(dialog.picture, LootBox::kRecallSprite);
  EXPECT_TRUE(dialog.message.contains("750")) << dialog.message.toStdString();
  dialog.yes();
  EXPECT_EQ(dialog.imageDialogs, 2) << "the second step asks again";
  EXPECT_TRUE(dialog.message.contains("750"));
  // Accepting the first step must change nothing; payment, plated items and removal all come with
  // the second yes().
  EXPECT_EQ(hub.pendingRice, core::UInt128(0));
  dialog.yes();

  EXPECT_EQ(hub.pendingRice, core::UInt128(750)) << "pending, so a quit before the claim keeps it";
  EXPECT_EQ(hub.plated, (std::vector<int>{14, 14}));
  EXPECT_EQ(bar.recalls, 1);
  EXPECT_TRUE(bar.boxes.empty());
  ASSERT_EQ(dialog.claimDialogs, 1);
  EXPECT_EQ(dialog.confirmText, "+750");
  EXPECT_EQ(dialog.autoClose, -1);
  // The rice is already pending, but its flight to the counter waits for the claim button, pressed
  // by the next yes().
  EXPECT_TRUE(hub.riceFlights.empty());

  dialog.yes();
  EXPECT_EQ(dialog.closes, 1);
  ASSERT_EQ(hub.riceFlights.size(), 1u);
  EXPECT_EQ(hub.riceFlights[0].amount, core::UInt128(750));
  EXPECT_EQ(hub.riceFlights[0].logType, Type::RiceAddLootBoxRecallReward);
  EXPECT_EQ(hub.riceFlights[0].logArg1, 0);
}

TEST_F(RecallScene, DecliningEitherStepOnlyExplainsAndTheBoxStays) {
  hub.lastLevel = 0;
  // Round 0 declines the first dialog, round 1 accepts it and declines the second. The one-button
  // dialog left afterwards is the explanation that replaced the question.
  for (int acceptedSteps = 0; acceptedSteps < 2; ++acceptedSteps) {
    chest->OpenLootBox();
    for (int i = 0; i < acceptedSteps; ++i)
      dialog.yes();
    dialog.no();
    EXPECT_EQ(dialog.kind, FakeConfirmPopup::Kind::OneButton) << acceptedSteps;
    EXPECT_FALSE(dialog.message.isEmpty());
    EXPECT_EQ(hub.pendingRice, core::UInt128(0));
    EXPECT_TRUE(hub.plated.empty());
    EXPECT_EQ(bar.recalls, 0);
  }
  // Opened again after declining, the recall still goes through; a player without items gets level 1.
  chest->OpenLootBox();
  dialog.yes();
  dialog.yes();
  EXPECT_EQ(hub.plated, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace automation
