/*
 * Checks that artpack::Check() passes a good drawing and reports each way of spoiling it. The
 * cases start from a valid SVG, change one piece of its text with Replace() and hand the result to
 * Faults(), which wraps it as a picture of the wanted kind. The tests then look for a phrase in
 * the first message, so both the wording and the order of the faults matter here.
 */
#include <gtest/gtest.h>

#include "Picture.h"

namespace {

using artpack::Kind;
using artpack::Picture;

// With radius 40 and half the stroke, 3, the circle spans 21 to 107 of the 128 units and stays
// inside. Moving cx to 120 takes it to 163, past the edge.
const char* kGoodIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <circle cx="64" cy="64" r="40" fill="#F2B440" stroke="#4A2E20" stroke-width="6"/>
</svg>)";

// Changes the first match only. A pattern that is not found fails the test, so a case cannot
// quietly run on an unspoiled picture.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The path stays icons/test.svg for a background too, which lets the cases share one message
// prefix.
std::vector<std::string> Faults(const std::string& svg, Kind kind = Kind::Icon) {
  return artpack::Check(Picture{"test", "icons/test.svg", QByteArray::fromStdString(svg), kind});
}

TEST(PictureFaults, AGoodIconPasses) {
  const auto faults = Faults(kGoodIcon);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// Each case spoils the good icon in one way and names what the message must say.
TEST(PictureFaults, EachFaultIsToldWithFileAndReason) {
  const std::string good = kGoodIcon;
  struct Case {
    const char* what;
    std::string svg;
    Kind kind;
    std::string expected;
  } cases[] = {
      {"text", Replace(good, "</svg>", "<text x='10' y='20'>Hi</text></svg>"), Kind::Icon,
       "icons/test.svg: line 3: <text> is not drawn by the game"},
      {"clipping", Replace(good, "</svg>", "<clipPath id='c'><rect width='9' height='9'/></clipPath></svg>"),
       Kind::Icon, "<clipPath> is not drawn by the game"},
      {"embedded image", Replace(good, "</svg>", "<image href='a.png' width='9' height='9'/></svg>"), Kind::Icon,
       "<image> is not drawn by the game"},
      {"style attribute", Replace(good, "stroke-width=\"6\"", "style=\"stroke-width:6\""), Kind::Icon, "not style="},
      {"wrong canvas", Replace(good, "viewBox=\"0 0 128 128\"", "viewBox=\"0 0 100 100\""), Kind::Icon,
       "needs its kind's canvas"},
      {"background canvas for an icon", good, Kind::Background, "a background needs its kind's canvas"},
      {"broken markup", Replace(good, "</svg>", ""), Kind::Icon, "icons/test.svg: line"},
      {"dangling gradient", Replace(good, "fill=\"#F2B440\"", "fill=\"url(#honey)\""), Kind::Icon,
       "reference to '#honey' that no element has"},
      {"reference out of the file", Replace(good, "</svg>", "<use href='other.svg#a'/></svg>"), Kind::Icon,
       "reference 'other.svg#a' leaves the file"},
      {"no outline", Replace(good, "#4A2E20", "#000000"), Kind::Icon, "no stroke in the outline colour #4A2E20"},
      {"leaves the canvas", Replace(good, "cx=\"64\"", "cx=\"120\""), Kind::Icon, "leaves its canvas"},
      {"nearly empty", Replace(good, "r=\"40\"", "r=\"6\""), Kind::Icon, "draws on only"},
  };
  for (const Case& c : cases) {
    const auto faults = Faults(c.svg, c.kind);
    ASSERT_FALSE(faults.empty()) << c.what;
    // Only the first fault is compared; a spoiled picture may have others after it.
    EXPECT_NE(faults.front().find(c.expected), std::string::npos) << c.what << ": " << faults.front();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(faults.front().rfind("icons/test.svg: ", 0), 0u) << c.what;
  }
}

TEST(PictureFaults, ABackgroundMustCoverItsWholeCanvasButMayBleedOver) {
  const std::string sky = R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 540 960">
  <rect x="-10" y="-10" width="560" height="980" fill="#8FD3F4"/></svg>)";
  EXPECT_TRUE(Faults(sky, Kind::Background).empty());
  // From y = -10 a height of 700 ends at 690, which leaves the lowest 270 units of the canvas
  // transparent.
  const auto faults = Faults(Replace(sky, "height=\"980\"", "height=\"700\""), Kind::Background);
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults.front().find("opaque everywhere"), std::string::npos) << faults.front();
}

}  // namespace
