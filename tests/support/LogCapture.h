#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

namespace kelmo::test {

// Fails every test that logs a warning or an error it did not expect. A test that means to provoke
// one declares it first: `ExpectLog("Still loading scene")` (a substring of the message).
void ExpectLog(const QString& substring);
// Messages logged so far in this test, warnings and errors only.
QStringList LoggedProblems();

class LogCaptureListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override;
  void OnTestEnd(const ::testing::TestInfo&) override;
};

}  // namespace kelmo::test
