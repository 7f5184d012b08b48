// Time away in the real game, on a trusted clock of the test's own: a player who quit an hour ago finds
// the production line full and the quiz an hour nearer but no rice for the hour; an hour under a video
// ad does the same to a loot box and a merge machine; a pause holds the game in the background; and
// a player who quit an hour ago with machines and boxes on the real bar finds them moved on once.
//
// The ad's journey hands the board a bar of its own, so that it can read the machine's cooldown itself.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>

#include "automation/away/BackgroundTimeCompensator.h"
#include "automation/lootbox/LootBox2.h"
#include "board/features/IAutoMerger.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "engine/Game.h"
#include "engine/Instantiate.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "journeys/BoardJourney.h"
#include "platform/time/NetworkTime.h"
#include "save/codec/SaveCodec.h"
#include "save/load/SaveLoadManager.h"
#include "support/LogCapture.h"
#include "support/RestartJourney.h"

namespace {

using kelmo::test::PreparedSave;

constexpr int64_t kHourTicks = core::TimeSpan::kTicksPerHour;
constexpr int kQuizCooltimeSec = 7'200;

core::DateTime UtcNow() {
  return core::DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

// An empty first line of three, one level-5 item (16 rice a second) and a quiz two hours off.
PreparedSave EmptyLineSave() {
  PreparedSave save;
  (*save.record.coreList)[0] = board::KelmoCoreData{0, 3, 20'000'000, 20'000'000, 1, 1, false};
  save.record.quizCooltimeSec = core::QelInt(kQuizCooltimeSec);
  return save.Items(5, 1);
}

// The same, quit an hour ago by the trusted clock; the device's own clock saw no time pass.
PreparedSave QuitAnHourAgo() {
  PreparedSave save = EmptyLineSave();
  save.record.savedAtNetworkUtcTicks = core::QelLong((UtcNow() - core::TimeSpan{kHourTicks}).ticks);
  return save;
}

class AwayJourney : public kelmo::test::BoardJourney {
 protected:
  explicit AwayJourney(const PreparedSave& save) : BoardJourney(save) {
    // The clock's time sources answer on the wall clock, which a busy machine may make later than a
    // stepped game waits; the clock then asks the next one, as it does on a phone.
    kelmo::test::ExpectLog("unavailable or time query failed");
    kelmo::test::ExpectLog("No NTP reply");
    kelmo::test::ExpectLog("Invalid response from");
  }

  platform::NetworkTime& Clock() {
    auto* clock = qobject_cast<platform::NetworkTime*>(Hub().property("networkTime").value<QObject*>());
    if (!clock) throw std::runtime_error("no trusted clock on the board");
    return *clock;
  }
  // Frames at the pace of the wall clock, as a phone draws them, until `done`.
  void WaitAtWallPace(const std::function<bool()>& done, const char* what) {
    for (int frame = 0; frame < 60 * 30; ++frame) {
      if (done()) return;
      driver.Frame();
      QThread::msleep(16);
    }
    throw std::runtime_error(std::string("timed out waiting for ") + what);
  }
  void ReachBoardAndClock() {
    ReachSavedBoard();
    platform::NetworkTime& clock = Clock();
    WaitAtWallPace([&] { return clock.State() == platform::NetworkTimeQueryState::NoError; }, "the trusted clock");
    driver.Advance(0.5);
  }
  static automation::BackgroundTimeCompensator& Compensator() {
    auto* compensator =
        dynamic_cast<automation::BackgroundTimeCompensator*>(board::IBackgroundTimeCompensator::Instance.Get());
    if (!compensator) throw std::runtime_error("no background-time compensator");
    return *compensator;
  }
  // One hour of rice of the board's item; a few seconds of play earn far less.
  static constexpr uint64_t kHourOfRice = 16 * 3'600;
};

class QuitForAnHour : public AwayJourney {
 protected:
  QuitForAnHour() : AwayJourney(QuitAnHourAgo()) {}
};

TEST_F(QuitForAnHour, TheLineIsFullAndTheQuizNearerButTheHourEarnedNoRice) {
  ReachBoardAndClock();
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 3);
  EXPECT_TRUE(ShowsExactly("3/3"));
  EXPECT_TRUE(ShowsExactly("--:--")) << "a full line does not count down";
  const int quiz = Hub().QuizCooltimeSec().ToInt();
  EXPECT_LE(quiz, kQuizCooltimeSec - 3'600);
  EXPECT_GE(quiz, kQuizCooltimeSec - 3'600 - 60);
  EXPECT_LT(Hub().Rice(), core::UInt128(kHourOfRice / 10));
  const double hoursSinceBegin =
      static_cast<double>((UtcNow() - Compensator().BackgroundBeginNetworkTime()).ticks) / kHourTicks;
  EXPECT_NEAR(hoursSinceBegin, 1.0, 0.01) << "the span began at the save";
}

class NotAway : public AwayJourney {
 protected:
  NotAway() : AwayJourney(EmptyLineSave()) {}
};

TEST_F(NotAway, ASaveWithoutTheTrustedTimeReplaysNothing) {
  ReachBoardAndClock();
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 0);
  EXPECT_GE(Hub().QuizCooltimeSec().ToInt(), kQuizCooltimeSec - 60);
  EXPECT_EQ(Compensator().BackgroundBeginNetworkTime(), core::DateTime::MinValue());
}

// A machine of the bar, idle: only its cooldown matters here.
class IdleMachine : public board::IAutoMerger {
 public:
  bool IsReadyToExecuteMerger() const override { return false; }
  void PlayFlashEyelights() override {}
  void DecreaseStack() override {}
  void RefillCooltime() override {}
  void InvalidateLastKelmoPoolerStateCounterDict() override {}
  core::QelLong CooltimeRemainUsec() const override { return remainUsec; }
  void SetCooltimeRemainUsec(core::QelLong usec) override { remainUsec = usec; }
  core::QelLong remainUsec = 600'000'000;
};

// The bar with one box and one machine, handed to the board.
class JourneyBar : public QObject, public board::ISpecialFeaturesGroup {
 public:
  int FastAutoMergerGatherCount() const override { return 0; }
  int GetAutoMergerCount() const override { return 1; }
  std::vector<board::IAutoMerger*> AutoMergerList() const override { return {machine}; }
  std::vector<board::ILootBox*> LootBoxList() const override { return {}; }
  std::vector<board::ILootBox*> LootBox2List() const override { return {box}; }
  void DestroyAllFeatures() override {}
  board::IAutoMerger* machine = nullptr;
  board::ILootBox* box = nullptr;
};

class AdForAnHour : public AwayJourney {
 protected:
  AdForAnHour() : AwayJourney(EmptyLineSave()) {}
};

TEST_F(AdForAnHour, AnHourUnderAnAdReadiesTheBoxFillsTheLineAndRunsTheMachineDown) {
  ReachBoardAndClock();
  QQuickItem* area = driver.Find(QStringLiteral("orderArea"));
  ASSERT_TRUE(area);
  QQmlComponent view(qmlEngine(area), QUrl(QStringLiteral("qrc:/kelmo/automation/lootbox/LootBox2View.qml")));
  QQuickItem* widget = engine::Instantiate(&view, area->parentItem());
  ASSERT_TRUE(widget) << view.errorString().toStdString();
  widget->setPosition(area->position() + QPointF(12, 0));
  auto* box = widget->findChild<automation::LootBox2*>();
  IdleMachine machine;
  JourneyBar bar;
  bar.box = box;
  bar.machine = &machine;
  Hub().setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
  driver.Advance(0.6);
  EXPECT_TRUE(ShowsExactly("00:29"));

  QObject ad;
  ad.setObjectName(QStringLiteral("rewardedAd"));
  Compensator().BeginBackgroundState(&ad);
  EXPECT_EQ(engine::Time::timeScale, 0);
  // The ad plays for an hour; frames run, game time does not.
  driver.Game().GetLoop().Step(3'600);
  driver.Advance(1.0);
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 0);
  EXPECT_TRUE(ShowsExactly("00:29"));
  Compensator().EndBackgroundState(&ad);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 3);
  EXPECT_LT(machine.remainUsec.ToLong(), 600'000'000 - 3'500'000'000) << "past zero: one charge at its next tick";
  driver.Advance(0.6);
  EXPECT_TRUE(box->ReadyToOpen());
  EXPECT_TRUE(ShowsExactly("--:--"));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("lootBox2Ready")));
  EXPECT_LT(Hub().Rice(), core::UInt128(kHourOfRice / 10));
  Hub().setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(nullptr));
}

