/*
 * Feeds raw key, mouse and touch events to engine::Input and checks the queries of
 * KelmoInputSystem that read them. An event is fed first and a new frame begun after it; the
 * queries then describe that frame, with presses and releases lasting one frame and held state
 * lasting until the release. Input is static, so the fixture resets it around each test. The last
 * two tests leave the fixture and check focus and key navigation through a fake event system.
 */
#include <gtest/gtest.h>

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "platform/input/KelmoInputSystem.h"

using engine::Input;
using platform::KelmoInputSystem;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Reset runs before and after, since a key left down would otherwise still be held in the next
  // test.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  static void NextFrame() { Input::BeginFrame(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrameWhileHeldKeysStay) {
  Input::FeedKey(Qt::Key_Shift, true);
  Input::FeedKey(Qt::Key_Escape, true);
  Input::FeedKey(Qt::Key_F8, true);
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::IsLeftShiftPressed());
  EXPECT_TRUE(KelmoInputSystem::WasEscapePressedThisFrame());
  EXPECT_TRUE(KelmoInputSystem::WasF8PressedThisFrame());
  EXPECT_FALSE(KelmoInputSystem::WasF9PressedThisFrame());
  EXPECT_TRUE(KelmoInputSystem::IsAnyKeyPressed());
  EXPECT_TRUE(KelmoInputSystem::WasAnyKeyPressedThisFrame());

  Input::FeedKey(Qt::Key_Escape, false);
  Input::FeedKey(Qt::Key_F8, false);
  // Shift was not released, so it stays pressed across the frame, while the press edges of the
  // frame before are gone.
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::IsLeftShiftPressed());
  EXPECT_FALSE(KelmoInputSystem::WasEscapePressedThisFrame());
  EXPECT_FALSE(KelmoInputSystem::WasAnyKeyPressedThisFrame());

  Input::FeedKey(Qt::Key_Shift, false);
  Input::FeedKey(Qt::Key_R, true);
  // The press of R gets a frame of its own, so the release below falls in a later frame and is
  // seen as a separate edge.
  NextFrame();
  Input::FeedKey(Qt::Key_R, false);
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::WasRReleasedThisFrame());
  EXPECT_FALSE(KelmoInputSystem::WasAReleasedThisFrame());
  EXPECT_FALSE(KelmoInputSystem::IsAnyKeyPressed());
}

TEST_F(InputTest, ThePhoneBackButtonCountsAsEscape) {
  Input::FeedKey(Qt::Key_Back, true);
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::WasEscapePressedThisFrame());
}

TEST_F(InputTest, MouseButtonsCountAsAnyKey) {
  Input::FeedMouseButton(0, true, {10, 10});
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::WasLeftMousePressedThisFrame());
  EXPECT_TRUE(KelmoInputSystem::IsLeftMousePressed());
  EXPECT_TRUE(KelmoInputSystem::WasAnyKeyPressedThisFrame());
  // The button was never released: in this second frame the press edge is over, but the button
  // still counts as a held key.
  NextFrame();
  EXPECT_FALSE(KelmoInputSystem::WasLeftMousePressedThisFrame());
  EXPECT_TRUE(KelmoInputSystem::IsAnyKeyPressed());
}

TEST_F(InputTest, TouchBeganOnlyInTheFrameOneOfSeveralTouchesLands) {
  NextFrame();
  EXPECT_FALSE(KelmoInputSystem::IsAnyTouch());
  EXPECT_FALSE(KelmoInputSystem::WasAnyTouchBeganThisFrame());

  Input::FeedTouch(1, {5, 5}, Input::TouchPhase::Began);
  NextFrame();
  // The second frame moves past the one in which touch 1 landed, so the touch is down but no
  // longer beginning.
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::IsAnyTouch());
  EXPECT_FALSE(KelmoInputSystem::WasAnyTouchBeganThisFrame());

  // Touch 1 is still down. A check that looked only at the first touch would miss this one.
  Input::FeedTouch(2, {50, 50}, Input::TouchPhase::Began);
  NextFrame();
  EXPECT_TRUE(KelmoInputSystem::WasAnyTouchBeganThisFrame());
}

class FakeEventSystem : public platform::IUiEventSystem {
 public:
  QObject* selected = nullptr;
  QObject first;
  // Empty until the setter is called, so "never told" can be distinguished from "told false".
  std::optional<bool> navigation;
  void SetSelectedGameObject(QObject* control) override { selected = control; }
  // The method is const but must return a non-const pointer, hence the cast on the member's
  // address.
  QObject* FirstSelectedGameObject() const override { return const_cast<QObject*>(&first); }
  void SetNavigationEventsEnabled(bool enabled) override { navigation = enabled; }
};

TEST(KelmoInputSystem, FocusGoesThroughTheEventSystemWhenThereIsOne) {
  KelmoInputSystem alone;
  QObject control;
  // Without an event system both calls must do nothing and must not follow the null pointer.
  alone.SetSelectedGameObject(&control);
  alone.SelectInitialSelectedGameObject();

  FakeEventSystem events;
  KelmoInputSystem input;
  input.eventSystem = &events;
  input.SetSelectedGameObject(&control);
  EXPECT_EQ(events.selected, &control);
  input.SelectInitialSelectedGameObject();
  EXPECT_EQ(events.selected, &events.first);
}

TEST(KelmoInputSystem, KeyNavigationOnlyInTheEditorAndOnTheConsole) {
  namespace rp = core::runtime_platform;
  struct Case {
    int code;
    bool editor;
    bool navigation;
  };
  for (const Case& c : {Case{rp::kLinuxDesktop, false, false}, Case{rp::kAndroid, false, false},
                        Case{rp::kLinuxDesktop, true, true}, Case{rp::kConsole, false, true}}) {
    core::KelmoApplication::SetRuntimePlatform(c.code);
    core::KelmoApplication::SetIsEditor(c.editor);
    // Created anew for each row and before the input system registers. A single step must be
    // enough for the navigation setting to arrive.
    engine::Loop loop;
    FakeEventSystem events;
    KelmoInputSystem input;
    input.eventSystem = &events;
    input.Register();
    loop.Step(1.0 / 60);
    // An empty optional does not equal false, so the two false rows also prove that the setter was
    // called.
    EXPECT_EQ(events.navigation, c.navigation) << c.code << " editor " << c.editor;
  }
  core::KelmoApplication::SetRuntimePlatform(rp::kBuildTarget);
  core::KelmoApplication::SetIsEditor(false);
}

}  // namespace
