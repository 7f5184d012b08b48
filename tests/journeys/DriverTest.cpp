// The driver on a scene of plain controls: its taps, holds, drags, keys and typing reach the items
// through the window, and it reports what a person would see.

#include <algorithm>

#include <gtest/gtest.h>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "driver/DriveError.h"
#include "driver/ItemTree.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "support/JourneyTest.h"

namespace {

using driver::DriveError;

// GoogleTest builds a new fixture for each test, so the exact counts below do not depend on the
// order in which the tests run.
class ProbeTest : public kelmo::test::JourneyTest {
 protected:
  ProbeTest() : JourneyTest(ProbeOptions()) { probe = driver.WaitFor("probeScene"); }

  static driver::Driver::Options ProbeOptions() {
    engine::Scenes::Register("Drive Probe", QUrl("qrc:/journeys/DriveProbe.qml"));
    driver::Driver::Options options = JourneyOptions();
    options.firstScene = "Drive Probe";
    return options;
  }
  int Count(const char* property) const { return probe->property(property).toInt(); }

  QQuickItem* probe = nullptr;
};

// Throws DriveError whose message contains `part`.
template <typename F>
void ExpectDriveError(F&& action, const QString& part) {
  // An action that returns normally is recorded as a failure. An exception of another type is not
  // caught here and reaches GoogleTest, which fails the test.
  try {
    action();
    ADD_FAILURE() << "expected a DriveError containing " << part.toStdString();
  } catch (const DriveError& e) {
    EXPECT_TRUE(e.Message().contains(part)) << e.what();
  }
}

TEST_F(ProbeTest, TapsLandWhereTheItemIsNowAndBlockersTakeThem) {
  driver.Tap("countButton");
  EXPECT_EQ(Count("taps"), 1);
  EXPECT_TRUE(driver.IsTextVisible("Taps: 1"));

  // The column closed up when "goneButton" hid: "afterButton" is now where "goneButton" was drawn,
  // and a tap there must find it, as on a rendered screen.
  EXPECT_FALSE(driver.IsShown("goneButton"));
  // The centre is compared with a tolerance of one pixel, then the same fixed point is tapped, so
  // the test covers both where the driver believes the item is and where the window delivers the
  // press.
  EXPECT_LT(QLineF(driver.CentreOf("afterButton"), QPointF(77, 108)).length(), 1);
  driver.TapAt({77, 108});
  EXPECT_EQ(Count("afterTaps"), 1);
  driver.Tap("afterButton");
  EXPECT_EQ(Count("afterTaps"), 2);

  // The tap aims at the centre of the named item but goes through the window, so whatever lies on
  // top receives it. Being covered is no error, unlike being hidden.
  driver.Tap("coveredButton");
  EXPECT_EQ(Count("coveredTaps"), 0) << "the blocker above it takes the tap";
  EXPECT_EQ(Count("coverTaps"), 1);

  const QPointF count = driver.CentreOf("countButton");
  driver.TapAt(count);
  EXPECT_EQ(Count("taps"), 2);
}

TEST_F(ProbeTest, TimePassesOnlyThroughTheDriverAtSixtyFramesASecond) {
  const int64_t frames = engine::Time::frameCount;
  const double time = engine::Time::time;
  driver.Advance(1);
  EXPECT_EQ(engine::Time::frameCount - frames, 60);
  // The time is a sum of sixty floating-point steps, hence a tolerance instead of equality.
  EXPECT_NEAR(engine::Time::time - time, 1.0, 1e-9);
  // Zero is accepted and runs no frame, whereas the negative value further down is an error.
  driver.Advance(0);
  EXPECT_EQ(engine::Time::frameCount - frames, 60);
  driver.Tap("countButton");
  // A tenth of a second at 60 frames a second is 6 frames, and the one after the release makes 7.
  EXPECT_EQ(engine::Time::frameCount - frames, 60 + 7) << "a tap is 0.1 s down and one frame after";
  ExpectDriveError([&] { driver.Advance(-1); }, "negative");
}

TEST_F(ProbeTest, HoldKeepsTheFingerDownOnTheGameClock) {
  // The meter fills by one a second while pressed, as a QML animation on the loop's clock.
  driver.Hold("holdPad", 2);
  EXPECT_NEAR(probe->property("heldSeconds").toDouble(), 2.0, 0.05);
  // After a quiet spell without any animation, the next one still starts from where it is.
  driver.Advance(3);
  driver.Hold("holdPad", 1.5);
  // The meter keeps its value between holds: 2.0 + 1.5 = 3.5. Had the three idle seconds been
  // added to it, it would read 6.5.
  EXPECT_NEAR(probe->property("heldSeconds").toDouble(), 3.5, 0.05);
}

TEST_F(ProbeTest, DragCarriesAnItemOntoAnother) {
  driver.Drag("piece", "dropZone");
  const QPointF piece = driver.CentreOf("piece");
  const QPointF zone = driver.CentreOf("dropZone");
  // The centres may differ by less than two pixels, since the drop is made by pointer moves and
  // not by setting the position.
  EXPECT_LT(QLineF(piece, zone).length(), 2) << piece.x() << "," << piece.y();
}

TEST_F(ProbeTest, KeysReachTheFocusedItemAndTypingNeedsAField) {
  driver.Key(Qt::Key_Escape);
  EXPECT_EQ(Count("escapes"), 1);
  // This has to come before the tap on nameField, which gives the field the focus and would let
  // the typing succeed.
  ExpectDriveError([&] { driver.Type("no field"); }, "No text field has the keyboard focus");

  driver.Tap("nameField");
  driver.Type(QStringLiteral("켈모 Kelmo 小吃"));
  // Hangul, Latin letters and Chinese characters are mixed so that text outside ASCII is shown to
  // arrive unchanged.
  EXPECT_EQ(driver.Find("nameField")->property("text").toString(), QStringLiteral("켈모 Kelmo 小吃"));
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("켈모 Kelmo")));
}

