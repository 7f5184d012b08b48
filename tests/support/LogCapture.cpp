/*
 * Three lists shared by the whole process hold one test's log: the listener empties them and
 * installs a sink before the test, the sink sorts messages into them, and the test's end turns the
 * unexpected ones into failures.
 */
#include "support/LogCapture.h"

#include "engine/Log.h"

namespace kelmo::test {

namespace {
QStringList expected;
QStringList problems;
QStringList unexpected;
}  // namespace

void ExpectLog(const QString& substring) {
  expected << substring;
}
QStringList LoggedProblems() {
  return problems;
}

void LogCaptureListener::OnTestStart(const ::testing::TestInfo&) {
  expected.clear();
  problems.clear();
  unexpected.clear();
  engine::Log::CaptureQtMessages();
  engine::Log::SetInfoEnabled(false);
  engine::Log::SetSink([](engine::Log::Level level, const QString& message) {
    if (level == engine::Log::Level::Info) return;
    // Recorded before the match below, so LoggedProblems() returns expected messages too.
    problems << message;
    for (const QString& e : expected) {
      if (message.contains(e)) return;
    }
    unexpected << message;
  });
}

void LogCaptureListener::OnTestEnd(const ::testing::TestInfo&) {
  engine::Log::SetSink(nullptr);
  for (const QString& m : unexpected)
    ADD_FAILURE() << "Unexpected log: " << m.toStdString();
}

}  // namespace kelmo::test
