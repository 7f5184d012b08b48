/*
 * Steps animated interface behaviours by hand and compares colours, scales, angles and alphas with
 * values worked out from the frame count. A frame is 1/60 s unless a test passes its own length,
 * so 30 frames are half a second. Add puts a component on the shared owner item and the next step
 * wakes it. Fever-dependent behaviours read the static FeverStatus::Instance, which tests point at
 * a local FakeFever. Engine time and input are static too, which is why some loops reset them
 * between cases.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "BehaviourFixture.h"
#include "shell/behaviours/AlphaPing.h"
#include "shell/behaviours/AnimatedStarShape.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/CanvasGroupAlpha.h"
#include "shell/behaviours/GameObjectToggle.h"
#include "shell/behaviours/GuideBorder.h"
#include "shell/behaviours/KelmoScrollRect.h"
#include "shell/behaviours/KelmoToggleUI.h"
#include "shell/behaviours/Motion.h"
#include "shell/behaviours/OutlineBlinker.h"
#include "shell/behaviours/ScaleToOne.h"
#include "shell/behaviours/SpringCloudRotation.h"
#include "shell/behaviours/UvAnimator.h"

using engine::Time;
using kelmo::test::BehaviourFixture;
using kelmo::test::FakeFever;
using namespace shell;

namespace {

TEST(MotionTest, TriangleWaveAndAngleDifference) {
  struct Case {
    double v, length, pingPong;
  };
  // The wave rises to the length and falls back, so its period is twice the length: 3 over a
  // length of 2 gives 4 - 3 = 1. Negative input mirrors, and a length of 0 gives 0 instead of NaN.
  for (const Case c :
       {Case{0, 1, 0}, {0.5, 1, 0.5}, {1, 1, 1}, {1.5, 1, 0.5}, {2, 1, 0}, {-0.5, 1, 0.5}, {3, 2, 1}, {0.7, 0, 0}}) {
    EXPECT_DOUBLE_EQ(motion::PingPong(c.v, c.length), c.pingPong) << c.v << " over " << c.length;
  }
  struct Angle {
    double current, target, delta;
  };
  // The result is the shorter way round. From 10 to 200 is +190, which becomes -170, and 343 is
  // the same direction as -17. An exact half turn comes out as +180.
  for (const Angle a : {Angle{0, -17, -17}, {-17.25, -17, 0.25}, {343, -17, 0}, {10, 200, -170}, {0, 180, 180}}) {
    EXPECT_NEAR(motion::DeltaAngle(a.current, a.target), a.delta, 1e-9) << a.current << " to " << a.target;
  }
}

using Blinker = BehaviourFixture;

TEST_F(Blinker, BlinksEveryPointFourSecondsForFiveSecondsThenRests) {
  auto* b = Add<OutlineBlinker>();
  b->StartBlink();
  Frames(12);  // 0.2 s: the top of the first blink
  EXPECT_NEAR(b->Alpha(), 1, 1e-6);
  Frames(12);  // 0.4 s: back down
  EXPECT_NEAR(b->Alpha(), 0, 1e-6);
  // At 0.5 s the third blink is 0.1 s into its 0.2 s rise, hence one half.
  Frames(6);
  EXPECT_NEAR(b->Alpha(), 0.5, 1e-6);
  // This makes 301 frames in all, one more than 5 s, so rounding in the summed frame times cannot
  // leave a sliver of blinking.
  Frames(300 - 30 + 1);
  EXPECT_LE(b->BlinkRemainTime(), 0);
  EXPECT_EQ(b->Alpha(), 0);
}

TEST_F(Blinker, StartingAgainRestartsTheFullDurationAndStopEndsAtOnce) {
  auto* b = Add<OutlineBlinker>();
  b->StartBlink();
  Seconds(4);
  b->StartBlink();
  Seconds(4);
  // Eight seconds have passed since the first start. Without the restart the blink would have
  // ended at 5 s; with it, 5 - 4 = 1 s is left.
  EXPECT_NEAR(b->BlinkRemainTime(), 1, 1e-6);
  b->StopBlink();
  // Stopping clears the alpha itself, without waiting for a frame.
  EXPECT_EQ(b->Alpha(), 0);
  Frames(3);
  EXPECT_EQ(b->Alpha(), 0);
}

using Guide = BehaviourFixture;

TEST_F(Guide, FlashPulsesToTheActiveColourAndEndsAtRest) {
  struct Case {
    double flashSpeed, lengthSec;
  };
  // Flash speed divides the duration: 2.5 s at speed 1, 1.25 s at speed 2.
  for (const Case c : {Case{1, 2.5}, Case{2, 1.25}}) {
    auto* g = Add<GuideBorder>();
    g->flashSpeed = c.flashSpeed;
    Frames(1);
    EXPECT_EQ(g->Color(), g->inactiveColor);
    g->Flash();
    double peak = 0;
    const int frames = static_cast<int>(std::ceil(c.lengthSec * 60));
    // Stops one frame short of the end, at 149 of 150 frames or 74 of 75. The two frames
    // afterwards then cross the end with one to spare.
    for (int i = 0; i < frames - 1; ++i) {
      Frames(1);
      peak = std::max(peak, double(g->Color().alphaF()));
    }
    EXPECT_GT(peak, 0.99) << "reaches the active colour";
    EXPECT_NE(g->Color(), g->inactiveColor) << "still flashing just before the end";
    Frames(2);
    EXPECT_EQ(g->Color(), g->inactiveColor) << "flash speed " << c.flashSpeed;
    delete g;
  }
}

using Pop = BehaviourFixture;

TEST_F(Pop, SpringsBackToOneWithoutOvershoot) {
  auto* s = Add<ScaleToOne>();
  Frames(1);
  s->SetScale(2);
  // Six frames are 0.1 s. Starting 1 above the target, about 0.406 is left, so the scale is near
  // 1.406; the tolerance covers the finite frame steps.
  Frames(6);  // one smooth time: a critically damped spring has (1 + 2) e^-2 of the way left
  EXPECT_NEAR(s->Scale(), 1 + 3 * std::exp(-2.0), 0.02);
  double lowest = s->Scale();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    lowest = std::min(lowest, s->Scale());
  }
  // An exact bound: even a tiny dip below 1 would be an overshoot.
  EXPECT_GE(lowest, 1);
  EXPECT_NEAR(s->Scale(), 1, 1e-3);
}

TEST_F(Pop, SettingTheScaleWhileDisabledHasNoEffect) {
  auto* s = Add<ScaleToOne>();
  Frames(1);
  s->SetEnabled(false);
  s->SetScale(3);
  // The call is dropped, not kept for later: the scale still reads 1 while the component is
  // disabled.
  EXPECT_EQ(s->Scale(), 1);
  s->SetEnabled(true);
  s->SetScale(3);
  EXPECT_EQ(s->Scale(), 3);
}

using Cloud = BehaviourFixture;

TEST_F(Cloud, SwingsClockwisePastTheResetAngleAndSnapsBack) {
  auto* c = Add<SpringCloudRotation>();
  // Quarter seconds add up exactly in binary, so the angle can land on 17 precisely and the test
  // can tell "at" from "past" the limit.
  Frames(40, 0.25);  // 10 s at 1 degree a second
  EXPECT_DOUBLE_EQ(c->Rotation(), 10);
  Frames(28, 0.25);  // exactly at the reset angle: not past it yet
  EXPECT_DOUBLE_EQ(c->Rotation(), 17);
  Frames(1, 0.25);
  // The step would have led to 17.25. The excess is discarded, and the angle restarts at exactly
  // -17.
  EXPECT_DOUBLE_EQ(c->Rotation(), -17) << "snapped back to the other side";
  Frames(1, 0.25);
  EXPECT_DOUBLE_EQ(c->Rotation(), -16.75);
}

TEST_F(Cloud, VerboseSwingsVaryInSpeedAndWidth) {
  auto* c = Add<SpringCloudRotation>();
  c->verbose = true;
  c->rotationSpeedDegPerSec = 10;
  Frames(1);
  // Only 0.1 degree below the limit, so a step of 0.1 s at about 10 degrees a second is sure to
  // pass it and draw new values.
  c->SetRotation(16.9);
  Frames(1, 0.1);
  // The new swing starts between 17.1 and 22 degrees on the other side, with the sign turned here
  // for the comparison. The new speed stays within 0.2 of the configured 10.
  EXPECT_GE(-c->Rotation(), 17.1 - 1e-6);
  EXPECT_LE(-c->Rotation(), 22 + 1e-6);
  EXPECT_GE(c->currentRotationSpeedDegPerSec, 9.8 - 1e-6);
  EXPECT_LE(c->currentRotationSpeedDegPerSec, 10.2 + 1e-6);
}

using Uv = BehaviourFixture;

TEST_F(Uv, TilesKeepSquareForTheCanvasAndDriftDiagonally) {
  QQuickItem canvas;
  canvas.setSize({540, 960});
  struct Case {
    double repeat, speed, seconds;
    QRectF expected;
  };
  const double tall = 960.0 / 540;
  // Height is the repeat count times the canvas ratio, which keeps tiles square. The rectangle
  // starts centred on 0.5, then x grows and y falls by speed times seconds. For 4 repeats at speed
  // 0.5 over 2 s, x is -(4 / 2 - 0.5) + 1 = -0.5.
  for (const Case c : {Case{1, 1, 1, {1, -(tall / 2 - 0.5) - 1, 1, tall}},
                       Case{4, 0.5, 2, {1 - 1.5, -(4 * tall / 2 - 0.5) - 1, 4, 4 * tall}}}) {
    auto* u = Add<UvAnimator>();
    u->canvas = &canvas;
    u->widthRepeatCount = c.repeat;
    u->speed = c.speed;
    Seconds(c.seconds);
    const QRectF r = u->UvRect();
    EXPECT_NEAR(r.x(), c.expected.x(), 1e-9);
    EXPECT_NEAR(r.y(), c.expected.y(), 1e-9);
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
    delete u;
    // Puts the clock back to zero, so that the second case does not inherit the second already
    // played.
    Time::Reset();
  }
}

TEST_F(Uv, WithoutACanvasNothingMoves) {
  auto* u = Add<UvAnimator>();
  Seconds(1);
  EXPECT_EQ(u->UvRect(), QRectF(0, 0, 1, 1));
}

using Ping = BehaviourFixture;

TEST_F(Ping, TransparentUnlessTappingInAFever) {
  auto* p = Add<AlphaPing>();
  FakeFever fever;
  Frames(1);
  EXPECT_EQ(p->Color().alphaF(), 0) << "no fever service";
  FeverStatus::Instance = &fever;
  // Only the fever proper makes it show: waiting for one or being in its prologue still leaves the
  // colour fully transparent.
  for (auto phase : {FakeFever::Phase::NoFever, FakeFever::Phase::Pending, FakeFever::Phase::Prologue}) {
    fever.phase = phase;
    Frames(1);
    EXPECT_EQ(p->Color(), QColor::fromRgbF(0, 0, 0, 0));
  }
}

TEST_F(Ping, PulsesInTheTargetColourAndChangesHueEveryInterval) {
  FakeFever fever;
  fever.phase = FakeFever::Phase::InFever;
  FeverStatus::Instance = &fever;
  auto* p = Add<AlphaPing>();
  Frames(30);  // 0.5 s
  EXPECT_NEAR(p->Color().alphaF(), 0.5, 1e-3);
  EXPECT_NEAR(p->Color().redF(), 1, 1e-3);
  EXPECT_NEAR(p->Color().greenF(), 0.92156863, 1e-3);
  // Brings the total to 61 frames, just past one second, when the colour changes.
  Frames(31);
  const QColor changed = p->targetColor;
  // The starting colour has no channel at 0, and the checks below require one, so a newly drawn
  // colour cannot equal it by chance.
  EXPECT_NE(changed, QColor::fromRgbF(1, 0.92156863f, 0.015686275f, 1));
  // Full saturation and value: one channel at 1 and one at 0.
  const float hi = std::max({changed.redF(), changed.greenF(), changed.blueF()});
  const float lo = std::min({changed.redF(), changed.greenF(), changed.blueF()});
  EXPECT_NEAR(hi, 1, 1e-3);
  EXPECT_NEAR(lo, 0, 1e-3);
  EXPECT_EQ(changed.alphaF(), 1);
}

TEST_F(Ping, AnEnableRestartsTheColourClock) {
  auto* p = Add<AlphaPing>();
  const QColor first = p->targetColor;
  Frames(54);  // 0.9 s
  p->SetEnabled(false);
  p->SetEnabled(true);
  Frames(54);
  EXPECT_EQ(p->targetColor, first) << "1.8 s in all, but only 0.9 s since the enable";
  // That makes 61 frames since the enable, just over the one-second interval. No fever service is
  // set, so the colour clock runs even while nothing is shown.
  Frames(7);
  EXPECT_NE(p->targetColor, first);
}

TEST_F(BehaviourFixture, StarTwinklesWithinItsRangesEveryFrame) {
  auto* s = Add<AnimatedStarShape>();
  s->SetVertexCount(10);
  Time::timeScale = 0;  // per frame, not per second of game time
  QList<qreal> last;
  for (int f = 0; f < 5; ++f) {
    Frames(1);
    // An assertion rather than an expectation, since the loop below indexes ten entries.
    ASSERT_EQ(s->Distances().size(), 10);
    for (qsizetype i = 0; i < 10; ++i) {
      const double d = s->Distances()[i];
      // Even entries are the outer points of the star and odd ones the notches between them, each
      // with its own range.
      if (i % 2 == 0) {
        EXPECT_TRUE(d >= 0.9 && d <= 1) << "point " << i << " at " << d;
      } else {
        EXPECT_TRUE(d >= 0.4 && d <= 0.5) << "notch " << i << " at " << d;
      }
    }
    EXPECT_TRUE(s->Rotation() >= 0 && s->Rotation() <= 15);
    // `last` starts empty, so the first round passes trivially; later rounds need a fresh set of
    // distances in each frame.
    EXPECT_NE(s->Distances(), last);
    last = s->Distances();
  }
}

// Game-time behaviours stand still at time scale 0; those on unscaled time keep going.
TEST_F(BehaviourFixture, TimeScaleZeroStopsGameTimeBehavioursOnly) {
  QQuickItem canvas;
  canvas.setSize({540, 960});
  FakeFever fever;
  fever.phase = FakeFever::Phase::InFever;
  FeverStatus::Instance = &fever;
  CanvasGroup scaledGroup, unscaledGroup;

  struct Case {
    const char* name;
    std::function<double()> read;
    bool keepsGoing;
  };
  auto* blinker = Add<OutlineBlinker>();
  auto* guide = Add<GuideBorder>();
  auto* pop = Add<ScaleToOne>();
  auto* cloud = Add<SpringCloudRotation>();
  auto* uv = Add<UvAnimator>();
  uv->canvas = &canvas;
  auto* ping = Add<AlphaPing>();
  auto* scaledFade = Add<CanvasGroupAlpha>();
  scaledFade->canvasGroup = &scaledGroup;
  // Half a unit a second makes a 2 s fade. The 41 frames that follow the start take about 0.7 s,
  // so the unscaled fade is still moving when it is read for the second time.
  scaledFade->alphaSpeed = 0.5;
  auto* unscaledFade = Add<CanvasGroupAlpha>();
  unscaledFade->canvasGroup = &unscaledGroup;
  unscaledFade->alphaSpeed = 0.5;
  unscaledFade->useUnscaledTime = true;
  const Case cases[] = {
      {"OutlineBlinker", [=] { return blinker->BlinkRemainTime(); }, false},
      {"GuideBorder", [=] { return guide->t; }, false},
      {"ScaleToOne", [=] { return pop->Scale(); }, false},
      {"SpringCloudRotation", [=] { return cloud->Rotation(); }, false},
      {"UvAnimator", [=] { return uv->UvRect().x(); }, false},
      {"AlphaPing", [=] { return ping->Color().alphaF(); }, false},
      {"CanvasGroupAlpha", [&] { return scaledGroup.Alpha(); }, false},
      {"CanvasGroupAlpha unscaled", [&] { return unscaledGroup.Alpha(); }, true},
  };

  // Wakes all the components first, so the starts below act on running ones.
  Frames(1);
  blinker->StartBlink();
  guide->Flash();
  pop->SetScale(2);
  scaledGroup.SetAlpha(0);
  unscaledGroup.SetAlpha(0);
  scaledFade->SetTargetAlpha(1);
  unscaledFade->SetTargetAlpha(1);
  Frames(20);
  Time::timeScale = 0;
  // One step at scale zero comes before the first reading, so both readings are taken with the
  // clock already stopped.
  Frames(1);
  std::vector<double> before;
  for (const Case& c : cases)
    before.push_back(c.read());
  Frames(20);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const double after = cases[i].read();
    // A frame time of zero can turn a division into NaN. NaN differs from everything, so the
    // "keeps going" comparison would accept it without this check.
    EXPECT_FALSE(std::isnan(after)) << cases[i].name;
    if (cases[i].keepsGoing) {
      EXPECT_NE(after, before[i]) << cases[i].name;
    } else {
      EXPECT_EQ(after, before[i]) << cases[i].name;
    }
  }
}

using Fade = BehaviourFixture;

TEST_F(Fade, AFadeStartsAfreshAndTakesOneOverSpeedSeconds) {
  CanvasGroup group;
  auto* f = Add<CanvasGroupAlpha>();
  f->canvasGroup = &group;
  f->alphaSpeed = 2;
  Frames(1);
  // This value must not influence the fade, which picks its start from the target alone.
  group.SetAlpha(0.7);
  f->SetTargetAlpha(1);
  // The first frame shows the start value; the 30 after it cover the half second that speed 2
  // needs.
  Frames(1);
  EXPECT_EQ(group.Alpha(), 0) << "towards a visible target a fade starts from 0";
  Frames(15);  // half way: the eased curve is at one half
  EXPECT_NEAR(group.Alpha(), 0.5, 1e-9);
  Frames(15);
  EXPECT_NEAR(group.Alpha(), 1, 1e-9);

  group.SetAlpha(0.3);
  f->SetTargetAlpha(0);
  Frames(1);
  EXPECT_EQ(group.Alpha(), 1) << "towards 0 a fade starts from 1";
  Frames(30);
  EXPECT_NEAR(group.Alpha(), 0, 1e-9);
}

TEST_F(Fade, WithoutSpeedAPartialTargetStaysAtZeroAndTheShortcutsJump) {
  CanvasGroup group;
  auto* f = Add<CanvasGroupAlpha>();
  f->canvasGroup = &group;
  Frames(1);
  f->SetTargetAlpha(0.5);
  // Without a speed the fade never advances, so it stays at its start of 0 instead of reaching
  // 0.5.
  Frames(30);
  EXPECT_EQ(group.Alpha(), 0);
  f->SetTargetAlphaOne();
  EXPECT_EQ(group.Alpha(), 1) << "at once, before any frame";
  f->SetTargetAlphaZero();
  EXPECT_EQ(group.Alpha(), 0);
  f->alphaSpeed = 1;
  f->SetTargetAlphaOne();
  // The alpha was already 0, so this shows that the shortcut no longer jumps to 1.
  EXPECT_EQ(group.Alpha(), 0) << "with a speed the shortcut fades";
  // Setting the alpha directly also ends the running fade, which is why the target then counts as
  // reached.
  f->SetAlphaImmediately(0.25);
  EXPECT_EQ(group.Alpha(), 0.25);
  EXPECT_TRUE(f->TargetReached());
}

TEST_F(Fade, TargetReachedActionFiresOnceOnTheNextFrame) {
  CanvasGroup group;
  auto* f = Add<CanvasGroupAlpha>();
  f->canvasGroup = &group;
  Frames(1);
  int fired = 0;
  // No fade is running, so the target already counts as reached. The action still waits for the
  // next frame, and it is cleared once it has run.
  f->SetOnTargetReached([&] { ++fired; });
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  Frames(3);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(f->OnTargetReached());
}

TEST_F(Fade, TargetDecidesWhetherTheGroupRespondsAndCatchesTouches) {
  struct Case {
    double target;
    bool disableRaycasts, alwaysInteractable;
    bool interactable, blocks;
  };
  // Any target above 0 makes the group respond and catch touches; 0 and below switch both off.
  // disableRaycasts removes only the catching, and alwaysInteractable keeps only the response.
  for (const Case c : {Case{1, false, false, true, true},
                       {1, true, false, true, false},
                       {0, false, false, false, false},
                       {0, false, true, true, false},
                       {-1, false, false, false, false}}) {
    CanvasGroup group;
    // Both flags start opposite to the expected result, so a setter that did nothing would fail.
    group.SetInteractable(!c.interactable);
    group.SetBlocksRaycasts(!c.blocks);
    CanvasGroupAlpha f;
    f.canvasGroup = &group;
    f.disableRaycasts = c.disableRaycasts;
    f.alwaysInteractable = c.alwaysInteractable;
    // The flags follow the target inside this call: the component is never registered and no frame
    // runs.
    f.SetTargetAlpha(c.target);
    EXPECT_EQ(group.Interactable(), c.interactable) << "target " << c.target;
    EXPECT_EQ(group.BlocksRaycasts(), c.blocks) << "target " << c.target;
  }
}

TEST(CanvasGroupTest, DrivesItsItemAndTheCheapSwitchKeepsItAlive) {
  QQuickItem item;
  auto* group = new CanvasGroup(&item);
  // The QML engine calls this for objects it creates; one made in C++ needs the call by hand.
  group->componentComplete();
  CanvasGroupUtil::SetActiveCheap(group, false);
  EXPECT_EQ(item.opacity(), 0);
  EXPECT_FALSE(item.isEnabled()) << "lets touches through";
  // Still visible to the scene: the switch works through opacity and the enabled flag only.
  EXPECT_TRUE(item.isVisible());
  CanvasGroupUtil::SetActiveCheap(group, true);
  EXPECT_EQ(item.opacity(), 1);
  EXPECT_TRUE(item.isEnabled());
  // At full alpha the group can still disable its item, so the two settings are independent.
  group->SetInteractable(false);
  EXPECT_FALSE(item.isEnabled());
}

TEST_F(BehaviourFixture, ScrollViewSleepsOnlyAtAnAlphaOfExactlyZero) {
  CanvasGroup outer, inner;
  QObject flickable;
  auto* s = Add<KelmoScrollRect>();
  s->parentCanvasGroupList.Append(&outer);
  s->parentCanvasGroupList.Append(&inner);
  s->scrollView = &flickable;
  // Almost invisible still counts as shown. Further down, exactly 0 in one of the two groups is
  // enough to stop scrolling, whatever the other has.
  inner.SetAlpha(0.0001);
  Frames(1);
  EXPECT_TRUE(s->IsScrolling());
  inner.SetAlpha(0);
  Frames(1);
  EXPECT_FALSE(s->IsScrolling());
  EXPECT_EQ(flickable.property("interactive"), QVariant(false));
  inner.SetAlpha(1);
  Frames(1);
  EXPECT_TRUE(s->IsScrolling());
  EXPECT_EQ(flickable.property("interactive"), QVariant(true));
}

using Toggle = BehaviourFixture;

TEST_F(Toggle, TellsItsObjectOnlyWhenItReallyChanges) {
  CanvasGroup group;
  auto* t = Add<GameObjectToggle>();
  // Sits on the same object as the toggle, which is where the messages are sent.
  auto* listener = Add<kelmo::test::MessageListener>();
  t->SetGroup(&group);
  Frames(1);
  EXPECT_TRUE(t->Active());
  t->Open();
  EXPECT_EQ(listener->opened + listener->closed, 0) << "already shown";
  t->Close();
  EXPECT_EQ(listener->closed, 1);
  EXPECT_FALSE(t->Active());
  EXPECT_FALSE(group.BlocksRaycasts());
  t->Close();
  EXPECT_EQ(listener->closed, 1);
  t->Toggle();
  EXPECT_EQ(listener->opened, 1);
  EXPECT_EQ(group.Alpha(), 1);
  // Suppression silences the message only: the state below still changes while the count of
  // closings stays at 1.
  t->suppressMessage = true;
  t->Toggle();
  EXPECT_EQ(listener->closed, 1);
  EXPECT_FALSE(t->Active());
}

// Gives the screenshot switch one member in each of its three lists, so a test can see the effect
// of each list separately. TearDown deletes the owner, and the switch with it, before these
// members go, so its lists never outlive what they point to.
class ScreenshotMode : public BehaviourFixture {
 protected:
  void SetUp() override {
    BehaviourFixture::SetUp();
    ui = Add<KelmoToggleUI>();
    ui->preventInputCanvasGroupList.Append(&hud);
    ui->alphaZeroCanvasGroupList.Append(&panels);
    ui->graphicRaycasterList.Append(&canvas);
    Frames(1);
  }
  void Hide() {
    ui->ToggleUIStatusForScreenshot();
    // Input is ignored during the frame of the hiding itself, so later input counts only after
    // this step.
    Frames(1);  // the frame of the tap that hid it
  }
  KelmoToggleUI* ui = nullptr;
  CanvasGroup hud, panels;
  QQuickItem canvas;
};

TEST_F(ScreenshotMode, HidesAndRevertsEveryList) {
  Hide();
  EXPECT_FALSE(ui->UiVisualizeState());
  // Each list is hidden in its own way: the first stops catching touches, the second turns
  // transparent and the third is disabled.
  EXPECT_FALSE(hud.BlocksRaycasts());
  EXPECT_EQ(panels.Alpha(), 0);
  EXPECT_FALSE(canvas.isEnabled());
  Frames(10);
  EXPECT_FALSE(ui->UiVisualizeState()) << "stays hidden without input";
  ui->ToggleUIStatusForScreenshot();
  EXPECT_TRUE(ui->UiVisualizeState());
  EXPECT_TRUE(hud.BlocksRaycasts());
  EXPECT_EQ(panels.Alpha(), 1);
  EXPECT_TRUE(canvas.isEnabled());
}

TEST_F(ScreenshotMode, AnyTapClickOrKeyShowsTheInterfaceInTheSameFrame) {
  const std::pair<const char*, std::function<void()>> inputs[] = {
      {"left click",
       [] {
         engine::Input::FeedMouseButton(0, true, {10, 10});
       }},
      {"key", [] { engine::Input::FeedKey(Qt::Key_Space, true); }},
      {"touch",
       [] {
         engine::Input::FeedTouch(1, {20, 20}, engine::Input::TouchPhase::Began);
       }},
  };
  for (const auto& [name, feed] : inputs) {
    Hide();
    // Fed before the step, so the interface has to be back by the end of that same frame.
    feed();
    Frames(1);
    EXPECT_TRUE(ui->UiVisualizeState()) << name;
    // Clears the held button, key or touch, which could otherwise show the interface again in the
    // next round.
    engine::Input::Reset();
  }
}

TEST_F(ScreenshotMode, ThePressOfTheHidingTapDoesNotUndoIt) {
  // Called directly instead of through Hide(), so that the press and release below fall into the
  // same frame as the hiding.
  ui->ToggleUIStatusForScreenshot();
  engine::Input::FeedMouseButton(0, true, {10, 10});
  engine::Input::FeedMouseButton(0, false, {10, 10});
  Frames(1);
  EXPECT_FALSE(ui->UiVisualizeState());
}

TEST_F(ScreenshotMode, AFeverBringsTheInterfaceBackAndHidesItsOwnPartUnlessPending) {
  struct Case {
    FakeFever::Phase phase;
    bool shown;
    int feverHides;
  };
  for (const Case c : {Case{FakeFever::Phase::NoFever, false, 0},
                       {FakeFever::Phase::Pending, true, 0},
                       {FakeFever::Phase::Prologue, true, 1},
                       {FakeFever::Phase::InFever, true, 1}}) {
    FakeFever fever;
    FeverStatus::Instance = &fever;
    Hide();
    // The phase changes only after hiding, as the fake starts without a fever. Pending brings the
    // interface back but leaves the fever's own part alone.
    fever.phase = c.phase;
    Frames(1);
    EXPECT_EQ(ui->UiVisualizeState(), c.shown) << int(c.phase);
    EXPECT_EQ(fever.hideCalls, c.feverHides) << int(c.phase);
    Frames(1);
    EXPECT_EQ(fever.hideCalls, c.feverHides) << "only once: the interface is shown now";
    // Shows the interface again for the case without a fever, where it is still hidden, so the
    // next Hide() does not toggle it the wrong way.
    ui->RevertUIState();
    // The fake lives for one round only, so the static pointer is cleared before it goes.
    FeverStatus::Instance = nullptr;
  }
}

}  // namespace