class PauseAndResume : public AwayJourney {
 protected:
  PauseAndResume() : AwayJourney(EmptyLineSave()) {}
};

TEST_F(PauseAndResume, APauseHoldsTheGameInTheBackgroundUntilItResumes) {
  ReachBoardAndClock();
  engine::Loop& loop = driver.Game().GetLoop();
  loop.SetApplicationPaused(true);
  driver.Frame();
  // A phone draws no frames while paused, so the clock's estimate falls behind the world's time; the
  // stepped game runs ahead of it instead, which a wall-clock second away puts right.
  platform::NetworkTime& clock = Clock();
  const int64_t aheadMsec = (clock.EstimatedNetworkTime() - UtcNow()).ticks / core::TimeSpan::kTicksPerMillisecond;
  QThread::msleep(static_cast<unsigned long>(std::max<int64_t>(aheadMsec, 0) + 1'500));
  EXPECT_TRUE(Compensator().InBackground()) << "the board holds the background state";
  EXPECT_EQ(engine::Time::timeScale, 0);
  loop.SetApplicationPaused(false);
  driver.Frame();
  EXPECT_FALSE(Compensator().InBackground());
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_NE(Compensator().BackgroundBeginNetworkTime(), core::DateTime::MinValue()) << "the span began at the pause";
  // The replay waits for the clock's answer to the query of the return, then measures up to it.
  WaitAtWallPace(
      [&] {
        return clock.State() == platform::NetworkTimeQueryState::NoError &&
               !Compensator().PendingBackgroundTimeCompensation();
      },
      "the clock's answer after the pause");
  driver.Advance(0.5);
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 0) << "a moment's pause fills nothing";
}

}  // namespace

