/*
 * Runs the tests under a Qt application, offscreen unless QT_QPA_PLATFORM is already set.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <QGuiApplication>

#include "support/LogCapture.h"

int main(int argc, char** argv) {
  // The platform must be chosen before QGuiApplication is constructed, which loads it.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QSG_RENDER_LOOP", "basic", 1);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new kelmo::test::LogCaptureListener());
  return RUN_ALL_TESTS();
}
