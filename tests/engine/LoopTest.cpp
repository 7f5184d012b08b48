/*
 * Steps an engine::Loop by hand, frame by frame, and checks the order of component steps, the life
 * of routines, deferred destruction, pausing and posted work. The probes made by the fixture write
 * into one journal shared by the whole process, and the tests compare it after a known number of
 * frames. Several tests therefore run one frame first and then clear the journal, so that the
 * waking steps do not mix with those under test.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

using engine::Loop;
using engine::Routine;
using engine::Time;

namespace {

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Probe::Journal().clear();
  }
  // Sets the name and order before Register, so that the first recorded step already carries both.
  // The fixture keeps ownership; a test that lets the loop delete the probe must release it from
  // the list.
  Probe* Make(const char* name, int order = 0) {
    auto* p = new Probe();
    p->setObjectName(QString::fromLatin1(name));
    p->SetExecutionOrder(order);
    p->Register();
    owned.emplace_back(p);
    return p;
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      loop.Step(dt);
  }
  Loop loop;
  // Declared after the loop, so the probes are destroyed before it.
  std::vector<std::unique_ptr<Probe>> owned;
};

// "b" is made first, yet "a" leads at each step because of its lower order. Awake and OnEnable
// come as a pair per component, while both Starts come before the first Update.
TEST_F(LoopTest, StepsRunInOrderAndRespectExecutionOrder) {
  Make("b", 0);
  Make("a", -10);
  Frames(2);
  EXPECT_EQ(Probe::Journal(),
            (QStringList{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update", "b:Update",
                         "a:LateUpdate", "b:LateUpdate", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LoopTest, DisabledComponentGetsNoStepsAndItsRoutinesEnd) {
  Probe* p = Make("p");
  Frames(1);
  int ticks = 0;
  // The counter is a parameter, not a capture: the lambda object dies at the end of this
  // statement, while the suspended coroutine lives on and would reach its captures through it.
  p->StartRoutine([](int& t) -> Routine {
    for (;;) {
      ++t;
      co_await engine::NextFrame();
    }
  }(ticks));
  Frames(2);
  // One tick inside StartRoutine itself, then one in each of the two frames.
  EXPECT_EQ(ticks, 3);
  Probe::Journal().clear();
  p->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(Probe::Journal(), QStringList{"p:OnDisable"});
  EXPECT_EQ(ticks, 3);
}

TEST_F(LoopTest, FailingStepIsLoggedAndTheOthersGoOn) {
  kelmo::test::ExpectLog("Probe.Update failed: boom");
  Probe* bad = Make("bad");
  Make("good");
  bad->onUpdate = [] { throw std::runtime_error("boom"); };
  Frames(2);
  EXPECT_EQ(Probe::Journal().count("good:Update"), 2);
  // One problem per frame: the component that threw is still called in the next one.
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 2);
}

TEST_F(LoopTest, DestructionIsDeferredToTheEndOfTheStep) {
  Probe* p = Make("p");
  Frames(1);
  QPointer<Probe> handle(p);
  // The loop is to delete this probe, so the fixture gives it up first; otherwise it would be
  // deleted a second time.
  owned.back().release();
  p->onUpdate = [p] { engine::Destroy(p); };
  Probe::Journal().clear();
  Frames(1);
  EXPECT_EQ(Probe::Journal(), (QStringList{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
  EXPECT_TRUE(handle.isNull());
}

TEST_F(LoopTest, ScaledWaitsStandStillAtTimeScaleZero) {
  Probe* p = Make("p");
  Frames(1);
  bool scaledDone = false, realDone = false;
  p->StartRoutine([](bool& done) -> Routine {
    co_await engine::Seconds(1);
    done = true;
  }(scaledDone));
  p->StartRoutine([](bool& done) -> Routine {
    co_await engine::RealSeconds(1);
    done = true;
  }(realDone));
  Time::timeScale = 0;
  Frames(120);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  Time::timeScale = 1;
  // The 120 frames before brought 2 s of real time but no game time, so the scaled second starts
  // counting here: 59 frames make 59/60 s, and one more completes it.
  Frames(59);
  EXPECT_FALSE(scaledDone);
  Frames(1);
  EXPECT_TRUE(scaledDone);
}

TEST_F(LoopTest, PausedApplicationStopsGameTimeAndTellsEveryComponent) {
  Make("p");
  Frames(1);
  Probe::Journal().clear();
  loop.SetApplicationPaused(true);
  const double before = Time::time;
  Frames(10);
  EXPECT_EQ(Time::time, before);
  loop.SetApplicationPaused(false);
  EXPECT_TRUE(Probe::Journal().contains("p:Pause"));
  EXPECT_TRUE(Probe::Journal().contains("p:Resume"));
}

Routine Child(QStringList& trace) {
  trace << "child starts";
  co_await engine::NextFrame();
  trace << "child ends";
}

Routine Parent(QStringList& trace) {
  trace << "parent starts";
  co_await Child(trace);
  trace << "parent goes on";
}

TEST_F(LoopTest, NestedRoutineRunsAtOnceAndTheParentWaitsForIt) {
  Probe* p = Make("p");
  Frames(1);
  QStringList trace;
  p->StartRoutine(Parent(trace));
  EXPECT_EQ(trace, (QStringList{"parent starts", "child starts"}));
  Frames(1);
  // The parent goes on in the same frame in which its child ends, not one later.
  EXPECT_EQ(trace, (QStringList{"parent starts", "child starts", "child ends", "parent goes on"}));
}

TEST_F(LoopTest, RoutineCanStopAllOfItsOwnersRoutinesAndStartAnother) {
  Probe* p = Make("p");
  Frames(1);
  int other = 0, restarted = 0;
  p->StartRoutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await engine::NextFrame();
    }
  }(other));
  p->StartRoutine([](Probe* owner, int& n) -> Routine {
    co_await engine::NextFrame();
    // The calling routine is among those stopped, yet its frame has to survive until it next
    // suspends: owner and n are read from it right after this.
    owner->StopAllRoutines();
    owner->StartRoutine([](int& m) -> Routine {
      for (;;) {
        ++m;
        co_await engine::NextFrame();
      }
    }(n));
  }(p, restarted));
  Frames(5);
  EXPECT_EQ(other, 2);  // its first segment and the frame before the stop
  // The first count falls in frame 1, inside StartRoutine; frames 2 to 5 add one each.
  EXPECT_EQ(restarted, 5);
}

TEST_F(LoopTest, PostedWorkRunsOnTheNextStepInOrder) {
  QStringList order;
  loop.Post([&] { order << "first"; });
  loop.Post([&] { order << "second"; });
  EXPECT_TRUE(order.isEmpty());
  Frames(1);
  EXPECT_EQ(order, (QStringList{"first", "second"}));
}

}  // namespace

namespace {

TEST_F(LoopTest, ComponentsMayLeaveOrJoinDuringAPass) {
  Probe* killer = Make("killer", -1);
  Make("victim", 0);
  Frames(1);
  killer->onUpdate = [this] {
    owned[1].reset();  // deleted outright in the middle of the per-frame pass
    // Resetting the victim leaves an empty slot, so the size is still 2 here; once the newcomer is
    // added it is 3 and no other joins.
    if (owned.size() == 2) Make("newcomer", 1);
  };
  Probe::Journal().clear();
  Frames(1);
  EXPECT_FALSE(Probe::Journal().contains("victim:Update"));
  EXPECT_FALSE(Probe::Journal().contains("newcomer:Update")) << "joins after the pass";
  killer->onUpdate = nullptr;
  Probe::Journal().clear();
  Frames(1);
  EXPECT_EQ(Probe::Journal(), (QStringList{"newcomer:Awake", "newcomer:OnEnable", "newcomer:Start", "killer:Update",
                                           "newcomer:Update", "killer:LateUpdate", "newcomer:LateUpdate"}));
}

}  // namespace