TEST_F(ProbeTest, SeesOnlyWhatAPersonCouldSee) {
  std::vector<QString> texts;
  bool longLineCut = false;
  for (const driver::ShownText& t : driver.VisibleTexts()) {
    texts.push_back(t.text);
    // The flag is set only when the long line is found, so a line missing from the list fails the
    // check below just as an uncut one does.
    if (t.text.startsWith("A line far too long")) longLineCut = t.truncated;
  }
  const auto has = [&](const char* text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(has("Taps: 0"));
  EXPECT_TRUE(has("Bold word")) << "tags are not shown";
  EXPECT_TRUE(longLineCut);
  for (const char* unseen : {"Hidden text", "Transparent text", "Beyond the window", "Clipped away"})
    EXPECT_FALSE(has(unseen)) << unseen;

  const auto controls = driver.VisibleControls();
  const auto named = [&](const char* name) {
    // Gives end() for an unknown name, which is why an ASSERT_NE stands before the result is
    // dereferenced.
    return std::find_if(controls.begin(), controls.end(),
                        [&](const driver::ShownControl& c) { return c.name == name; });
  };
  ASSERT_NE(named("countButton"), controls.end());
  EXPECT_EQ(named("countButton")->type, "KButton");
  ASSERT_NE(named("cover"), controls.end());
  EXPECT_EQ(named("cover")->type, "MouseArea");
  // The blocker spans x from 290 to 450 and y from 10 to 90.
  EXPECT_EQ(named("cover")->rect, QRectF(290, 10, 160, 80));
}

TEST_F(ProbeTest, FailuresSayWhatIsMissing) {
  ExpectDriveError([&] { driver.Tap("nobody"); }, "No object named 'nobody'");
  // This tap makes goneButton disappear. The item still exists, so the next message differs from
  // the one for an unknown name.
  driver.Tap("countButton");
  ExpectDriveError([&] { driver.Tap("goneButton"); }, "'goneButton' is not shown");
  // The window is 540 wide and its x runs from 0 up to but not including 540, so this is the first
  // column outside.
  ExpectDriveError([&] { driver.TapAt({540, 10}); }, "outside the 540 x 960 window");
  // The second argument is the limit in frames, which the message repeats.
  ExpectDriveError([&] { driver.WaitFor("nobody", 5); }, "Waited 5 frames");
}

TEST_F(ProbeTest, ScreenshotIsTheRenderedWindow) {
  QTemporaryDir dir;
  // The temporary folder is new and has no "nested" folder, so Screenshot must create it.
  const QString path = dir.filePath("nested/shot.png");
  driver.Screenshot(path);
  const QImage shot(path);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(540, 960));
  EXPECT_EQ(shot.pixelColor(450, 850).name(), "#2080c0") << "the swatch";
}

}  // namespace