namespace {

// The real game quit and started again on the same folder, as a player does.
class QuitAndComeBack : public kelmo::test::RestartJourney {
 protected:
  void Start() {
    RestartJourney::Start();
    auto* hub = dynamic_cast<QObject*>(board::KelmoSpawner::Instance.Get());
    auto* clock = hub ? qobject_cast<platform::NetworkTime*>(hub->property("networkTime").value<QObject*>()) : nullptr;
    if (!clock) throw std::runtime_error("no trusted clock on the board");
    for (int frame = 0; frame < 60 * 30 && clock->State() != platform::NetworkTimeQueryState::NoError; ++frame) {
      driver->Frame();
      QThread::msleep(16);
    }
    driver->Advance(0.5);
  }
  // The text shown by the item of that name.
  std::string TextOf(const QString& name) const {
    QQuickItem* item = driver->Find(name);
    if (!item) throw std::runtime_error("nothing named " + name.toStdString());
    return item->property("text").toString().toStdString();
  }
  // The trusted time of the newest save of the ring.
  int64_t SavedNetworkTicks() const {
    const QDir data(folder.filePath("data"));
    int64_t newest = -1;
    for (const QString& name : data.entryList({"save*"}, QDir::Files)) {
      QFile file(data.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QByteArray bytes = file.readAll();
      const save::KelmoSaveData2 record = save::DeserializeKelmoSaveData2(
          std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
      newest = std::max<int64_t>(newest, record.savedAtNetworkUtcTicks.ToLong());
    }
    return newest;
  }
};

// A player who left an hour ago by the trusted clock, with an idle machine holding 2 of its 5 charges
// half-way through its cooldown and a second-kind box 30 minutes from ready: the line of three is
// empty, and one level-5 item on the board has nothing to merge with.
PreparedSave BarQuitAnHourAgo() {
  PreparedSave save = QuitAnHourAgo();
  save.record.autoMergerCooltimeTotalMsec = core::QelLong(1'800'000);
  save.record.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>{core::QelLong(900'000)};
  save.record.autoMergerActivatedList = std::vector<bool>{true};
  save.record.autoMergerStackCountList = std::vector<core::QelInt>{core::QelInt(2)};
  save.record.autoMergerGatherCount = core::QelInt(2);
  save.record.autoMergerStackCount = core::QelInt(5);
  save.record.lootBox2CooltimeTotalMsec = core::QelLong(3'600'000);
  save.record.lootBox2CooltimeRemainMsecList = std::vector<core::QelLong>{core::QelLong(1'800'000)};
  save.record.lootBox2RewardGem = core::QelLong(5);
  return save;
}

TEST_F(QuitAndComeBack, AnHourAwayFillsTheLineReadiesTheBoxAndGivesTheMachineOneChargeButNoRice) {
  BarQuitAnHourAgo().WriteInto(folder.filePath("data"));
  Start();
  auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->GetGatherButtonGatherStored(0), 3);
  EXPECT_EQ(TextOf(QStringLiteral("lootBox2CooltimeText")), "--:--");
  EXPECT_TRUE(driver->IsShown(QStringLiteral("lootBox2Ready")));
  EXPECT_EQ(TextOf(QStringLiteral("Auto Merger Stack")), "x 3") << "one charge for the hour, not more";
  EXPECT_NE(TextOf(QStringLiteral("Auto Merger Cooltime")), "--:--") << "the next charge counts down";
  // An hour of the level-5 item's 16 rice a second would be far more.
  EXPECT_LT(hub->Rice(), core::UInt128(16 * 3'600 / 10)) << "the hour earns no rice";

  // What the hour gave is saved and not given twice.
  Quit();
  Start();
  EXPECT_EQ(TextOf(QStringLiteral("lootBox2CooltimeText")), "--:--");
  EXPECT_EQ(TextOf(QStringLiteral("Auto Merger Stack")), "x 3");
}

TEST_F(QuitAndComeBack, TheNextStartReplaysTheTimeSinceTheSaveOnTheTrustedClock) {
  Start();
  for (int i = 0; i < 3; ++i) {
    driver->WaitFor(QStringLiteral("dialogButton1"), 120);
    driver->Advance(0.4);
    driver->Tap(QStringLiteral("dialogButton1"));
  }
  driver->Advance(0.5);
  // The stepped game runs its clock ahead of the world's; coming back a wall-clock second after that
  // lead has passed is coming back later, as a player does.
  auto* hub = dynamic_cast<QObject*>(board::KelmoSpawner::Instance.Get());
  auto* clock = qobject_cast<platform::NetworkTime*>(hub->property("networkTime").value<QObject*>());
  const int64_t aheadMsec = (clock->EstimatedNetworkTime() - UtcNow()).ticks / core::TimeSpan::kTicksPerMillisecond;
  Quit();
  QThread::msleep(static_cast<unsigned long>(std::max<int64_t>(aheadMsec, 0) + 1'000));
  const int64_t savedTicks = SavedNetworkTicks();
  ASSERT_GT(savedTicks, 0) << "a save made with the clock carries its time";

  Start();
  auto* compensator =
      dynamic_cast<automation::BackgroundTimeCompensator*>(board::IBackgroundTimeCompensator::Instance.Get());
  ASSERT_TRUE(compensator);
  EXPECT_EQ(compensator->BackgroundBeginNetworkTime().ticks, savedTicks) << "the span since the save";
  EXPECT_FALSE(compensator->PendingBackgroundTimeCompensation());
}

}  // namespace
