// The screen checks on a scene with one of each fault and a few look-alikes: each fault is found
// once with its kind, and nothing else is.

#include <algorithm>
#include <map>

#include <gtest/gtest.h>
#include <QQuickItem>

#include "ScreenChecks.h"
#include "engine/Scenes.h"
#include "support/JourneyTest.h"

namespace {

using screens::Finding;

class ChecksProbe : public kelmo::test::JourneyTest {
 protected:
  ChecksProbe() : JourneyTest(ProbeOptions()) { driver.WaitFor("checksProbe"); }

  static driver::Driver::Options ProbeOptions() {
    // The probe's missing picture is reported as it loads.
    kelmo::test::ExpectLog("no-such-picture.png");
    engine::Scenes::Register("Checks Probe", QUrl("qrc:/screens/ChecksProbe.qml"));
    driver::Driver::Options options = JourneyOptions();
    options.firstScene = "Checks Probe";
    return options;
  }

  // What was found: each text with its kind, pictures by their source or name.
  std::multimap<std::string, std::string> Found(const QString& language) const {
    std::multimap<std::string, std::string> found;
    for (const Finding& f : screens::CheckScreen(driver, language))
      found.emplace(f.text.toStdString(), screens::KindName(f.kind).toStdString());
    return found;
  }
};

TEST_F(ChecksProbe, EachFaultIsFoundOnceAndTheLookAlikesPass) {
  driver.Advance(0.2);
  const std::multimap<std::string, std::string> expected{
      {"켈모 도감", "raw text"},
      {"$상점 버튼$", "raw text"},
      {"Buy {0} now", "raw text"},
      {"A\uE000B", "missing glyph"},
      {"Far too long for its box", "cut off"},
      {"Elided to fit", "cut off"},
      {"Over the edge", "cut off"},
      {"Underneath", "overlap"},
      {"qrc:/screens/no-such-picture.png", "placeholder"},
      {"emptyPicture", "placeholder"},
  };
  EXPECT_EQ(Found("en"), expected);

  // In Korean, Korean is what the screen should show; the text reference is still one.
  const auto korean = Found("ko");
  EXPECT_EQ(korean.count("켈모 도감"), 0u);
  EXPECT_EQ(korean.count("$상점 버튼$"), 1u);
}

TEST_F(ChecksProbe, AnOpenPopupIsAllThatIsLookedAt) {
  driver.Find("cover")->setVisible(true);
  driver.Advance(0.2);
  EXPECT_TRUE(Found("en").empty());
}

}  // namespace
