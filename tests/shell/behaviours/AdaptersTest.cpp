/*
 * Puts small interface behaviours on the fixture's owner item and reads back what they did to
 * plain Qt objects. A bare QObject can play a label, collider or button, because setting an
 * undeclared property by name creates a dynamic one that the test can read. Targets are assigned
 * between Add and the first Frames call, since that step wakes the component. The editor flag, the
 * runtime platform and the click sound are shared by the whole process, so tests that change them
 * put them back at the end.
 */
#include <gtest/gtest.h>
#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSizeF>

#include "BehaviourFixture.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Build.h"
#include "shell/behaviours/FlexMarginSource.h"
#include "shell/behaviours/KelmoTabText.h"
#include "shell/behaviours/KelmoToggle.h"
#include "shell/behaviours/PolygonColliderResizer.h"
#include "shell/behaviours/RectBoxColliderFitter.h"
#include "shell/behaviours/RectTransformFollower.h"
#include "shell/behaviours/RemoveAllListenersOnDestroy.h"
#include "shell/behaviours/RemoveTemporaryButtonImages.h"
#include "shell/behaviours/ScrollRectActivator.h"
#include "shell/behaviours/SimpleParameterGroup.h"
#include "shell/behaviours/SkipRenderGraphic.h"
#include "shell/behaviours/TextCopier.h"
#include "support/LogCapture.h"

using kelmo::test::BehaviourFixture;
using namespace shell;

