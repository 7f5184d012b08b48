#include <gtest/gtest.h>

#include "MachineSim.h"
#include "support/LogCapture.h"

namespace shop {
namespace {

// A short run of the draw simulation over the real scene: a full machine drawn a few dozen times
// through its controls at ten times speed, either way, with shakes. Each draw releases exactly one
// ball; none leaves the machine and none falls while it fills or shakes.
TEST(MachineDraws, AFullMachineReleasesOneBallADrawAndKeepsTheRest) {
  // The run keeps its clock offline; the clock says so.
  for (const char* line : {"No NTP reply from", "unavailable or time query failed", "Invalid response from http",
                           "All time servers could not provide"})
    kelmo::test::ExpectLog(QString::fromLatin1(line));
  // The result dialog is handed the prize's sprite path where it wants a picture address; the run
  // is about the balls, not the dialog's picture.
  kelmo::test::ExpectLog(QStringLiteral("Cannot open: qrc:/kelmo/shell/dialog/Sprites/"));
  const drawsim::Figures f = drawsim::RunMachineDraws(30, 10, 5);
  EXPECT_EQ(f.draws, 30);
  EXPECT_EQ(f.releasedOne, 30);
  EXPECT_EQ(f.releasedTwo, 0);
  EXPECT_EQ(f.timeOuts, 0);
  EXPECT_EQ(f.escaped, 0);
  EXPECT_EQ(f.fellWhileFillingOrShaking, 0);
  EXPECT_GT(f.shakes, 0);
  EXPECT_LT(f.worstSeconds, 32);
}

}  // namespace
}  // namespace shop