namespace {

using Adapters = BehaviourFixture;

TEST_F(Adapters, TwoStateToggleStartsFromItsControlAndFollowsIt) {
  QQuickItem on, off;
  // A bare item has no checked property, so this creates one for the toggle to read when it wakes.
  owner->setProperty("checked", false);
  auto* t = Add<KelmoToggle>();
  t->toggleOnGroup = &on;
  t->toggleOffGroup = &off;
  Frames(1);
  EXPECT_FALSE(on.isVisible());
  EXPECT_TRUE(off.isVisible());
  // Later changes arrive through this call and take effect at once, without a frame.
  t->OnToggleChange(true);
  EXPECT_TRUE(on.isVisible());
  EXPECT_FALSE(off.isVisible());
}

TEST_F(Adapters, TabTextTakesTheColourOfItsState) {
  QObject label;
  auto* tab = Add<KelmoTabText>();
  tab->SetColor(true);  // no label yet: nothing happens
  tab->text = &label;
  tab->SetColor(true);
  EXPECT_EQ(label.property("color").value<QColor>(), QColor::fromRgbF(1, 1, 1, 1));
  tab->SetColor(false);
  EXPECT_EQ(label.property("color").value<QColor>(), QColor::fromRgbF(0.7529412f, 0.58431375f, 0.4745098f, 1));
}

TEST_F(Adapters, TextCopierCopiesAfterTheFrameOnlyWithBothTexts) {
  QObject original, copy;
  original.setProperty("text", QStringLiteral("3,400"));
  copy.setProperty("text", QStringLiteral("old"));
  auto* c = Add<TextCopier>();
  c->text = &copy;
  // With only the target set, the frame must leave the old text alone rather than clear it.
  Frames(1);
  EXPECT_EQ(copy.property("text").toString(), "old");
  c->originalText = &original;
  Frames(1);
  EXPECT_EQ(copy.property("text").toString(), "3,400");
}

TEST_F(Adapters, ParameterGroupRunsTheOwnersRulesAndShowsTheResult) {
  int level = 5;
  int clicks = 0;
  auto* g = Add<SimpleParameterGroup>();
  g->PlayButtonClick();  // without a sound service: silent
  // The sound hook is static and its lambda refers to the local counter, so it has to be cleared
  // before the test returns.
  SimpleParameterGroup::playButtonClickSound = [&] { ++clicks; };
  // The group holds no number itself: the callbacks change the owner's level, and Text() asks the
  // third one. Two increases and a decrease take 5 to 7 and then 6.
  g->SetCallbacks([&] { ++level; }, [&] { --level; }, [&] { return QStringLiteral("Lv. %1").arg(level); });
  EXPECT_EQ(g->Text(), "Lv. 5");
  g->Increase();
  g->Increase();
  EXPECT_EQ(g->Text(), "Lv. 7");
  g->Decrease();
  EXPECT_EQ(g->Text(), "Lv. 6");
  g->PlayButtonClick();
  // One click only: neither Increase nor Decrease plays the sound by itself.
  EXPECT_EQ(clicks, 1);
  SimpleParameterGroup::playButtonClickSound = nullptr;
}

TEST_F(Adapters, PolygonResizesToUnitHalfWidthOrByHand) {
  QObject collider;
  collider.setProperty("points", QVariant::fromValue(QList<QPointF>{{-2, 0}, {2, 1}, {0, -3}}));
  auto* r = Add<PolygonColliderResizer>();
  r->polygonCollider = &collider;
  r->Resize();
  // The x values span -2 to 2, a half width of 2, so both coordinates of each point are divided by
  // 2 and the shape keeps its proportions.
  EXPECT_EQ(collider.property("points").value<QList<QPointF>>(), (QList<QPointF>{{-1, 0}, {1, 0.5}, {0, -1.5}}));
  r->manualScaleFactor = 4;
  r->ResizeManually();
  // The manual factor multiplies the points as they are now, not the original ones: (1, 0.5) times
  // 4 gives (4, 2).
  EXPECT_EQ(collider.property("points").value<QList<QPointF>>(), (QList<QPointF>{{-4, 0}, {4, 2}, {0, -6}}));

  kelmo::test::ExpectLog("the collider has no width");
  // Both points share x = 1, so the span is zero and there is nothing to divide by. The points
  // must stay as they were, with the problem logged.
  collider.setProperty("points", QVariant::fromValue(QList<QPointF>{{1, 0}, {1, 5}}));
  r->Resize();
  EXPECT_EQ(collider.property("points").value<QList<QPointF>>(), (QList<QPointF>{{1, 0}, {1, 5}}));
}

TEST_F(Adapters, BoxFitterRunsOnlyInTheEditor) {
  QQuickItem rect;
  rect.setSize({120, 44});
  for (bool editor : {false, true}) {
    // The flag is set before the component exists, so it already holds when the component wakes.
    engine::Build::editor = editor;
    QObject box;
    auto* f = Add<RectBoxColliderFitter>();
    f->rectTransform = &rect;
    f->boxCollider = &box;
    Frames(1);
    EXPECT_EQ(f->IsEnabled(), editor);
    // A property that was never written reads back as an invalid QVariant, which shows that the
    // fitter left the box alone outside the editor.
    EXPECT_EQ(box.property("size").isValid(), editor);
    if (editor) {
      EXPECT_EQ(box.property("size").toSizeF(), QSizeF(120, 44));
      // The offset is the centre of the rectangle, half of 120 by 44.
      EXPECT_EQ(box.property("offset").toPointF(), QPointF(60, 22));
    }
    // The fitter points at the box of this round, so it goes before the box leaves scope.
    delete f;
  }
  engine::Build::editor = false;
}

TEST_F(Adapters, PhoneButtonsDropTheirHoverAndKeyboardPictures) {
  for (int platform : {core::runtime_platform::kAndroid, core::runtime_platform::kLinuxDesktop}) {
    core::KelmoApplication::SetRuntimePlatform(platform);
    QObject button;
    for (const char* name : {"highlightedSprite", "selectedSprite", "disabledSprite", "pressedSprite"}) {
      button.setProperty(name, QStringLiteral("lit.svg"));
    }
    auto* r = Add<RemoveTemporaryButtonImages>();
    r->button = &button;
    Frames(1);
    const bool phone = platform == core::runtime_platform::kAndroid;
    EXPECT_EQ(button.property("highlightedSprite").toString().isEmpty(), phone);
    EXPECT_EQ(button.property("selectedSprite").toString().isEmpty(), phone);
    EXPECT_EQ(button.property("disabledSprite").toString().isEmpty(), phone);
    // The pressed picture stays on both platforms, as a finger still presses the button.
    EXPECT_EQ(button.property("pressedSprite").toString(), "lit.svg");
    delete r;
  }
  core::KelmoApplication::SetRuntimePlatform(core::runtime_platform::kBuildTarget);
}

TEST_F(Adapters, ListenersOfEveryButtonBelowAreCutWhenItGoes) {
  auto* button = new SkipRenderGraphic(owner.get());
  // Nested one level deeper, to show that the cut reaches beyond direct children of the owner.
  auto* nested = new SkipRenderGraphic(button);
  int calls = 0;
  QObject::connect(button, &SkipRenderGraphic::clicked, [&] { ++calls; });
  QObject::connect(nested, &SkipRenderGraphic::clicked, [&] { ++calls; });
  auto* r = Add<RemoveAllListenersOnDestroy>();
  Frames(1);
  emit nested->clicked();
  EXPECT_EQ(calls, 1);
  // The step before this woke the component and the step after lets the destruction run. Both
  // buttons outlive it, so the signals below are really emitted and simply reach nobody.
  engine::Destroy(r);
  Frames(1);
  emit button->clicked();
  emit nested->clicked();
  EXPECT_EQ(calls, 1);
}

TEST_F(Adapters, ScrollActivatorSwitchesItsViewOnAtCreation) {
  auto* other = Add<TextCopier>();  // any component stands for a scroll-view component
  // Starts switched off, so that being enabled afterwards can only come from the activator.
  other->SetEnabled(false);
  QObject flickable;
  auto* a = Add<ScrollRectActivator>();
  a->scrollRect = other;
  auto* b = Add<ScrollRectActivator>();
  b->scrollRect = &flickable;
  Frames(1);
  EXPECT_TRUE(other->IsEnabled());
  // An object that is not a component is switched on through its interactive property instead.
  EXPECT_EQ(flickable.property("interactive"), QVariant(true));
}

TEST_F(Adapters, MarginSourceAnnouncesEverySizeChange) {
  auto* m = Add<FlexMarginSource>();
  Frames(1);
  QSignalSpy spy(m, &FlexMarginSource::rectChange);
  owner->setWidth(300);
  owner->setHeight(80);
  owner->setX(12);
  // Width and height each announce once, while the move along x announces nothing. The spy is
  // attached after the first frame, so a signal sent on waking would not be counted.
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(Adapters, FollowerSitsOverTheCentreOfItsTarget) {
  QQuickItem root;
  QQuickItem target(&root);
  target.setPosition({100, 200});
  target.setSize({40, 60});
  QQuickItem world(&root);
  world.setPosition({10, 20});
  owner->setParentItem(&world);
  auto* f = Add<RectTransformFollower>();
  f->SetInitialParameters(&target);
  // The target's centre in root is (100 + 20, 200 + 30), and taking off the parent's position (10,
  // 20) leaves (110, 210). It is right at once, before any frame.
  EXPECT_EQ(f->Position(), QPointF(110, 210));
  target.setX(200);
  Frames(1);
  EXPECT_EQ(f->Position(), QPointF(210, 210)) << "kept up after the frame";
  f->SetInitialParameters(&target, [](QPointF p) { return QPointF(p.x() / 10, -p.y() / 10); });
  // The converter gets the centre in root coordinates, (220, 230), and its result is used as it
  // stands: the parent's offset is not subtracted.
  EXPECT_EQ(f->Position(), QPointF(22, -23)) << "through the world camera";
  // The owner belongs to the fixture and outlives the local items, so it is detached before they
  // go.
  owner->setParentItem(nullptr);
}

}  // namespace
